// One DeredAdoriridure round: the revealed screen with its line and scatter hits, and the mystery
// feature's result (a single reveal or a respin chain). The round pays the mystery result's summed line
// payouts × bet / 100, divided once after every screen is added, in checked 64-bit arithmetic;
// scatters pay no coins on this machine and win free spins under the common rule. Never a bonus game.
// A machine's pool hands a result out again once nobody holds it, its mystery record refilled in place.
#pragma once

#include <utility>

#include "slots/engine/RoundResults.h"
#include "slots/engine/mystery/MysterySymbolsRoundResult.h"

namespace game {

class DeredAdoriridureRoundResult final : public BaseSlotRoundResult {
public:
    DeredAdoriridureRoundResult(SlotGrid firstDraw, std::vector<KVSlotScatterHitResult> scatterHits,
                                std::vector<KVSlotLinesHitResult> lineHits, std::int64_t bet,
                                MysterySymbolsRoundResult mysteryResult)
        : BaseSlotRoundResult(std::move(firstDraw), std::move(scatterHits), std::move(lineHits), bet),
          _mysterySymbolsRoundResult(std::move(mysteryResult)) {}

    DeredAdoriridureRoundResult() = default;

    const MysterySymbolsRoundResult& MysteryRoundResult() const { return _mysterySymbolsRoundResult; }
    // For the round's controller to fill.
    MysterySymbolsRoundResult& MysteryRoundResultToFill() { return _mysterySymbolsRoundResult; }

    bool HasBonusGameResult() const override { return false; }
    // Throws std::overflow_error when the product would not fit in 64 bits.
    std::int64_t GetWonCoins() const override;

private:
    MysterySymbolsRoundResult _mysterySymbolsRoundResult;
};

}  // namespace game
