/*
 * Plays each round as a cascade and carries the wild count from one free spin to the next. The
 * state left by the previous round decides whether wilds persist in this one, so it is read before
 * the cascade and updated from the final grid after it. Initialize must run before the first
 * round, since it creates the cascade session.
 */
#include "slots/machines/ZazidoDuRuvav/KOKSlotController.h"

#include <stdexcept>

namespace game {

KOKSlotController::KOKSlotController(Services services, KVSlotSymbolsProvider* freeSpinsSymbolsProvider_)
    : KVSlotController(services), freeSpinsSymbolsProvider(freeSpinsSymbolsProvider_) {
    if (SymbolsProvider() == nullptr || freeSpinsSymbolsProvider == nullptr || HitChecker() == nullptr)
        throw std::invalid_argument(
            "the ZazidoDuRuvav machine needs its base and free-spin symbols providers and its hit checker");
}

void KOKSlotController::Initialize() {
    _configuration = dynamic_cast<const KOKSlotConfig*>(&Config());
    // Later code dereferences the configuration without a test, so another kind is refused here.
    if (_configuration == nullptr) throw std::invalid_argument("the ZazidoDuRuvav machine needs its own configuration");
    _fallingSymbolsSession =
        std::make_unique<FallingSymbolsSession>(*HitChecker(), Config().ReelsSizes(), _configuration->WildSymbol());
}

void KOKSlotController::SetBet(std::int32_t betIndex) {
    // The base call comes first so that Bet is the new bet; a multiplier of 50 at a bet of 20 then
    // shows 1000.
    KVSlotController::SetBet(betIndex);
    if (jackpotValueText && _configuration != nullptr)
        jackpotValueText->UpdateValueWithAnimation(CheckedMul(_configuration->WildJackpotMultiplier(), Bet));
}

void KOKSlotController::WildJackpotActivation(const SlotGrid& finalGrid) {
    std::int32_t wilds = 0;
    for (const auto& reel : finalGrid)
        for (const auto& cell : reel)
            if (cell.Symbol() != nullptr && cell.Symbol()->matchType == SlotSymbol::KVMatchType::WILD) ++wilds;
    // Free spins ending with 2, 4, 4 and 3 wilds keep 2, 4, 0 and 3: the second 4 is no rise and
    // clears the count, so the 3 counts as a rise again.
    wildSymbolsIncreasedPreviousRound = previousWildSymbolsOnScreen < wilds;
    previousWildSymbolsOnScreen = wildSymbolsIncreasedPreviousRound ? wilds : 0;
}

std::shared_ptr<const BaseSlotRoundResult> KOKSlotController::PlayRound(std::int64_t bet, std::int64_t,
                                                                        std::int64_t freeSpins, const SlotGrid*) {
    const bool freeSpin = freeSpins > 0;
    // Set in every round, as the same session serves both kinds and a paid round must not draw
    // from the free-spin weights.
    _fallingSymbolsSession->OverrideSymbolsProvider(freeSpin ? freeSpinsSymbolsProvider : SymbolsProvider());
    const bool persisting = previousWildSymbolsOnScreen > 0 && wildSymbolsIncreasedPreviousRound;

    auto result = _rounds.Acquire(bet);
    auto& cascade = result->FallingSymbolsRoundResult;
    _fallingSymbolsSession->ComputeRoundInto(cascade, freeSpin, persisting);
    // FirstDraw receives the grid left after the last pass, the same one the scatters are searched
    // on.
    CopyGridInto(cascade.FinalSymbolsState(), result->FirstDraw);
    // Every pass's hits, joined for the common statistics; the coins are counted from the passes.
    result->JoinPassLineHits();
    auto scatters = result->ScatterHitSink();
    HitChecker()->FindScatterHits(cascade.FinalSymbolsState(), scatters);

    if (!freeSpin) {
        previousWildSymbolsOnScreen = 0;
        wildSymbolsIncreasedPreviousRound = false;
        wildJackpotInPreviousRound = false;
    } else {
        WildJackpotActivation(cascade.FinalSymbolsState());
        // The kept count can be 9 only after a rise. Clearing it and the flag means that the next
        // free spin starts without persisting wilds.
        if (previousWildSymbolsOnScreen == WildJackpotCount) {
            previousWildSymbolsOnScreen = 0;
            wildSymbolsIncreasedPreviousRound = false;
            wildJackpotInPreviousRound = true;
            result->WildJackpot = true;
        } else {
            result->WildSymbolsIncreasedSincePreviousRound = wildSymbolsIncreasedPreviousRound;
            wildJackpotInPreviousRound = false;
        }
    }
    // The multiplier is set before WonCoins is called, so that the total checked there can take in
    // a wild jackpot.
    result->SetWildJackpotMultiplier(_configuration->WildJackpotMultiplier());
    (void)result->WonCoins();  // an overflowing win fails the round here, before anything is charged
    return result;
}

}  // namespace game
