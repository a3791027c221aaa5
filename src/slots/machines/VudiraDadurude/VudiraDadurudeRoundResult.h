// One VudiraDadurude round: pay-line and scatter hits on one drawn screen, how many jackpot symbols the
// paid round had inserted and whether they reached the required count, and the gift bonus game drawn
// when a bonus-game scatter hit. Coins are the base coins plus the bonus game's, in checked 64-bit
// arithmetic. The bonus lives in the result and is refilled in place when the pool hands it out again.
#pragma once

#include <cstdint>
#include <vector>

#include "slots/engine/RoundResults.h"

namespace game {

class VudiraDadurudeRoundResult final : public BaseSlotRoundResult {
public:
    struct BonusGameRound {
        bool JackpotSymbolCollectedInCurrentRound = false;
        std::int32_t SumOfCurrentlyCollectedJackpotSymbols = 0;
        bool IsJackpot = false;
    };
    struct BonusGameResults {
        // One per opened gift, in opening order.
        std::vector<BonusGameRound> BonusGameRounds;
        std::int64_t WonCoins = 0;
    };

    // An empty result for the machine's RoundResultPool.
    VudiraDadurudeRoundResult() = default;
    void ResetForReuse(std::int64_t bet) {
        BaseSlotRoundResult::ResetForReuse(bet);
        NumberOfJackpotSymbolsInDraw = 0;
        IsJackpotHitInNormalGame = false;
        _hasBonus = false;
    }

    std::int32_t NumberOfJackpotSymbolsInDraw = 0;
    bool IsJackpotHitInNormalGame = false;

    // None for a round without the gift bonus.
    const BonusGameResults* BonusGameResult() const { return _hasBonus ? &_bonus : nullptr; }
    bool HasBonusGameResult() const override { return _hasBonus; }
    std::int64_t GetWonCoins() const override {
        const auto base = BaseSlotRoundResult::GetWonCoins();
        return _hasBonus ? CheckedAdd(base, _bonus.WonCoins) : base;
    }

    // For the controller: the bonus to draw into, emptied and marked present.
    BonusGameResults& Bonus() {
        _hasBonus = true;
        _bonus.BonusGameRounds.clear();
        _bonus.WonCoins = 0;
        return _bonus;
    }

private:
    BonusGameResults _bonus;
    bool _hasBonus = false;
};

}  // namespace game
