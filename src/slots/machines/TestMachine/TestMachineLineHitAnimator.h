// The test machine's pay-line presenter in its plainest form: one hit at a time, each hit's symbol
// views pulsed for the hit's duration (the longest of their own hit clips, else the default), the hit
// published, then a pause of the duration plus 0.02 s before the next. No line is drawn and nothing is
// dimmed. A scene component; main thread.
#pragma once

#include "slots/presentation/presenters/KVSlotLineHitAnimator.h"

namespace game {

class TestMachineLineHitAnimator : public KVSlotLineHitAnimator {
public:
    platform::Routine ShowLineHits(std::vector<KVSlotLinesHitResult> lineHits, SymbolViewsGrid displayedSymbols) override;
};

}  // namespace game
