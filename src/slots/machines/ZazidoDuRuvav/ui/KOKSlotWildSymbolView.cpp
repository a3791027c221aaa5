/*
 * Switches a wild view's animator, overlay and particle objects together through SetLit; binding
 * it to a symbol instance turns them off, and LightUpAnimation turns them on.
 */
#include "slots/machines/ZazidoDuRuvav/ui/KOKSlotWildSymbolView.h"

namespace game {

void KOKSlotWildSymbolView::SetLit(bool lit) {
    if (animator) animator->SetEnabled(lit);
    if (wildOn) wildOn->SetActive(lit);
    for (const auto& particles : particleSystems)
        if (particles) particles->gameObject().SetActive(lit);
}

void KOKSlotWildSymbolView::Init(const SlotSymbolInstance& symbolInstance) {
    KokSlotDestroyableSymbolView::Init(symbolInstance);
    gameObject().SetAsLastSibling();
    SetLit(false);
}

void KOKSlotWildSymbolView::LightUpAnimation() { SetLit(true); }

}  // namespace game
