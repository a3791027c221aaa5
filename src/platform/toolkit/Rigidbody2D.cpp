/*
 * Takes the body's angle from the RectTransform and once a frame compares it with the angle
 * remembered from before; the difference gives both the speed and the edges that passed.
 * SetRotation moves the remembered angle along with the body, so LateUpdate sees no movement,
 * while MoveRotation leaves it behind to be measured.
 */
#include "platform/toolkit/Rigidbody2D.h"

#include <cmath>
#include <cstdlib>

#include "platform/engine/Engine.h"
#include "platform/toolkit/RectTransform.h"

namespace platform {

float Rigidbody2D::rotation() const {
    const auto rect = GetComponent<RectTransform>();
    return rect ? rect->localRotationZ() : 0.0f;
}

void Rigidbody2D::SetRotation(float degrees) {
    MoveRotation(degrees);
    lastRotation_ = degrees;
}

void Rigidbody2D::MoveRotation(float degrees) {
    if (auto rect = GetComponent<RectTransform>()) rect->SetLocalRotationZ(degrees);
}

void Rigidbody2D::SetContactEdges(float spacing, float offset, float pointerAngle) {
    spacing_ = spacing > 0 ? spacing : 0;
    offset_ = offset;
    pointer_ = pointerAngle;
}

// Needs spacing_ above 0, which LateUpdate checks first. With spacing 60, offset and pointer 0,
// rotation 10 gives -1 and rotation 130 gives -3, so two edges passed.
long long Rigidbody2D::EdgeIndex(float rotation) const {
    // An edge at body angle e stands at e + rotation; it meets the pointer when that is the pointer's angle.
    return static_cast<long long>(std::floor((pointer_ - offset_ - rotation) / spacing_));
}

void Rigidbody2D::Start() { lastRotation_ = rotation(); }

void Rigidbody2D::LateUpdate() {
    const float now = rotation();
    const double dt = Time::deltaTime();
    angularVelocity_ = dt > 0 ? static_cast<float>((now - lastRotation_) / dt) : 0.0f;
    if (spacing_ > 0 && now != lastRotation_) {
        const long long passed = std::llabs(EdgeIndex(now) - EdgeIndex(lastRotation_));
        // Stored before the contacts go out, and not again after them, so a listener that calls
        // SetRotation keeps the angle it set.
        lastRotation_ = now;
        for (long long i = 0; i < passed; ++i) contacts_.OnNext(Unit{});
        return;
    }
    lastRotation_ = now;
}

}  // namespace platform
