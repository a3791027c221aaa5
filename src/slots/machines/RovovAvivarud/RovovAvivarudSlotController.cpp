/*
 * Plays a round with the provider the free-spin count selects, then, in free spins, scans the
 * screen once for a symbol wall and for free-spin symbols. The findings go into the pooled result,
 * whose GetWonCoins and WonFreeSpins turn them into winnings. Paid rounds write neither field, so
 * a reused result must come with both cleared, as ResetForReuse does.
 */
#include "slots/machines/RovovAvivarud/RovovAvivarudSlotController.h"

#include <stdexcept>

namespace game {

RovovAvivarudSlotController::RovovAvivarudSlotController(Services services, KVSlotSymbolsProvider* freeSpinsSymbolsProvider_)
    : KVSlotController(services), freeSpinsSymbolsProvider(freeSpinsSymbolsProvider_) {
    if (SymbolsProvider() == nullptr || freeSpinsSymbolsProvider == nullptr || HitChecker() == nullptr)
        throw std::invalid_argument(
            "the RovovAvivarud machine needs its base and free-spin symbols providers and its hit checker");
}

std::shared_ptr<const BaseSlotRoundResult> RovovAvivarudSlotController::PlayRound(std::int64_t bet, std::int64_t,
                                                                                  std::int64_t freeSpins,
                                                                                  const SlotGrid*) {
    auto result = PlayPlainRound(_rounds, freeSpins > 0 ? *freeSpinsSymbolsProvider : *SymbolsProvider(), bet);
    if (freeSpins > 0) {
        const auto& grid = result->FirstDraw;
        // An empty first reel gives no symbol to compare with, and so no wall.
        const SlotSymbol* top = !grid.empty() && !grid.front().empty() ? grid.front().front().Symbol() : nullptr;
        bool wall = top != nullptr;
        std::int32_t freeSpinSymbols = 0;
        for (const auto& reel : grid)
            for (const auto& cell : reel) {
                const SlotSymbol* symbol = cell.Symbol();
                wall = wall && top->Equals(symbol);
                freeSpinSymbols += symbol != nullptr && symbol->payoutType == SlotSymbol::KVPayoutType::FREE_SPINS ? 1 : 0;
            }
        // GetWonCoins reads this flag, so it is set before the coins are asked for below.
        result->IsSymbolWall = wall;
        result->FreeSpinsToAdd = freeSpinSymbols == 1 || freeSpinSymbols == 2 ? freeSpinSymbols : 0;
    }
    (void)result->WonCoins();
    return result;
}

}  // namespace game
