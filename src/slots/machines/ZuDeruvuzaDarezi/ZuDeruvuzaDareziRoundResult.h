// One ZuDeruvuzaDarezi round: the pay-line hits of its screen (with the gnome or its square written
// in), whether it is a bonus game hit, where the gnome stands, and the steps of wild collection that
// grew it. Coins are the common line coins (the machine has no scatters); free spins are the bonus
// game hit's plus every reached stage's. Refilled in place from the machine's RoundResultPool.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "slots/engine/RoundResults.h"

namespace game {

using SlotPosition = std::pair<std::int32_t, std::int32_t>;  // (reel, row)

// One step of wild collection: the wilds it used and where it left the gnome.
struct WildCollector {
    std::int32_t CollectedWilds = 0;
    std::int32_t GnomeSymbolSizeAfterWildsCollection = 0;
    bool IsMaxSymbolSize = false;
    bool IncreaseGnomeSymbolSize = false;
    std::int32_t AdditionalFreeSpins = 0;
    // On a step that reached a stage: the wilds the following stage requires (none after size 5).
    std::optional<std::int32_t> RequiredSumOfCollectedWildsInCurrentStageToReachNextStage;
};

class ZuDeruvuzaDareziRoundResult final : public BaseSlotRoundResult {
public:
    ZuDeruvuzaDareziRoundResult() = default;
    void ResetForReuse(std::int64_t bet);

    // In free-spin rounds the drawn screen before the gnome square was written into FirstDraw (what
    // the reels show under the growing gnome); kept as storage when HasSymbolsToDisplayDuringBonusGame
    // is false (the paid round).
    SlotGrid SymbolsToDisplayDuringBonusGame;
    bool HasSymbolsToDisplayDuringBonusGame = false;
    std::int32_t AdditionalFreeSpinsForBonusGameHit = 0;
    bool IsBonusGameHit = false;
    std::int32_t CurrentGnomeSymbolSize = 0;
    std::optional<SlotPosition> GrowingGnomeSymbolStartPos;
    std::vector<WildCollector> WildsCollections;
    std::vector<SlotPosition> WildPositionsInBonusGameRound;
    bool GnomeSymbolHasMaxSizeOnRoundStart = false;

    bool HasBonusGameResult() const override { return false; }
    std::int64_t WonFreeSpins() const override;
};

}  // namespace game
