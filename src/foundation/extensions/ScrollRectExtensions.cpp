/*
 * Works out a normalised scroll position per axis and applies it. An item is first reduced to a
 * point in the content, so both ways of focusing share the same arithmetic.
 */
#include "foundation/extensions/ScrollRectExtensions.h"

#include <algorithm>
#include <cmath>

namespace game::ScrollRectExtensions {

using platform::Vector2;
using platform::Vector3;

namespace {

// The normalised position that puts p (content units, scaled by s) at the middle of a visible extent
// `visible`, or current when the content of size `size` fits.
float Focused(float p, float size, float s, float visible, float current) {
    const float hidden = size * s - visible;
    // Written as a negation so that a NaN extent also keeps the current position; it also rules
    // out dividing by zero.
    if (!(hidden > 0)) return current;
    // With size 1000, scale 1 and 200 visible, 800 is hidden: p = 500 gives (500 - 100) / 800 =
    // 0.5, while p = 50 gives a negative value, clamped to 0.
    const float x = (p * s - 0.5f * visible) / hidden;
    // std::clamp would let a NaN through.
    if (std::isnan(x)) return current;
    return std::clamp(x, 0.0f, 1.0f);
}

}  // namespace

Vector2 CalculateFocusedScrollPosition(const platform::ScrollRect& scrollView, Vector2 focusPoint) {
    auto position = scrollView.normalizedPosition();
    const auto content = scrollView.content();
    if (!content) return position;
    const auto size = content->rect().size();
    const auto scale = content->localScale();
    const auto visible = content->parentRect().size();
    if (scrollView.horizontal()) position.x = Focused(focusPoint.x, size.x, scale.x, visible.x, position.x);
    if (scrollView.vertical()) position.y = Focused(focusPoint.y, size.y, scale.y, visible.y, position.y);
    return position;
}

Vector2 CalculateFocusedScrollPosition(const platform::ScrollRect& scrollView, const platform::RectTransform& item) {
    const auto content = scrollView.content();
    if (!content) return scrollView.normalizedPosition();
    // Going out of the item's space and into the content's lets the item sit at any depth below
    // the content.
    const auto centre = item.TransformPoint(Vector3(item.rect().center()));
    const auto inContent = content->InverseTransformPoint(centre);
    const auto size = content->rect().size();
    const auto pivot = content->pivot();
    // Local coordinates start at the pivot, so adding size times pivot measures from the lower
    // left corner.
    return CalculateFocusedScrollPosition(scrollView,
                                          Vector2{inContent.x + size.x * pivot.x, inContent.y + size.y * pivot.y});
}

void FocusAtPoint(platform::ScrollRect& scrollView, Vector2 focusPoint) {
    scrollView.SetNormalizedPosition(CalculateFocusedScrollPosition(scrollView, focusPoint));
}

void FocusOnItem(platform::ScrollRect& scrollView, const platform::RectTransform& item) {
    scrollView.SetNormalizedPosition(CalculateFocusedScrollPosition(scrollView, item));
}

}  // namespace game::ScrollRectExtensions
