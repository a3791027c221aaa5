#include "platform/toolkit/RectTransformUtility.h"

#include "platform/toolkit/Camera.h"
#include "platform/toolkit/RectTransform.h"

namespace platform {

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                                        const Camera* camera) {
    Vector2 world = screenPoint;
    if (camera) {
        const float distance = rect.position().z - camera->position().z;
        world = camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, distance}).xy();
    }
    return rect.WorldRect().Contains(world);
}

}  // namespace platform
