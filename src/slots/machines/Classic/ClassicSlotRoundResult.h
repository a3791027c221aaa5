// One Classic round: the common result plus the symbol that filled the grid when the feature
// happened (none otherwise). The view plays its feature show on it and the statistics count it. Won
// coins are the common ones: every line hit and coin-paying scatter pays payout × bet / 100.
#pragma once

#include <optional>

#include "slots/engine/RoundResults.h"

namespace game {

class ClassicSlotRoundResult final : public BaseSlotRoundResult {
public:
    ClassicSlotRoundResult(SlotGrid grid, std::vector<KVSlotScatterHitResult> scatterHits,
                           std::vector<KVSlotLinesHitResult> lineHits, std::int64_t bet,
                           std::optional<KvSlotFeatureResult> featureResult)
        : BaseSlotRoundResult(std::move(grid), std::move(scatterHits), std::move(lineHits), bet),
          FeatureResult(std::move(featureResult)) {
        DeclarePlainTotals();
    }
    // An empty result for a machine's RoundResultPool.
    ClassicSlotRoundResult() { DeclarePlainTotals(); }
    void ResetForReuse(std::int64_t bet) {
        BaseSlotRoundResult::ResetForReuse(bet);
        FeatureResult.reset();
    }

    std::optional<KvSlotFeatureResult> FeatureResult;

    bool HasBonusGameResult() const override { return false; }
    RoundTotals Totals() const override { return CommonTotals(false); }
};

}  // namespace game
