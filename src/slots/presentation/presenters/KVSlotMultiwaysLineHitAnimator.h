// The ways presenter: one hit at a time, its views lifted and pulsed, the others dimmed when enabled;
// ways have no line to draw.
#pragma once

#include "slots/presentation/presenters/KVSlotLineHitAnimator.h"

namespace game {

class KVSlotMultiwaysLineHitAnimator : public KVSlotLineHitAnimator {
public:
    bool ShowLineDrawerField() const override { return false; }
    platform::Routine ShowLineHits(std::vector<KVSlotLinesHitResult> lineHits, SymbolViewsGrid displayedSymbols) override;
    const platform::Ref<platform::RectTransform>& FocusedSymbolsContainer() const { return focusedSymbolsContainer; }
};

}  // namespace game
