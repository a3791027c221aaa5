// Small shared helpers of the slot engine: the starting-bet rule, the auto-play settings with their
// stored JSON form, and the grid operations machines use in their round computations. All of it is
// stateless; the stake matcher is handed the player's coins and bets by its caller.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "foundation/json/JsonFwd.h"
#include "slots/engine/RoundResults.h"
#include "slots/engine/SlotConfig.h"

namespace game {

struct AutoPlayData {
    bool QuickSpin = false;
    bool StopOnBigWin = false;
    bool StopOnBonusGameWin = false;
    // None: unlimited.
    std::optional<std::int32_t> NumberOfSpins;
    friend bool operator==(const AutoPlayData&, const AutoPlayData&) = default;
};
JSON_DECLARE(AutoPlayData);

class KvSlotSmartStakeMatcher {
public:
    // The largest available bet not above coins / predictedSpinsAmount (index 0 below the first bet,
    // and whenever the game tutorial runs or no bet is available). availableBets is ascending.
    // predictedSpinsAmount must be above 0 (std::invalid_argument otherwise).
    static std::int32_t CalculateOptimalBetIndex(std::int32_t predictedSpinsAmount,
                                                 const std::vector<KvSlotBet>& availableBets, std::int64_t coins,
                                                 bool gameTutorialAvailable);
};

class SlotUtils {
public:
    // One list per reel of reelsSizes[i] empty cells.
    static SlotGrid CreateEmpty2DListOfSlotSize(const std::vector<std::int32_t>& reelsSizes);
    // The instances along a line hit, reels 0 to Length - 1.
    static std::vector<SlotSymbolInstance> GetSymbolsInstancesFromLineHit(const KVSlotLinesHitResult& hit,
                                                                         const SlotGrid& grid);
    // to = from, into the caller's kept grid: a reel of the same length is copied cell by cell, which
    // costs a fraction of the vectors' assignment on the small reels of a slot screen.
    static void CopyGrid(const SlotGrid& from, SlotGrid& to) {
        if (to.size() != from.size()) to.resize(from.size());
        for (std::size_t reel = 0; reel < from.size(); ++reel) {
            const auto& source = from[reel];
            auto& target = to[reel];
            if (target.size() != source.size()) {
                target = source;
                continue;
            }
            for (std::size_t row = 0; row < source.size(); ++row) target[row] = source[row];
        }
    }
};

class KvSlotExtensionMethods {
public:
    static SlotGrid ToLists(const std::vector<KVSlotDrawnReel>& reels);
    // Into a grid the caller keeps, reusing its storage.
    static void ToLists(const std::vector<KVSlotDrawnReel>& reels, SlotGrid& grid);
    static bool IsWild(SlotSymbol::KVMatchType matchType) {
        return matchType == SlotSymbol::KVMatchType::WILD || matchType == SlotSymbol::KVMatchType::WILD_LINE;
    }
    static std::int64_t GetWonFreeSpins(const std::vector<KVSlotScatterHitResult>& hits);
    static std::int32_t GetHitSymbolsCountOfPayoutType(const std::vector<KVSlotScatterHitResult>& hits,
                                                       SlotSymbol::KVPayoutType payoutType);
};

}  // namespace game
