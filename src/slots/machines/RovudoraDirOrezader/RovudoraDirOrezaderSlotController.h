// RovudoraDirOrezader's round: a screen from the base draw (or the free rounds' draw in a free round;
// the jackpot symbol left out unless the large wild is complete), the sticky wilds put back on it in a
// free round, its line and scatter hits, the shield stage of a base round, the new sticky wilds and
// the multiplier of a free round, and the jackpot when exactly two jackpot symbols land. The jackpot
// value follows the bet: the bet times the jackpot symbol's last payout, divided by 100 first. A
// bought screen holds 3, 4 or 5 bonus symbols (tier 0, 1, 2), each on its own reel. Main thread (or
// one simulator worker).
#pragma once

#include <memory>
#include <string>

#include "platform/services/Random.h"
#include "slots/engine/KVSlotController.h"
#include "slots/machines/RovudoraDirOrezader/RovudoraDirOrezaderBonusGame.h"
#include "slots/machines/RovudoraDirOrezader/RovudoraDirOrezaderRoundResult.h"
#include "ui/animations/TextValueIncrementationAnimation.h"

namespace game {

class RovudoraDirOrezaderSlotController : public KVSlotController {
public:
    // The providers and random must outlive the controller. Throws std::invalid_argument without a
    // provider or the checker, or with another kind of configuration.
    RovudoraDirOrezaderSlotController(Services services, KVSlotSymbolsProvider* bonusGameSymbolsProvider,
                                      KVSlotSymbolsProvider* shieldsSymbolsProvider, platform::Random& random);

    // The jackpot label beside the reels, counting to each bet's jackpot; none in the simulator.
    platform::Ref<TextValueIncrementationAnimation> jackpotValueText;

    const RovudoraDirOrezaderConfiguration& Configuration() const { return *_configuration; }
    const RovudoraDirOrezaderBonusGame& BonusGame() const { return *_bonusGame; }
    KVSlotSymbolsProvider* BonusGameSymbolsProvider() const { return _bonusGameSymbolsProvider; }
    std::int64_t JackpotValue() const { return _jackpotValue; }

    // bet × (the jackpot symbol's last payout / 100), the division first.
    static std::int64_t JackpotValueForBet(const RovudoraDirOrezaderConfiguration& configuration, std::int64_t bet);
    // The label's text of a jackpot value: digits grouped by the game's number notation.
    static std::string BuildJackpotValueText(std::int64_t value);

protected:
    void Initialize() override;
    void OnBetChanged() override;
    std::shared_ptr<const BaseSlotRoundResult> PlayRound(std::int64_t bet, std::int64_t roundCost,
                                                         std::int64_t freeSpins, const SlotGrid* firstDraw) override;
    // Throws std::out_of_range for a tier other than 0, 1 or 2.
    SlotGrid BonusGameSymbolsDraw(BonusGameTier tier) override;

private:
    KVSlotSymbolsProvider* _bonusGameSymbolsProvider;
    KVSlotSymbolsProvider* _shieldsSymbolsProvider;
    platform::Random* _random;
    const RovudoraDirOrezaderConfiguration* _configuration = nullptr;
    std::unique_ptr<RovudoraDirOrezaderBonusGame> _bonusGame;
    std::int64_t _jackpotValue = 0;
    SymbolList _jackpotSkipped;
    SymbolList _nothingSkipped;
    SymbolList _bonusSkipped;
    std::vector<SlotPosition> _candidates;
    RoundResultPool<RovudoraDirOrezaderRoundResult> _rounds;
};

}  // namespace game
