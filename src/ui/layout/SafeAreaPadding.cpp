/*
 * Turns the screen's safe area into insets and applies the larger horizontal one, once, in Awake.
 * The layout group variant adds this margin to the designed padding, while the rectangle variant
 * puts it in place of the designed offset. Both leave an edge alone when its flag isn't set.
 */
#include "ui/layout/SafeAreaPadding.h"

#include <algorithm>

#include "platform/toolkit/Screen.h"

namespace game {

using platform::Screen;

SafeAreaInsets BaseSafeAreaPadding::SafeArea() {
    const auto safe = Screen::safeArea();
    // On a screen 2000 wide with a safe area at x = 100 and 1850 wide, the left inset is 100 and
    // the right one 2000 - 1950 = 50, so MaxMargin gives 100.
    return {safe.x, safe.y, static_cast<float>(Screen::width()) - (safe.x + safe.width),
            static_cast<float>(Screen::height()) - (safe.y + safe.height)};
}

float BaseSafeAreaPadding::MaxMargin() {
    const auto insets = SafeArea();
    return std::max(insets.left, insets.right);
}

bool BaseSafeAreaPadding::PlatformNeedsPadding() {
    const auto platform = Screen::platform();
    return platform == platform::RuntimePlatform::IPhonePlayer || platform == platform::RuntimePlatform::Editor;
}

void LayoutGroupSafeAreaPadding::Awake() {
    _targetLayoutGroup = GetComponent<platform::LayoutGroup>();
    if (!_targetLayoutGroup || !PlatformNeedsPadding()) return;
    // The cast drops the fraction: 44.7 becomes 44.
    const int margin = static_cast<int>(MaxMargin());
    auto& padding = _targetLayoutGroup->padding;
    if (Applies(RectEdge::LEFT)) padding.left += margin;
    if (Applies(RectEdge::RIGHT)) padding.right += margin;
}

void SafeAreaPadding::Awake() {
    _rectTransform = GetComponent<platform::RectTransform>();
    if (!_rectTransform || !PlatformNeedsPadding()) return;
    const float margin = MaxMargin();
    auto& rect = *_rectTransform;
    // Horizontal anchors across the parent; the offsets then are the insets from its edges.
    const float left = rect.anchoredPosition().x - rect.sizeDelta().x * rect.pivot().x;
    const float right = rect.anchoredPosition().x + rect.sizeDelta().x * (1 - rect.pivot().x);
    // Taken before the anchors change, so an edge that isn't configured keeps its designed offset.
    float offsetMin = left;
    float offsetMax = right;
    rect.SetAnchorMin({0, rect.anchorMin().y});
    rect.SetAnchorMax({1, rect.anchorMax().y});
    if (Applies(RectEdge::LEFT)) offsetMin = margin;
    // Offsets count to the right, so an inset from the right edge is negative.
    if (Applies(RectEdge::RIGHT)) offsetMax = -margin;
    // With a margin of 100 on both edges, the size delta is -100 - 100 = -200, which makes the
    // rectangle 200 narrower than its parent. At a pivot of 0.5 the position is 100 - 200 * 0.5 =
    // 0, the centre.
    rect.SetSizeDelta({offsetMax - offsetMin, rect.sizeDelta().y});
    rect.SetAnchoredPosition({offsetMin + (offsetMax - offsetMin) * rect.pivot().x, rect.anchoredPosition().y});
}

}  // namespace game
