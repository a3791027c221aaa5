// A rectangular clipping mask: what lies under the object is shown, and can be touched, only inside
// the object's rectangle. Headless: nothing is drawn; the hit test (EventSystem) skips points that fall
// outside an enabled mask above the graphic, so rows scrolled out of a list cannot be tapped.
#pragma once

#include "platform/engine/Component.h"

namespace platform {

class RectMask2D : public Component {};

}  // namespace platform
