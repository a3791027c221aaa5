/*
 * Shows a symbol's destroy effect while its content shrinks; both ways of binding the view again
 * pass through ResetContent, which undoes the two.
 */
#include "slots/machines/ZazidoDuRuvav/ui/KokSlotDestroyableSymbolView.h"

#include "platform/tween/UiTweens.h"

namespace game {

void KokSlotDestroyableSymbolView::ResetContent() {
    if (destroyEffectObject) destroyEffectObject->SetActive(false);
    // A reused view can still be at scale 0 from its last destruction and would stay invisible
    // without this.
    if (symbolContent) symbolContent->SetLocalScale({1, 1, 1});
}

void KokSlotDestroyableSymbolView::Init(const SlotSymbolInstance& symbolInstance) {
    KvSlotDestroyableFallingSymbolView::Init(symbolInstance);
    ResetContent();
}

void KokSlotDestroyableSymbolView::Init(const SlotSymbol* symbol) {
    KvSlotDestroyableFallingSymbolView::Init(symbol);
    ResetContent();
}

float KokSlotDestroyableSymbolView::DestroyWithAnimation() {
    if (destroyEffectObject) destroyEffectObject->SetActive(true);
    if (symbolContent) platform::ScaleTo(*symbolContent, 0.0f, destroyDelay).SetTarget(*this);
    return destroyDelay;
}

}  // namespace game
