// The line-group presenter: hits grouped by their symbol's name (groups in the order of each name's
// first hit), one group at a time. A group's lines are drawn together, its cells are animated once
// each, and one hit is published for the group (the first hit's symbol with every cell of the group)
// before its animation starts.
#pragma once

#include "slots/presentation/presenters/KVSlotLineHitAnimator.h"

namespace game {

class KvSlotLineGroupHitAnimator : public KVSlotLineHitAnimator {
public:
    platform::Routine ShowLineHits(std::vector<KVSlotLinesHitResult> lineHits, SymbolViewsGrid displayedSymbols) override;
    const platform::Ref<platform::RectTransform>& FocusedSymbolsContainer() const { return focusedSymbolsContainer; }
};

}  // namespace game
