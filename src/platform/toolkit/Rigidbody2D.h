// A 2D physics body reduced to what turning views need of it: its rotation (degrees about the view
// axis, kept on the object's RectTransform), its angular velocity measured every frame from how far
// the rotation moved since the last one, and the contacts of a pointer standing still beside the body
// with edges spaced evenly round it (a wheel's segment edges): one contact for every edge that passes
// the pointer, however far the body turned in one frame. Measured in the frame's late phase, after the
// tweens that turn it. A scene component; main thread.
#pragma once

#include "platform/engine/Component.h"
#include "platform/rx/Subject.h"

namespace platform {

class Rigidbody2D : public Component {
public:
    float rotation() const;
    // Puts the body at an angle at once, as a jump: no edge passes the pointer and the speed is not
    // measured across it (a wheel normalising its angle before a turn).
    void SetRotation(float degrees);
    // Turns the body to an angle through the angles between (the tweens that spin it call this every
    // frame): the edges on the way pass the pointer.
    void MoveRotation(float degrees);
    // Degrees per second of game time over the last frame; positive when turning the positive way.
    float angularVelocity() const { return angularVelocity_; }

    // Edges every spacing degrees of the body, the first at offset, and the pointer at pointerAngle;
    // spacing 0 (the default) has no edges.
    void SetContactEdges(float spacing, float offset = 0, float pointerAngle = 0);
    Observable<Unit> OnContactStart() const { return contacts_.AsObservable(); }

protected:
    void Start() override;
    void LateUpdate() override;

private:
    long long EdgeIndex(float rotation) const;

    float angularVelocity_ = 0;
    float lastRotation_ = 0;
    float spacing_ = 0;
    float offset_ = 0;
    float pointer_ = 0;
    Signal contacts_;
};

}  // namespace platform
