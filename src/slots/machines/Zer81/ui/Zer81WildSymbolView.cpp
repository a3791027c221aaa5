/*
 * Keeps the wild's multiplier text hidden until ShowMultiplier is called. Awake and both Init
 * overloads run the base step and then hide the text, so a view bound to a new symbol does not
 * show an old value.
 */
#include "slots/machines/Zer81/ui/Zer81WildSymbolView.h"

#include <string>

#include "platform/engine/GameObject.h"

namespace game {

void Zer81WildSymbolView::Awake() {
    KVSlotSymbolView::Awake();
    HideMultiplier();
}

void Zer81WildSymbolView::Init(const SlotSymbolInstance& symbolInstance) {
    KVSlotSymbolView::Init(symbolInstance);
    HideMultiplier();
}

void Zer81WildSymbolView::Init(const SlotSymbol* symbol) {
    KVSlotSymbolView::Init(symbol);
    HideMultiplier();
}

void Zer81WildSymbolView::ShowMultiplier(std::int64_t multiplier) {
    // A view without a text object still works as a plain symbol: showing and hiding do nothing,
    // and MultiplierShown is false.
    if (!multiplierText) return;
    multiplierText->SetText("X" + std::to_string(multiplier));
    multiplierText->gameObject().SetActive(true);
}

bool Zer81WildSymbolView::MultiplierShown() const {
    return multiplierText && multiplierText->gameObject().activeSelf();
}

void Zer81WildSymbolView::HideMultiplier() {
    if (multiplierText) multiplierText->gameObject().SetActive(false);
}

}  // namespace game
