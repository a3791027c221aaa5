// Brumbly's round. A paid round starts the bonus game afresh (no collected wilds, no stage) and draws
// with the base weights; a free-spin round draws with the free spins' weights. Every money symbol of
// the screen gets a drawn value: a variant by weight, then one of its bet multiples by weight, worth
// bet × multiple. In free spins every wild collects all the money symbols of the screen at the money
// multiplier of the stage reached before the round; the wilds count toward the stages up to the
// whole game's maximum, and at the last free spin of a supply a count that reaches a further stage
// moves the game up one stage, whose free spins join the chain and whose multiplier applies from the
// next round. No bonus purchase. Main thread (or one simulator worker).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/services/Random.h"
#include "slots/engine/KVSlotController.h"
#include "slots/machines/Brumbly/BrumblyConfiguration.h"
#include "slots/machines/Brumbly/BrumblyRoundResult.h"

namespace game {

class BrumblySlotController : public KVSlotController {
public:
    // The money values are drawn from random, which must outlive the controller. Throws
    // std::invalid_argument without the free spins' provider, the symbols provider or the checker, or
    // with another kind of configuration.
    BrumblySlotController(Services services, KVSlotSymbolsProvider* bonusGameSymbolsProvider, platform::Random& random);

    KVSlotSymbolsProvider* BonusGameSymbolsProvider() const { return bonusGameSymbolsProvider; }
    const BrumblyConfiguration& Configuration() const { return *_configuration; }
    std::int32_t CollectedWildsDuringWholeBonusGame() const { return _collectedWildsDuringWholeBonusGame; }
    std::int32_t CurrentBonusGameStage() const { return _currentBonusGameStage; }

    MoneySymbol DrawMoneySymbol(std::int64_t bet);
    // Collected wilds / the per-stage step (0 when the step is 0).
    std::int32_t GetBonusGameStageByCollectedWildsCount(std::int32_t count) const;

protected:
    void Initialize() override;
    // roundCost and firstDraw are not used. A win past 64 bits throws std::overflow_error here, before
    // the spin is charged.
    std::shared_ptr<const BaseSlotRoundResult> PlayRound(std::int64_t bet, std::int64_t roundCost,
                                                         std::int64_t freeSpins, const SlotGrid* firstDraw) override;

private:
    KVSlotSymbolsProvider* bonusGameSymbolsProvider;
    platform::Random* _random;
    const BrumblyConfiguration* _configuration = nullptr;
    std::int32_t _collectedWildsDuringWholeBonusGame = 0;
    std::int32_t _currentBonusGameStage = 0;
    RoundResultPool<BrumblyRoundResult> _rounds;
};

}  // namespace game
