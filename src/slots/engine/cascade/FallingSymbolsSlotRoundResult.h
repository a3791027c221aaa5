// Base of the cascade machines' round results: the base round record plus the cascade round. How the
// steps' hits pay is each machine's decision, made in its own subclass; this base has no bonus game.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "slots/engine/RoundResults.h"
#include "slots/engine/cascade/FallingSymbolsRoundResult.h"

namespace game {

class FallingSymbolsSlotRoundResult : public BaseSlotRoundResult {
public:
    FallingSymbolsSlotRoundResult(SlotGrid firstDraw, ::game::FallingSymbolsRoundResult fallingSymbolsRoundResult,
                                  std::vector<KVSlotScatterHitResult> scatterHitResults,
                                  std::vector<KVSlotLinesHitResult> lineHitResults, std::int64_t bet)
        : BaseSlotRoundResult(std::move(firstDraw), std::move(scatterHitResults), std::move(lineHitResults), bet),
          FallingSymbolsRoundResult(std::move(fallingSymbolsRoundResult)) {}

    bool HasBonusGameResult() const override { return false; }

    ::game::FallingSymbolsRoundResult FallingSymbolsRoundResult;
};

}  // namespace game
