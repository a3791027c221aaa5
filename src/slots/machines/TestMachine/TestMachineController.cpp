/*
 * Draws the test machine's rounds and the opening screens of its bought bonus games. A round picks
 * its symbol provider by the free-spin count and is then played by the common plain-round code. A
 * bought screen is drawn without free-spin scatters and gets its exact number of them afterwards.
 */
#include "slots/machines/TestMachine/TestMachineController.h"

#include <algorithm>
#include <stdexcept>

namespace game {

TestMachineController::TestMachineController(Services services, KVSlotSymbolsProvider* bonusGameSymbolsProvider)
    : KVSlotController(services), _bonusGameSymbolsProvider(bonusGameSymbolsProvider) {}

void TestMachineController::Initialize() {}

std::int32_t TestMachineController::BonusStartScatters(BonusGameTier tier) {
    switch (tier) {
        case BonusGameTier::TIER_1: return 3;
        case BonusGameTier::TIER_2: return 4;
        case BonusGameTier::TIER_3: return 5;
    }
    // Reached only by a value outside the three tiers, which gets the lowest count.
    return 3;
}

std::shared_ptr<const BaseSlotRoundResult> TestMachineController::PlayRound(std::int64_t bet, std::int64_t,
                                                                            std::int64_t freeSpins,
                                                                            const SlotGrid* firstDraw) {
    // A count of 0 is a paid round and uses the base provider; 1 or more uses the free-spin
    // provider if one was given.
    auto* provider = freeSpins > 0 && _bonusGameSymbolsProvider != nullptr ? _bonusGameSymbolsProvider : SymbolsProvider();
    return PlayPlainRound(_rounds, *provider, bet, firstDraw);
}

// Both the match type and the payout type must fit, so scatters that pay something else are passed
// over. The first fit in configuration order wins.
const SlotSymbol* TestMachineController::FreeSpinScatter() const {
    for (const auto& symbol : Config().Symbols())
        if (symbol->matchType == SlotSymbol::KVMatchType::SCATTER && symbol->payoutType == SlotSymbol::KVPayoutType::FREE_SPINS)
            return symbol.get();
    return nullptr;
}

SlotGrid TestMachineController::BonusGameSymbolsDraw(BonusGameTier tier) {
    const auto* scatter = FreeSpinScatter();
    if (scatter == nullptr) throw std::logic_error("The test machine has no free-spin scatter to start a bonus game with");
    // Leaving the scatter out of the draw makes the placed ones the only ones on the grid.
    SlotGrid grid = KvSlotExtensionMethods::ToLists(SymbolsProvider()->DrawSymbols({scatter}));
    // The second tier on five reels gives min(4, 5) = 4 scatters, on reels 0 to 3. With three rows
    // the index is 3 / 2 = 1, the middle one. A grid with fewer reels caps the count.
    const auto count = std::min<std::size_t>(static_cast<std::size_t>(BonusStartScatters(tier)), grid.size());
    for (std::size_t reel = 0; reel < count; ++reel)
        if (!grid[reel].empty()) grid[reel][grid[reel].size() / 2] = SlotSymbolInstance(*scatter);
    return grid;
}

}  // namespace game
