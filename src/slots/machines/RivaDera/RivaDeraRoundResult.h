// One RivaDera round: pay-line and scatter hits on one drawn screen (a free-spin round's with its wild
// reels and wild variants applied), the three prizes of the gift pick when the paid round opened it,
// and its own copy of the bonuses in force: coins are the one-time bonus plus the base coins × the
// multiplier, free spins the scatters' plus the gifts' added spins, in checked 64-bit arithmetic. The
// copy is the round's own, so a later round of the spin never changes what this one won. The records
// are refilled in place when the pool hands the result out again.
#pragma once

#include <cstdint>
#include <vector>

#include "slots/engine/RoundResults.h"
#include "slots/machines/RivaDera/RivaDeraConfiguration.h"

namespace game {

class RivaDeraRoundResult final : public BaseSlotRoundResult {
public:
    struct BonusGameResult {
        // The three drawn prizes, in opening order.
        std::vector<const RivaDeraBonusGamePrize*> Prizes;
    };
    struct ActiveBonuses {
        std::int32_t Multiplier = 1;
        std::int64_t OneTimeBonus = 0;
        // Reels counted from 0; a reel drawn twice is listed twice.
        std::vector<std::int32_t> WildReelIndexes;
        std::int32_t AdditionalFreeSpins = 0;
        bool IsWildSnowman = false;
        bool IsWildElf = false;
        bool IsWildSnowflake = false;

        // Back to the bonuses of a fresh record, keeping the list's storage.
        void Reset() {
            Multiplier = 1;
            OneTimeBonus = 0;
            WildReelIndexes.clear();
            AdditionalFreeSpins = 0;
            IsWildSnowman = IsWildElf = IsWildSnowflake = false;
        }
    };

    // An empty result for the machine's RoundResultPool.
    RivaDeraRoundResult() = default;
    void ResetForReuse(std::int64_t bet) {
        BaseSlotRoundResult::ResetForReuse(bet);
        ActiveRoundBonuses.Reset();
        _hasBonus = false;
    }

    ActiveBonuses ActiveRoundBonuses;

    // None for a round without the gift pick.
    const BonusGameResult* BonusGameResults() const { return _hasBonus ? &_bonus : nullptr; }
    bool HasBonusGameResult() const override { return _hasBonus; }
    std::int64_t GetWonCoins() const override {
        return CheckedAdd(ActiveRoundBonuses.OneTimeBonus,
                          CheckedMul(BaseSlotRoundResult::GetWonCoins(), static_cast<std::int64_t>(ActiveRoundBonuses.Multiplier)));
    }
    std::int64_t WonFreeSpins() const override {
        return CheckedAdd(BaseSlotRoundResult::WonFreeSpins(), static_cast<std::int64_t>(ActiveRoundBonuses.AdditionalFreeSpins));
    }

    // For the controller: the pick to draw into, emptied and marked present.
    BonusGameResult& Bonus() {
        _hasBonus = true;
        _bonus.Prizes.clear();
        return _bonus;
    }

private:
    BonusGameResult _bonus;
    bool _hasBonus = false;
};

}  // namespace game
