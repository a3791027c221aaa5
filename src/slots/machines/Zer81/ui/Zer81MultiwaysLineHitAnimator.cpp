/*
 * Puts the hit's line multiplier on a wild view before the common ways animation runs on that
 * view.
 */
#include "slots/machines/Zer81/ui/Zer81MultiwaysLineHitAnimator.h"

#include "slots/machines/Zer81/ui/Zer81WildSymbolView.h"

namespace game {

void Zer81MultiwaysLineHitAnimator::AnimateSymbol(const platform::Ref<KVSlotSymbolView>& symbolView,
                                                  float animationDuration, const KVSlotLinesHitResult* lineHit) {
    // Other symbols, a null hit or an unset config go straight to the common animation.
    if (auto* wild = dynamic_cast<Zer81WildSymbolView*>(symbolView.get()); wild && lineHit && config)
        wild->ShowMultiplier(config->GetLineMultiplierByWildsCount(lineHit->WildHits));
    KVSlotMultiwaysLineHitAnimator::AnimateSymbol(symbolView, animationDuration, lineHit);
}

}  // namespace game
