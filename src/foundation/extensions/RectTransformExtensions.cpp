/*
 * Turns pivot fractions into distances by multiplying them by the rectangle's own width and
 * height.
 */
#include "foundation/extensions/RectTransformExtensions.h"

namespace game::RectTransformExtensions {

using platform::Vector2;
using platform::Vector3;

void SetPivotInPlace(platform::RectTransform* rectTransform, Vector2 pivot) {
    if (!rectTransform) return;
    const auto size = rectTransform->rect().size();
    const auto old = rectTransform->pivot();
    // Read before the pivot changes: with split anchors the local position follows the pivot.
    const auto local = rectTransform->localPosition();
    rectTransform->SetPivot(pivot);
    // For a width of 100 and a pivot x going from 0 to 0.5, shift.x is -50, so the local x rises
    // by 50.
    const Vector2 shift{size.x * (old.x - pivot.x), size.y * (old.y - pivot.y)};
    rectTransform->SetLocalPosition(Vector3(local.x - shift.x, local.y - shift.y, local.z));
}

Vector2 GetWorldPositionAtRectCenter(const platform::RectTransform& rectTransform) {
    const auto world = rectTransform.position();
    const auto size = rectTransform.rect().size();
    const auto pivot = rectTransform.pivot();
    // At pivot x 0 and width 100 the centre is x + 50; at pivot 0.5 it is the position itself.
    return {world.x - size.x * (pivot.x - 0.5f), world.y - size.y * (pivot.y - 0.5f)};
}

}  // namespace game::RectTransformExtensions
