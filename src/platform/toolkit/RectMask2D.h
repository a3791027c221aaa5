// A rectangular clipping mask: what lies under the object is shown, and can be touched, only inside
// the object's rectangle. Headless: nothing is drawn; the hit test (EventSystem) skips points that fall
// outside an enabled mask above the graphic, so rows scrolled out of a list cannot be tapped. Its
// softness (how far its edges fade, in pixels, along each axis) and its padding (how far each edge is
// drawn in) are kept as state only.
#pragma once

#include "platform/engine/Component.h"

namespace platform {

struct MaskPadding {
    float left = 0, bottom = 0, right = 0, top = 0;
    friend bool operator==(const MaskPadding&, const MaskPadding&) = default;
};

class RectMask2D : public Component {
public:
    // The horizontal softness.
    int softness() const { return softnessX_; }
    int softnessX() const { return softnessX_; }
    int softnessY() const { return softnessY_; }
    // The same softness on both axes.
    void SetSoftness(int softness) { SetSoftness(softness, softness); }
    void SetSoftness(int x, int y) {
        softnessX_ = x;
        softnessY_ = y;
    }
    const MaskPadding& padding() const { return padding_; }
    void SetPadding(MaskPadding padding) { padding_ = padding; }

private:
    int softnessX_ = 0;
    int softnessY_ = 0;
    MaskPadding padding_;
};

}  // namespace platform
