#include "slots/machines/Rozoz27/ui/Rozoz27WildSymbolView.h"

namespace game {

float Rozoz27WildSymbolView::StartLightUpAnimation() { return lightUp ? lightUp->StartAnimation() : 0.0f; }

// A view the reels take back from their pool does not glow on for its next symbol.
void Rozoz27WildSymbolView::Init(const SlotSymbolInstance& symbolInstance) {
    KVSlotSymbolView::Init(symbolInstance);
    if (lightUp) lightUp->KillAnimation();
}

void Rozoz27WildSymbolView::Init(const SlotSymbol* symbol) {
    KVSlotSymbolView::Init(symbol);
    if (lightUp) lightUp->KillAnimation();
}

}  // namespace game
