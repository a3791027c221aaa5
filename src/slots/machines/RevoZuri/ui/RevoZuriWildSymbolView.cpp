/*
 * Switches the wild's sticky background and multiplier text on and off. Both Init overloads bind
 * through the base class and then clear the two, so they must be set again after each binding.
 */
#include "slots/machines/RevoZuri/ui/RevoZuriWildSymbolView.h"

#include <string>

#include "foundation/sound/SoundsExtensions.h"

namespace game {

void RevoZuriWildSymbolView::Awake() {
    KVSlotSymbolView::Awake();
    HideMultiplier();
}

void RevoZuriWildSymbolView::Init(const SlotSymbolInstance& symbolInstance) {
    KVSlotSymbolView::Init(symbolInstance);
    SetSticky(false);
    HideMultiplier();
}

void RevoZuriWildSymbolView::Init(const SlotSymbol* symbol) {
    KVSlotSymbolView::Init(symbol);
    SetSticky(false);
    HideMultiplier();
}

void RevoZuriWildSymbolView::SetSticky(bool sticky) {
    _isSticky = sticky;
    if (stickyBackground) stickyBackground->SetActive(sticky);
    if (sticky) SoundsExtensions::PlaySound(wildSound);
}

void RevoZuriWildSymbolView::ShowMultiplier(std::int32_t multiplier) {
    // A low value does not hide a text already shown: after X3, a call with 1 still leaves X3
    // until the next Init.
    if (multiplier < 2 || !multiplierText) return;
    multiplierText->SetText("X" + std::to_string(multiplier));
    multiplierText->gameObject().SetActive(true);
}

void RevoZuriWildSymbolView::HideMultiplier() {
    if (multiplierText) multiplierText->gameObject().SetActive(false);
}

}  // namespace game
