/*
 * Sizes a mystery symbol's view, stores the symbol it turns into and plays the reveal or cover
 * through an animator trigger plus a sound.
 */
#include "slots/presentation/symbols/KVSlotMysterySymbolView.h"

#include <string>

#include "foundation/sound/SoundsExtensions.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/RectTransform.h"

namespace game {

// Needs the rectangle that the base class fetches in Awake, so it has to run after that.
void KVSlotMysterySymbolView::InitializeMysterySymbol(platform::Vector2 symbolSize) {
    _rectTransform->SetSizeWithCurrentAnchors(platform::Axis::Horizontal, symbolSize.x);
    _rectTransform->SetSizeWithCurrentAnchors(platform::Axis::Vertical, symbolSize.y);
}

// The picture is swapped before the reveal starts, so the animation uncovers the new symbol.
void KVSlotMysterySymbolView::SetSymbol(const SlotSymbol* slotSymbol) {
    _symbolUnderneath = slotSymbol;
    if (symbolUnderneathImage) symbolUnderneathImage->SetSprite(slotSymbol ? slotSymbol->image : std::string());
    RevealMysterySymbolWithAnimation();
}

void KVSlotMysterySymbolView::RevealMysterySymbolWithAnimation() {
    if (symbolAnimator) symbolAnimator->SetTrigger(RevealAnimTrigger);
    SoundsExtensions::PlaySound(revealSound);
}

void KVSlotMysterySymbolView::CoverMysterySymbolWithAnimation() {
    if (symbolAnimator) symbolAnimator->SetTrigger(CoverAnimTrigger);
    SoundsExtensions::PlaySound(coverSound);
}

}  // namespace game
