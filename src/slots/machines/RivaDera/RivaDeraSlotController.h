// RivaDera's round. The paid round draws from the base weights; a free-spin scatter hit opens the gift
// pick: three prizes drawn from distinct targets of the prize table's running weights, whose wild
// variants, wild reels, multiplier (the first multiplier prize sets it, later ones add) and one-time
// bonus (value × bet) are kept for the free spins of this spin, while their added free spins are won
// by the paid round itself, which pays at × 1. A free-spin round draws from the free-spin weights,
// turns its wild reels all wild and, on the other reels, the chosen kinds into their wild variants,
// then finds its hits and pays its base coins × the multiplier, the first one the one-time bonus on
// top. A free-spin scatter in a free spin wins its spins but opens no gift pick. Every round's result
// keeps its own copy of the bonuses. The round's coins and free spins are computed before it is handed
// on, so a result too large for 64 bits fails the spin before anything is charged. Main thread (or
// one simulator worker).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/services/Random.h"
#include "slots/engine/KVSlotController.h"
#include "slots/machines/RivaDera/RivaDeraConfiguration.h"
#include "slots/machines/RivaDera/RivaDeraRoundResult.h"

namespace game {

class RivaDeraSlotController final : public KVSlotController {
public:
    using ActiveBonuses = RivaDeraRoundResult::ActiveBonuses;

    // Throws std::invalid_argument without the symbols providers, the checker or a RivaDeraConfiguration.
    RivaDeraSlotController(Services services, KVSlotSymbolsProvider* bonusGameSymbolsProvider, platform::Random& random);

    KVSlotSymbolsProvider* BonusGameSymbolsProvider() const { return bonusGameSymbolsProvider; }
    const RivaDeraConfiguration& Configuration() const { return *_rivaDeraConfiguration; }
    const ActiveBonuses& CurrentBonuses() const { return _activeBonuses; }

    // Three prizes of the table, into bonus.
    void CreateBonusGameResult(RivaDeraRoundResult::BonusGameResult& bonus);
    // The wild reels and wild variants of the bonuses in force, on the grid.
    void ReplaceDrawnSymbolsWithWildSymbols(SlotGrid& grid) const;

    // roundCost and firstDraw are not used: the machine sells no bonus games.
    std::shared_ptr<const BaseSlotRoundResult> PlayRound(std::int64_t bet, std::int64_t roundCost,
                                                         std::int64_t freeSpins, const SlotGrid* firstDraw) override;

protected:
    void Initialize() override;
    void ResetPersistentEffects() override;

private:
    std::shared_ptr<const BaseSlotRoundResult> PlayStandardRound(std::int64_t bet);
    std::shared_ptr<const BaseSlotRoundResult> PlayFreeSpinRound(std::int64_t bet);

    KVSlotSymbolsProvider* bonusGameSymbolsProvider;
    platform::Random* _random;
    const RivaDeraConfiguration* _rivaDeraConfiguration = nullptr;
    ActiveBonuses _activeBonuses;
    bool _oneTimeBonusSpent = false;
    std::string _elfWildName;
    std::string _snowmanWildName;
    std::string _snowflakeWildName;
    std::vector<std::int64_t> _runningWeights;
    std::int64_t _targets[3] = {0, 0, 0};
    RoundResultPool<RivaDeraRoundResult> _rounds;
};

}  // namespace game
