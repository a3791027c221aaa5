// Placement helpers for interface rectangles. Both reason about an unscaled, unrotated rectangle in
// its own units, as the features that call them do (popups re-anchored next to the element they
// point at, effects started at an element's centre). Main thread only.
#pragma once

#include "platform/toolkit/Geometry.h"
#include "platform/toolkit/RectTransform.h"

namespace game::RectTransformExtensions {

// Moves the pivot without moving the rectangle: the local position shifts by the rectangle's size
// times the pivot's change. Nothing for a missing transform.
void SetPivotInPlace(platform::RectTransform* rectTransform, platform::Vector2 pivot);

// The world x and y of the rectangle's centre, the pivot's offset from it taken in the rectangle's
// own width and height.
platform::Vector2 GetWorldPositionAtRectCenter(const platform::RectTransform& rectTransform);

}  // namespace game::RectTransformExtensions
