// The pay-line presenter: one hit at a time, its views lifted and pulsed, the others dimmed when
// enabled, and its pay line drawn while the hit is shown (with a line drawer).
#pragma once

#include "slots/presentation/presenters/KVSlotLineHitAnimator.h"

namespace game {

class KVSlotNormalLineHitAnimator : public KVSlotLineHitAnimator {
public:
    platform::Routine ShowLineHits(std::vector<KVSlotLinesHitResult> lineHits, SymbolViewsGrid displayedSymbols) override;
    const platform::Ref<platform::RectTransform>& FocusedSymbolsContainer() const { return focusedSymbolsContainer; }
};

}  // namespace game
