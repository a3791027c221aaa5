// One RovudoraDirOrezader round: the screen (with the sticky wilds in place in a free round), its line
// and scatter hits, the shield stage it opened (base rounds only), the wilds that became sticky in it
// (free rounds only), whether exactly two jackpot symbols made it a jackpot, the jackpot value of the
// bet, the stage's added free spins and the free rounds' multiplier after it. A jackpot round pays its
// base win as it is; any other round pays it times the multiplier (1 in base rounds). Free spins won
// are the scatters' plus the shields'. Checked arithmetic; the lists keep their storage when reused.
#pragma once

#include <vector>

#include "slots/engine/RoundResults.h"
#include "slots/machines/RovudoraDirOrezader/RovudoraDirOrezaderBonusGame.h"

namespace game {

class RovudoraDirOrezaderRoundResult final : public BaseSlotRoundResult {
public:
    // Room for every wild a free round can stick (the three middle reels) and for a stage's reels and
    // shields, so that a pooled result allocates them once, when it is made.
    RovudoraDirOrezaderRoundResult() {
        constexpr auto cells = static_cast<std::size_t>(RovudoraDirOrezaderConfiguration::Reels * RovudoraDirOrezaderConfiguration::Rows);
        StickyWildsPositions.reserve(3 * RovudoraDirOrezaderConfiguration::Rows);
        _bonusGame.ShieldsPartLockedReels.reserve(RovudoraDirOrezaderConfiguration::Reels);
        _bonusGame.ShieldsPartPremiumReels.reserve(RovudoraDirOrezaderConfiguration::Reels);
        _bonusGame.FreeSpinsShieldResults.reserve(cells);
    }
    void ResetForReuse(std::int64_t bet) {
        BaseSlotRoundResult::ResetForReuse(bet);
        _hasBonusGame = false;
        StickyWildsPositions.clear();
        IsJackpot = false;
        JackpotValue = 0;
        BonusFreeSpins = 0;
        RoundMultiplier = 1;
    }

    // None without a shield stage.
    const RovudoraDirOrezaderBonusGameResult* BonusGameResult() const { return _hasBonusGame ? &_bonusGame : nullptr; }
    RovudoraDirOrezaderBonusGameResult& MutableBonusGame() { return _bonusGame; }
    void SetHasBonusGame(bool has) { _hasBonusGame = has; }

    std::vector<SlotPosition> StickyWildsPositions;
    bool IsJackpot = false;
    std::int64_t JackpotValue = 0;
    std::int64_t BonusFreeSpins = 0;
    std::int32_t RoundMultiplier = 1;

    bool HasBonusGameResult() const override { return _hasBonusGame; }
    std::int64_t GetWonCoins() const override {
        const std::int64_t base = BaseSlotRoundResult::GetWonCoins();
        return IsJackpot ? base : CheckedMul(base, RoundMultiplier);
    }
    std::int64_t WonFreeSpins() const override { return CheckedAdd(BaseSlotRoundResult::WonFreeSpins(), BonusFreeSpins); }

private:
    bool _hasBonusGame = false;
    RovudoraDirOrezaderBonusGameResult _bonusGame;
};

}  // namespace game
