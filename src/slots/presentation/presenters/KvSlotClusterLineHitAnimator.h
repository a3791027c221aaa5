// The cluster presenter: one hit at a time; its views stay on their reels and play their own hit
// state, then, with useBaseAnimation, raise their hit event and pulse (when the view pulses); no line
// is drawn.
#pragma once

#include "slots/engine/SlotConfig.h"
#include "slots/presentation/presenters/KVSlotLineHitAnimator.h"

namespace game {

class KvSlotClusterLineHitAnimator : public KVSlotLineHitAnimator {
public:
    // Editor values; the configuration is not read by the presentation.
    const BaseSlotConfig* configuration = nullptr;
    bool useBaseAnimation = true;

    bool ShowLineDrawerField() const override { return false; }
    bool ShowFocusedSymbolsContainerField() const override { return false; }
    platform::Routine ShowLineHits(std::vector<KVSlotLinesHitResult> lineHits, SymbolViewsGrid displayedSymbols) override;
    void AnimateSymbol(const platform::Ref<KVSlotSymbolView>& symbolView, float animationDuration,
                       const KVSlotLinesHitResult* lineHit) override;
};

}  // namespace game
