/*
 * Sets the picture, the number text and the stored multiplier together, so that other code can
 * read the value without parsing the text.
 */
#include "slots/machines/ZedadodaRodaduzev/ui/GNBonusGameSymbolView.h"

#include "foundation/sound/SoundsExtensions.h"

namespace game {

void GNBonusGameSymbolView::Init(const GnBonusSymbol* symbol) {
    _symbol = symbol;
    currentMultiplierValue = symbol != nullptr ? symbol->baseMultiplier : 0;
    // An empty cell gets blank text, not "x0", though its stored value is 0.
    if (counterText) counterText->SetText(symbol != nullptr ? "x" + std::to_string(symbol->baseMultiplier) : "");
    if (image) image->SetSprite(symbol != nullptr ? symbol->sprite : transparentImage);
}

void GNBonusGameSymbolView::UpdateMultiplierValue(std::int32_t value) {
    currentMultiplierValue = value;
    if (counterText) counterText->SetText("x" + std::to_string(value));
    SoundsExtensions::PlaySound(updateMultiplierSound);
}

}  // namespace game
