/*
 * Fades a symbol out when it is destroyed and restores it when it is bound again.
 */
#include "slots/machines/TestCascade/ui/TestCascadeSymbolView.h"

#include "platform/toolkit/CanvasGroup.h"

namespace game {

void TestCascadeSymbolView::Init(const SlotSymbolInstance& symbolInstance) {
    KvSlotDestroyableFallingSymbolView::Init(symbolInstance);
    // Destruction leaves the view fully transparent, so without this a reused view would stay
    // invisible.
    ChangeTransparencyInstant(1);
}

float TestCascadeSymbolView::DestroyWithAnimation() {
    const float duration = destroyAnimationClip ? destroyAnimationClip->length : DefaultDestroyTime;
    if (animator) animator->SetTrigger(DestroyAnimTrigger);
    ChangeTransparency(0, duration);
    return duration;
}

}  // namespace game
