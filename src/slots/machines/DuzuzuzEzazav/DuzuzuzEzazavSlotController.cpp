/*
 * Plays a round in one call: chooses the symbols provider, runs the cascade into a pooled result,
 * then adds the scatters, line hits, ladder and grid before working out the win. Initialize has to
 * run first, since it sets the configuration and creates the session that PlayRound uses.
 */
#include "slots/machines/DuzuzuzEzazav/DuzuzuzEzazavSlotController.h"

#include <stdexcept>

namespace game {

DuzuzuzEzazavSlotController::DuzuzuzEzazavSlotController(Services services, KVSlotSymbolsProvider* freeSpinsSymbolsProvider_)
    : KVSlotController(services), freeSpinsSymbolsProvider(freeSpinsSymbolsProvider_) {
    if (SymbolsProvider() == nullptr || freeSpinsSymbolsProvider == nullptr || HitChecker() == nullptr)
        throw std::invalid_argument(
            "the DuzuzuzEzazav machine needs its base and free-spin symbols providers and its hit checker");
}

void DuzuzuzEzazavSlotController::Initialize() {
    _configuration = dynamic_cast<const DuzuzuzEzazavConfiguration*>(&Config());
    if (_configuration == nullptr) throw std::invalid_argument("the DuzuzuzEzazav machine needs its own configuration");
    _fallingSymbolsSession = std::make_unique<FallingSymbolsSession>(*HitChecker(), Config().ReelsSizes());
}

std::shared_ptr<const BaseSlotRoundResult> DuzuzuzEzazavSlotController::PlayRound(std::int64_t bet, std::int64_t,
                                                                                  std::int64_t freeSpins, const SlotGrid*) {
    const bool freeSpin = freeSpins > 0;
    // One session serves both kinds of round, so the provider is set every time; otherwise a paid
    // round after free spins would still draw with the free-spin weights.
    _fallingSymbolsSession->OverrideSymbolsProvider(freeSpin ? freeSpinsSymbolsProvider : SymbolsProvider());
    auto result = _rounds.Acquire(bet);
    auto& cascade = result->FallingSymbolsRoundResult;
    _fallingSymbolsSession->ComputeRoundInto(cascade, false, false);

    auto scatters = result->ScatterHitSink();
    HitChecker()->FindScatterHits(cascade.FinalSymbolsState(), scatters);
    result->JoinPassLineHits();
    // The steps are appended, so the result must arrive with an empty ladder, as ResetForReuse
    // leaves it. They have to be in place before WonCoins below, because without a ladder every
    // pass pays times 1.
    for (const auto& step : _configuration->Multipliers(freeSpin)) result->RespinRoundMultipliers.push_back(step.multiplier);
    result->AreBonusMultipliers = freeSpin;
    CopyGridInto(cascade.FinalSymbolsState(), result->FirstDraw);
    (void)result->WonCoins();  // an overflowing win fails the round here, before anything is charged
    return result;
}

}  // namespace game
