/*
 * Keeps group and button pairs in the order they were added, and that order decides where a button
 * stands, which one counts as last and which group wins the selection. A tap only starts a tween
 * of the row; the highlight is worked out anew in Update from the row's actual position, so it
 * follows dragging as well as taps. The groups belong to the caller, who must add them from left
 * to right and call Clear before replacing them.
 */
#include "store/window/StoreOfferNavigation.h"

#include <cmath>

#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"

namespace game {

using platform::Ref;
using platform::RectTransform;

void StoreOfferNavigationButton::Awake() {
    // Remembered before any SetSelected call replaces the picture; read later, it could be the
    // selected background.
    if (image) _defaultBackground = image->sprite();
}

void StoreOfferNavigationButton::Bind(const std::string& title) {
    if (titleText) titleText->SetText(title);
}

void StoreOfferNavigationButton::UpdateActivityBadge(bool isActive) {
    if (activityBadge) activityBadge->SetActive(isActive);
}

void StoreOfferNavigationButton::SetSelected(bool selected) {
    _selected = selected;
    if (titleText) titleText->SetColor(selected ? selectedTextColor : unselectedTextColor);
    // The toolkit's image has one picture: the selected background stands in for the override.
    if (image) image->SetSprite(selected ? selectedBackground : _defaultBackground);
}

platform::Observable<platform::Unit> StoreOfferNavigationButton::OnClickObservable() const {
    // A stream that never fires lets callers subscribe without checking for a button.
    return button ? button->onClick() : platform::Observable<platform::Unit>::Never();
}

// Destroys the buttons but not the groups. The token pair goes too, since it would otherwise keep
// pointing at a removed button.
void StoreOfferNavigation::Clear() {
    for (auto& [group, button] : _views)
        if (button) platform::GameObject::Destroy(button->gameObject().ref());
    _views.clear();
    _tokensOffer.reset();
}

void StoreOfferNavigation::AddOffer(const std::string& title, const Ref<RectTransform>& view, bool hasFreeItemsAvailable) {
    if (!buttonTemplate || !buttonsContainer) return;
    auto button = buttonTemplate.Instantiate(buttonsContainer);
    button->Bind(title);
    button->UpdateActivityBadge(hasFreeItemsAvailable);
    // The buttons line up from the bar's left edge in the order they are added.
    if (auto rect = button->gameObject().GetComponent<RectTransform>()) {
        auto bar = buttonsContainer->GetComponent<RectTransform>();
        const float left = bar ? -bar->rect().width / 2 : 0;
        const float width = rect->rect().width;
        // The number of pairs so far is the new button's index, so this must run before the pair
        // is stored. In an 800 wide bar with 100 wide buttons the first centre is -400 + 50 = -350
        // and the second -350 + 108 = -242.
        rect->SetAnchoredPosition({left + width / 2 + static_cast<float>(_views.size()) * (width + kButtonSpacing), 0});
    }
    _views.emplace_back(view, button);
    auto self = RefAs<StoreOfferNavigation>();
    button->OnClickObservable()
        .Subscribe([self, view, button](platform::Unit) {
            if (self) self->ScrollTo({view, button}, kButtonScrollSeconds);
        })
        .AddTo(*button);
}

void StoreOfferNavigation::SetTokensOffer(const Ref<RectTransform>& view) {
    // Finds only groups already passed to AddOffer; an unknown one leaves the remembered pair as
    // it was.
    for (const auto& pair : _views)
        if (pair.first == view) _tokensOffer = pair;
}

void StoreOfferNavigation::SelectTokensOffer() {
    if (!_tokensOffer || !_tokensOffer->first || !_tokensOffer->second) return;
    ScrollTo(*_tokensOffer, kTokensScrollSeconds);
}

float StoreOfferNavigation::LeftEdge(const RectTransform& group) {
    // The local position is that of the pivot: a 400 wide group at x = 600 with pivot 0.5 starts
    // at 400. With pivot 0 the result is the position itself.
    return group.localPosition().x - group.rect().width * group.pivot().x;
}

void StoreOfferNavigation::ScrollTo(const View& view, double duration) {
    if (!scrollRect || !view.first) return;
    auto content = scrollRect->content();
    auto viewport = scrollRect->viewport();
    if (!content || !viewport) return;
    // The two branches below animate different objects, so both are stopped first; otherwise an
    // earlier scroll could pull against the new one.
    platform::Tweens::Kill(*scrollRect);
    platform::Tweens::Kill(*content);
    auto scroll = scrollRect;
    // The last group may be too narrow to reach its usual place, so its button goes to normalized
    // position 1, the right end.
    if (!_views.empty() && _views.back().second == view.second) {
        platform::Tweens::To<float>([scroll] { return scroll ? scroll->horizontalNormalizedPosition() : 1.0f; },
                                    [scroll](const float& value) {
                                        if (scroll) scroll->SetHorizontalNormalizedPosition(value);
                                    },
                                    1.0f, duration)
            .SetTarget(*scrollRect);
        return;
    }
    const float x = LeftEdge(*view.first);
    const float width = viewport->rect().width;
    const float contentWidth = content->rect().width;
    // Places a group further into the viewport the further along the row it is. With a viewport of
    // 1000, a row of 4000 and a group at 2000, the target is -(2000 - 250) = -1750, which leaves
    // the group 250 from the left edge. A row without width skips the division.
    const float target = contentWidth > 0 ? -(x - 0.5f * width * x / contentWidth) : -x;
    platform::MoveAnchoredTo(*content, {target, content->anchoredPosition().y}, duration);
}

void StoreOfferNavigation::Update() {
    if (_views.empty() || !scrollRect) return;
    auto content = scrollRect->content();
    auto viewport = scrollRect->viewport();
    for (auto& [group, button] : _views)
        if (button) button->SetSelected(false);
    if (!content || !viewport) return;
    // The reading position moves from the viewport's left edge to its middle as the row scrolls.
    // In the example from ScrollTo the row is at -1750 and the normalized position is 1750 / 3000,
    // so the reading is about 2042, just past the group's edge at 2000, and the tapped group is
    // selected.
    const float reading =
        std::fabs(content->anchoredPosition().x - 0.5f * viewport->rect().width * scrollRect->horizontalNormalizedPosition());
    Ref<StoreOfferNavigationButton> selected;
    // The last pair whose left edge has been reached wins, which is right only while pairs are
    // stored from left to right.
    for (const auto& [group, button] : _views)
        if (group && reading >= LeftEdge(*group)) selected = button;
    if (selected) selected->SetSelected(true);
}

void StoreOfferNavigation::OnDestroy() {
    if (scrollRect) platform::Tweens::Kill(*scrollRect);
}

}  // namespace game
