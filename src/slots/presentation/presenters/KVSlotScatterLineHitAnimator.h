// The scatter-line presenter: one hit at a time; its views stay on their reels, raise their hit event
// and pulse (when the view pulses), without their own hit state; no line is drawn.
#pragma once

#include "slots/presentation/presenters/KVSlotLineHitAnimator.h"

namespace game {

class KVSlotScatterLineHitAnimator : public KVSlotLineHitAnimator {
public:
    bool ShowLineDrawerField() const override { return false; }
    bool ShowFocusedSymbolsContainerField() const override { return false; }
    platform::Routine ShowLineHits(std::vector<KVSlotLinesHitResult> lineHits, SymbolViewsGrid displayedSymbols) override;
    void AnimateSymbol(const platform::Ref<KVSlotSymbolView>& symbolView, float animationDuration,
                       const KVSlotLinesHitResult* lineHit) override;
};

}  // namespace game
