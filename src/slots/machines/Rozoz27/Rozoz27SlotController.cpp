/*
 * Plays a round by drawing a screen, finding its hits, counting its special symbols and storing
 * the resulting multiplier in a pooled result. The multiplier is kept in the controller between
 * rounds, so a paid round and its free spins must be played in order on the same controller.
 */
#include "slots/machines/Rozoz27/Rozoz27SlotController.h"

#include <algorithm>
#include <stdexcept>

namespace game {

Rozoz27SlotController::Rozoz27SlotController(Services services, KVSlotSymbolsProvider* bonusGameSymbolsProvider_)
    : KVSlotController(services), bonusGameSymbolsProvider(bonusGameSymbolsProvider_) {
    if (SymbolsProvider() == nullptr || bonusGameSymbolsProvider == nullptr || HitChecker() == nullptr)
        throw std::invalid_argument(
            "the Rozoz27 machine needs its base and free-spin symbols providers and its hit checker");
    _configuration = dynamic_cast<const Rozoz27Configuration*>(&Config());
    if (_configuration == nullptr) throw std::invalid_argument("the Rozoz27 machine needs a Rozoz27Configuration");
}

void Rozoz27SlotController::Initialize() {
    // Takes the configuration again from the base class. If it is of another type the pointer from
    // the constructor stays, so it is never null after construction.
    if (const auto* config = dynamic_cast<const Rozoz27Configuration*>(&Config())) _configuration = config;
}

std::int32_t Rozoz27SlotController::GetMaxAvailableMultiplier(std::int64_t freeSpins) const {
    return freeSpins <= 0 ? _configuration->StandardGameMaxMultiplier : _configuration->BonusGameMaxMultiplier;
}

std::shared_ptr<const BaseSlotRoundResult> Rozoz27SlotController::PlayRound(std::int64_t bet, std::int64_t,
                                                                            std::int64_t freeSpins, const SlotGrid*) {
    auto result = _rounds.Acquire(bet);
    (freeSpins == 0 ? SymbolsProvider() : bonusGameSymbolsProvider)->DrawSymbolsInto(result->FirstDraw);
    // The sinks let the checker write its hits straight into the pooled result.
    auto lines = result->LineHitSink();
    HitChecker()->FindLineHits(result->FirstDraw, lines);
    if (freeSpins <= 0) {
        auto scatters = result->ScatterHitSink();
        HitChecker()->FindScatterHits(result->FirstDraw, scatters);
    }
    // Only a paid round resets the multiplier, so free spins carry on from where it ended. With
    // the default caps, a paid round with 6 wilds gives min(1 + 6, 5) = 5, and a first free spin
    // with 3 wilds then gives 8.
    if (freeSpins == 0) _currentMultiplier = 1;
    std::int32_t wilds = 0, freeSpinSymbols = 0;
    for (const auto& reel : result->FirstDraw)
        for (const auto& cell : reel) {
            const SlotSymbol* symbol = cell.Symbol();
            // Cells may hold no symbol and are skipped. The two counts below are separate, so a
            // symbol that is both wild and a free-spin symbol adds to both.
            if (symbol == nullptr) continue;
            wilds += symbol->IsWild() ? 1 : 0;
            freeSpinSymbols += symbol->payoutType == SlotSymbol::KVPayoutType::FREE_SPINS ? 1 : 0;
        }
    // The caps are at most 99, so the sum stays far inside 32 bits before it is capped.
    _currentMultiplier = std::min(_currentMultiplier + wilds, GetMaxAvailableMultiplier(freeSpins));
    result->Multiplier = _currentMultiplier;
    result->AdditionalFreeSpins = freeSpins >= 1 ? freeSpinSymbols : 0;
    (void)result->WonCoins();
    return result;
}

}  // namespace game
