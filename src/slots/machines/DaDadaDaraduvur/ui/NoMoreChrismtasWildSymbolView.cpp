/*
 * Dresses a wild view with a picture and badge, and prepares the same kind of view as an overlay.
 * Each Init hides the badge again, so SetVariant has to come after it.
 */
#include "slots/machines/DaDadaDaraduvur/ui/NoMoreChrismtasWildSymbolView.h"

#include "foundation/sound/SoundsExtensions.h"

namespace game {

void NoMoreChrismtasWildSymbolView::SetVariant(const std::string& picture, std::int32_t value) {
    if (symbolImage) symbolImage->SetSprite(picture);
    if (multiplierText) multiplierText->SetText("X" + std::to_string(value));
    if (multiplierContainer) multiplierContainer->SetActive(true);
}

void NoMoreChrismtasWildSymbolView::ShowBackground() {
    if (symbolBackground) symbolBackground->SetActive(true);
}

bool NoMoreChrismtasWildSymbolView::BadgeShown() const {
    return multiplierContainer && multiplierContainer->activeSelf();
}

void NoMoreChrismtasWildSymbolView::InitializeStickyWildSymbol(SlotPosition cell, float symbolWidth, float symbolHeight) {
    // Hidden at once so that EnterWithAnimation can fade it in; an overlay that never gets that
    // call stays invisible.
    ChangeTransparencyInstant(0);
    rectTransform().SetSizeDelta({symbolWidth, symbolHeight});
    // The line-hit presentation finds the overlay by this cell.
    SymbolPosition = cell;
    SoundsExtensions::PlaySound(stickySound);
}

platform::Tween NoMoreChrismtasWildSymbolView::EnterWithAnimation() { return ChangeTransparency(1, fadeAnimationDuration); }

void NoMoreChrismtasWildSymbolView::Init(const SlotSymbolInstance& symbolInstance) {
    KVSlotSymbolView::Init(symbolInstance);
    // Hidden after the base has bound the new symbol, since the old badge belongs to the previous
    // one.
    HideBadge();
}

void NoMoreChrismtasWildSymbolView::Init(const SlotSymbol* symbol) {
    KVSlotSymbolView::Init(symbol);
    HideBadge();
}

void NoMoreChrismtasWildSymbolView::OnDisable() {
    KVSlotSymbolView::OnDisable();
    HideBadge();
}

void NoMoreChrismtasWildSymbolView::HideBadge() {
    if (multiplierContainer) multiplierContainer->SetActive(false);
}

}  // namespace game
