/*
 * Plays RevoZuri's rounds: draws a screen, keeps wilds in place during free spins, gives wilds
 * their multipliers and finds the hits. The sticky grid and the multiplier table, keyed by
 * instance serial, live on between calls to PlayRound and so carry a run of free spins.
 * ResetPersistentEffects empties both.
 */
#include "slots/machines/RevoZuri/RevoZuriSlotController.h"

#include <stdexcept>

#include "slots/machines/common/StickyWildsGrid.h"

#include "foundation/random/WeightedRandom.h"

namespace game {

// Both the free-spin provider and the random source are kept as plain pointers and must outlive
// the controller. The required services are checked before Initialize uses the configuration.
RevoZuriSlotController::RevoZuriSlotController(Services services, KVSlotSymbolsProvider* freeSpinsSymbolsProvider_,
                                               platform::Random& random)
    : KVSlotController(services), freeSpinsSymbolsProvider(freeSpinsSymbolsProvider_), _random(&random) {
    if (SymbolsProvider() == nullptr || freeSpinsSymbolsProvider == nullptr || HitChecker() == nullptr)
        throw std::invalid_argument(
            "the RevoZuri machine needs its base and free-spin symbols providers and its hit checker");
    Initialize();
}

// The typed pointer refers to the configuration that the base class returns, not to a copy. The
// sticky grid is sized to its reels.
void RevoZuriSlotController::Initialize() {
    _configuration = dynamic_cast<const RevoZuriConfiguration*>(&Config());
    if (_configuration == nullptr) throw std::invalid_argument("the RevoZuri machine needs a RevoZuriConfiguration");
    ResetStickyWilds(_currentStickySymbols, Config().ReelsSizes());
}

void RevoZuriSlotController::ResetPersistentEffects() {
    KVSlotController::ResetPersistentEffects();
    ResetStickyWilds(_currentStickySymbols, Config().ReelsSizes());
    _wildMultipliersBySymbolInstance.clear();
}

void RevoZuriSlotController::UpdateWildMultipliersMatrix(const SlotGrid& grid, bool duringFreeSpins) {
    const auto& table = duringFreeSpins ? _configuration->BonusGameWildMultipliers()
                                        : _configuration->NormalGameWildMultipliers();
    for (const auto& reel : grid)
        for (const auto& instance : reel) {
            if (instance.Symbol() == nullptr || !instance.Symbol()->IsWild()) continue;
            bool known = false;
            for (const auto& entry : _wildMultipliersBySymbolInstance) known = known || entry.first == instance.Serial();
            // A wild keeps its first draw: one that got x3 stays x3 while it sticks. Random
            // numbers are used for new wilds alone, in reel order, so changing the loop order
            // changes seeded results.
            if (known) continue;
            const auto& drawn = WeightedRandom::Draw(table, &RevoZuriConfiguration::RevoZuriWildMultiplier::Weight, *_random);
            _wildMultipliersBySymbolInstance.emplace_back(instance.Serial(), drawn.Multiplier());
        }
}

std::shared_ptr<const BaseSlotRoundResult> RevoZuriSlotController::PlayRound(std::int64_t bet, std::int64_t,
                                                                             std::int64_t freeSpins, const SlotGrid*) {
    const bool freeSpin = freeSpins >= 1;
    auto result = _rounds.Acquire(bet);
    (freeSpin ? *freeSpinsSymbolsProvider : *SymbolsProvider()).DrawSymbolsInto(result->FirstDraw);
    if (freeSpin) {
        // Sticky wilds go onto the screen before multipliers and hits are worked out, so both see
        // the final symbols.
        StickNewWilds(_currentStickySymbols, result->FirstDraw);
        ApplyStickyWilds(_currentStickySymbols, result->FirstDraw);
    }
    UpdateWildMultipliersMatrix(result->FirstDraw, freeSpin);
    FindHits(*result);
    // Copied, because the controller's table keeps growing during free spins.
    result->WildMultipliersBySymbolInstance = _wildMultipliersBySymbolInstance;
    // A paid round's multipliers end with it; after a free spin they stay for the next one.
    if (freeSpins == 0) _wildMultipliersBySymbolInstance.clear();
    return result;
}

}  // namespace game
