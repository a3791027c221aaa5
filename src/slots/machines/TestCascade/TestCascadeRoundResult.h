// A round of the test cascade machine: the cascade round with every step's cluster hits gathered as
// the round's line hits, the bonus scatters on the grid the round ended on, and, when they started
// it, the card-flip game drawn in full, which pays the bet times its multiplier.
#pragma once

#include <cstdint>

#include "slots/engine/cascade/FallingSymbolsSlotRoundResult.h"
#include "slots/presentation/cardflip/CardFlipBonusGameConfiguration.h"

namespace game {

class TestCascadeRoundResult final : public FallingSymbolsSlotRoundResult {
public:
    bool HasBonusGameResult() const override { return _hasBonusGame; }
    // The steps' hits, plus the bet times the card game's multiplier.
    std::int64_t GetWonCoins() const override {
        const auto coins = FallingSymbolsSlotRoundResult::GetWonCoins();
        return _hasBonusGame ? CheckedAdd(coins, CheckedMul(Bet(), BonusGame.MultiplierValue)) : coins;
    }
    std::int64_t BonusGameReward() const { return _hasBonusGame ? CheckedMul(Bet(), BonusGame.MultiplierValue) : 0; }

    void ResetForReuse(std::int64_t bet) {
        FallingSymbolsSlotRoundResult::ResetForReuse(bet);
        _hasBonusGame = false;
        BonusGame.DrawnMultiplierValues.clear();
        BonusGame.MultiplierValue = 0;
    }
    // The card game's result, to be filled; the round has a bonus game from now on.
    CardFlipBonusGameResult& StartBonusGame() {
        _hasBonusGame = true;
        return BonusGame;
    }

    CardFlipBonusGameResult BonusGame;

private:
    bool _hasBonusGame = false;
};

}  // namespace game
