// A rectangular clipping mask: what lies under the object is shown, and can be touched, only inside
// the object's rectangle. Headless: nothing is drawn; the hit test (EventSystem) skips points that fall
// outside an enabled mask above the graphic, so rows scrolled out of a list cannot be tapped. Its
// softness (how far its edges fade, in pixels, on both axes) is kept as state only.
#pragma once

#include "platform/engine/Component.h"

namespace platform {

class RectMask2D : public Component {
public:
    int softness() const { return softness_; }
    void SetSoftness(int softness) { softness_ = softness; }

private:
    int softness_ = 0;
};

}  // namespace platform
