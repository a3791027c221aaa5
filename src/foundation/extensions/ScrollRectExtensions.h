// Scrolling a list so that an item, or a point of the content, sits in the middle of the visible area
// (the player's own row in a ranking, the current level on the quest pass). Positions are the scroll
// view's normalised ones; an axis that does not scroll, or whose content fits, keeps its current
// value, and the result is kept within [0, 1]. A scroll view without content stays where it is.
// Main thread only.
#pragma once

#include "platform/toolkit/Geometry.h"
#include "platform/toolkit/RectTransform.h"
#include "platform/toolkit/ScrollRect.h"

namespace game::ScrollRectExtensions {

// focusPoint is in the content's units, measured from the content's lower left corner.
platform::Vector2 CalculateFocusedScrollPosition(const platform::ScrollRect& scrollView, platform::Vector2 focusPoint);
// The focus point is the centre of the item's rectangle (an object inside the content).
platform::Vector2 CalculateFocusedScrollPosition(const platform::ScrollRect& scrollView,
                                                 const platform::RectTransform& item);

void FocusAtPoint(platform::ScrollRect& scrollView, platform::Vector2 focusPoint);
void FocusOnItem(platform::ScrollRect& scrollView, const platform::RectTransform& item);

}  // namespace game::ScrollRectExtensions
