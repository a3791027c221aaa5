// One ZedadodaRodaduzev round: the screen, its ways and scatter hits, and, when the bonus scatter
// landed in a paying count, the whole board game played inside the round. The round pays its ways
// and coin scatters as every round does plus the board game's bet × final multiplier; the CUSTOM
// bonus scatter pays no coins of its own. A sum or product past 64 bits throws std::overflow_error.
// The board game's storage is kept when the result is reused.
#pragma once

#include "slots/engine/RoundResults.h"
#include "slots/machines/ZedadodaRodaduzev/GNBonusGameResult.h"

namespace game {

class ZedadodaRodaduzevSlotRoundResult final : public BaseSlotRoundResult {
public:
    ZedadodaRodaduzevSlotRoundResult() = default;
    void ResetForReuse(std::int64_t bet) {
        BaseSlotRoundResult::ResetForReuse(bet);
        _hasBonusGame = false;
    }

    // None without a board game.
    const GNBonusGameResult* BonusGameResult() const { return _hasBonusGame ? &_bonusGame : nullptr; }
    // The board game to fill, which the round then carries.
    GNBonusGameResult& StartBonusGame() {
        _hasBonusGame = true;
        return _bonusGame;
    }

    bool HasBonusGameResult() const override { return _hasBonusGame; }
    std::int64_t GetWonCoins() const override {
        const std::int64_t base = BaseSlotRoundResult::GetWonCoins();
        return _hasBonusGame ? CheckedAdd(base, _bonusGame.WonCoins()) : base;
    }
    RoundTotals Totals() const override {
        (void)WonCoins();
        return CommonTotals(_hasBonusGame);
    }

private:
    bool _hasBonusGame = false;
    GNBonusGameResult _bonusGame;
};

}  // namespace game
