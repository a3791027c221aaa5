// Screen-point tests against interface rectangles, for code that reads the pointer itself instead of
// receiving pointer events (swipe areas). Main thread only.
#pragma once

#include "platform/toolkit/Geometry.h"

namespace platform {

class Camera;
class RectTransform;

struct RectTransformUtility {
    // Whether the screen point falls inside the rectangle. Without a camera the screen is the world
    // (an overlay canvas); with one, the point is taken on the plane of the rectangle.
    static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint, const Camera* camera);
};

}  // namespace platform
