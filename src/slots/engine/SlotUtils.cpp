/*
 * Picks a starting bet from the player's coins, and builds, fills and reads the grids and hit
 * lists of a round. The functions keep no state between calls: results depend on the arguments
 * alone, and the second ToLists writes into the caller's grid.
 */
#include "slots/engine/SlotUtils.h"

#include <stdexcept>

#include "foundation/json/JsonRecord.h"

namespace game {

JSON_RECORD(AutoPlayData, QuickSpin, StopOnBigWin, StopOnBonusGameWin, NumberOfSpins)

std::int32_t KvSlotSmartStakeMatcher::CalculateOptimalBetIndex(std::int32_t predictedSpinsAmount,
                                                               const std::vector<KvSlotBet>& availableBets,
                                                               std::int64_t coins, bool gameTutorialAvailable) {
    // Tested before the spin count, so a count of 0 does not throw during the tutorial or without
    // bets.
    if (gameTutorialAvailable || availableBets.empty()) return 0;
    if (predictedSpinsAmount <= 0) throw std::invalid_argument("predicted spins must be above 0");
    // Rounded down: 1000 coins over 30 spins give 33, which among bets of 10, 25 and 50 selects
    // index 1.
    const std::int64_t target = coins / predictedSpinsAmount;
    if (target >= availableBets.back().value) return static_cast<std::int32_t>(availableBets.size() - 1);
    if (target < availableBets.front().value) return 0;
    // The loop needs no bounds check: the last bet is known to be above target here, so it stops
    // there at the latest.
    std::int32_t index = 0;
    while (availableBets[static_cast<std::size_t>(index) + 1].value <= target) ++index;
    return index;
}

SlotGrid SlotUtils::CreateEmpty2DListOfSlotSize(const std::vector<std::int32_t>& reelsSizes) {
    SlotGrid grid;
    // A negative row count would become a huge size and make the vector throw.
    for (const auto rows : reelsSizes) grid.emplace_back(static_cast<std::size_t>(rows));
    return grid;
}

std::vector<SlotSymbolInstance> SlotUtils::GetSymbolsInstancesFromLineHit(const KVSlotLinesHitResult& hit,
                                                                          const SlotGrid& grid) {
    std::vector<SlotSymbolInstance> instances;
    // Follows the hit's length, not the grid's width; a reel or row outside the grid throws
    // std::out_of_range.
    for (std::int32_t reel = 0; reel < hit.Length(); ++reel)
        instances.push_back(grid.at(static_cast<std::size_t>(reel)).at(static_cast<std::size_t>(hit.Line[static_cast<std::size_t>(reel)])));
    return instances;
}

SlotGrid KvSlotExtensionMethods::ToLists(const std::vector<KVSlotDrawnReel>& reels) {
    SlotGrid grid;
    ToLists(reels, grid);
    return grid;
}

void KvSlotExtensionMethods::ToLists(const std::vector<KVSlotDrawnReel>& reels, SlotGrid& grid) {
    grid.resize(reels.size());
    // assign reuses the storage each reel already has, so a grid kept between rounds rarely
    // allocates.
    for (std::size_t i = 0; i < reels.size(); ++i) grid[i].assign(reels[i].symbols.begin(), reels[i].symbols.end());
}

std::int64_t KvSlotExtensionMethods::GetWonFreeSpins(const std::vector<KVSlotScatterHitResult>& hits) {
    std::int64_t sum = 0;
    for (const auto& hit : hits)
        if (hit.Symbol->payoutType == SlotSymbol::KVPayoutType::FREE_SPINS) sum = CheckedAdd(sum, hit.PayoutValue());
    return sum;
}

std::int32_t KvSlotExtensionMethods::GetHitSymbolsCountOfPayoutType(const std::vector<KVSlotScatterHitResult>& hits,
                                                                    SlotSymbol::KVPayoutType payoutType) {
    std::int32_t count = 0;
    // Adds up symbols, not hits: two matching hits of 3 and 4 symbols give 7.
    for (const auto& hit : hits)
        if (hit.Symbol->payoutType == payoutType) count += static_cast<std::int32_t>(hit.HitSymbols.size());
    return count;
}

}  // namespace game
