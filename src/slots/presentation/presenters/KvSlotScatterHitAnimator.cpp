#include "slots/presentation/presenters/KvSlotScatterHitAnimator.h"

namespace game {

float KvSlotScatterHitAnimator::HitAnimationDuration(const KVSlotScatterHitResult&, const SymbolViewsGrid&) {
    return defaultScatterHitAnimationDuration;
}

void KvSlotScatterHitAnimator::ShowHitSymbolsAnimation(const KVSlotScatterHitResult&, const SymbolViewsGrid&, float) {}

platform::Routine KvSlotScatterHitAnimator::ShowScatterHits(std::vector<KVSlotScatterHitResult> scatterHits,
                                                            SymbolViewsGrid displayedSymbols) {
    for (const auto& hit : scatterHits) {
        const float duration = HitAnimationDuration(hit, displayedSymbols);
        ShowHitSymbolsAnimation(hit, displayedSymbols, duration);
        TriggerScatterHitEvent(HitInfo(hit.Symbol, {}, duration));
        co_await platform::WaitSeconds{duration + 0.02};
    }
}

}  // namespace game
