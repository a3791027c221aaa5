/*
 * Fills a group with rows once and then opens and closes it by animating the container's height.
 * Awake records the closed height and Init the row count; Toggle derives the open height from
 * both, so they have to run before the first tap.
 */
#include "profile/stats/UserProfileStatsItemGroup.h"

#include "platform/engine/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"

namespace game {

void UserProfileStatsItemGroup::Awake() {
    _rectTransform = GetComponent<platform::RectTransform>();
    _startHeight = _rectTransform ? _rectTransform->sizeDelta().y : 0;
}

void UserProfileStatsItemGroup::OnDestroy() {
    _arrow.Kill();
    _resize.Kill();
}

void UserProfileStatsItemGroup::Init(const std::string& groupName, const std::vector<StatRow>& rows,
                                     PlayerProfileVisibilityMode mode) {
    if (statGroupNameText) statGroupNameText->SetText(groupName);
    // Init is meant to run once per group: a second call would add the rows again and subscribe
    // twice, so that one tap would toggle twice.
    if (button) button->onClick().Subscribe([this](platform::Unit) { Toggle(); }).AddTo(*this);
    _rows = rows.size();
    if (!itemView || !statItemsContainer) return;
    for (const auto& row : rows)
        itemView.Instantiate(statItemsContainer->gameObject().ref())->Init(row.name, row.value, row.localValue, row.comparison, mode);
}

void UserProfileStatsItemGroup::Toggle() {
    _revealed = !_revealed;
    if (dropdownIcon) {
        // The running tween is stopped first, so that a quick second tap does not leave two tweens
        // driving the same scale.
        _arrow.Kill();
        const auto scale = dropdownIcon->localScale();
        _arrow = platform::ScaleTo(*dropdownIcon, platform::Vector3{scale.x, _revealed ? -1.0f : 1.0f, scale.z}, kArrowSeconds);
    }
    // The opacity changes at once, while the height is still moving.
    if (backgroundCanvasGroup) backgroundCanvasGroup->SetAlpha(_revealed ? 1 : 0);
    if (containerCanvasGroup) containerCanvasGroup->SetAlpha(_revealed ? 1 : 0);
    if (!statItemsContainer) return;
    const float width = _rectTransform ? _rectTransform->sizeDelta().x : statItemsContainer->sizeDelta().x;
    // With a start height of 80 and three rows of 60, the open height is 80 + 60 x 3.2 = 272.
    const float height = _revealed ? _startHeight + itemHeight * (static_cast<float>(_rows) + 0.2f) : _startHeight;
    _resize.Kill();
    auto container = statItemsContainer;
    _resize = platform::Tweens::To<platform::Vector2>([container] { return container ? container->sizeDelta() : platform::Vector2{}; },
                                                      [container](const platform::Vector2& size) {
                                                          if (container) container->SetSizeDelta(size);
                                                      },
                                                      platform::Vector2{width, height}, kResizeSeconds)
                  .SetTarget(*statItemsContainer);
}

}  // namespace game
