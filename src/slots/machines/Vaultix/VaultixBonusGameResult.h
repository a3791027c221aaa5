// A Vaultix bonus game as the round drew it: the tier and what each of its cases holds, the coin
// multiplier (in bets), the free spins (0 below TIER_2) and the free-spin multiplier (1 below
// TIER_3). A plain value, read-only once made.
#pragma once

#include <cstdint>

#include "slots/engine/SlotConfig.h"

namespace game {

class VaultixBonusGameResult {
public:
    VaultixBonusGameResult(::game::BonusGameTier tier, std::int64_t multiplierReward, std::int64_t freeSpinsReward,
                           std::int32_t freeSpinsMultiplier)
        : _tier(tier), _multiplierReward(multiplierReward), _freeSpinsReward(freeSpinsReward),
          _freeSpinsMultiplier(freeSpinsMultiplier) {}

    ::game::BonusGameTier BonusGameTier() const { return _tier; }
    std::int64_t MultiplierReward() const { return _multiplierReward; }
    std::int64_t FreeSpinsReward() const { return _freeSpinsReward; }
    std::int32_t FreeSpinsMultiplier() const { return _freeSpinsMultiplier; }

private:
    ::game::BonusGameTier _tier;
    std::int64_t _multiplierReward;
    std::int64_t _freeSpinsReward;
    std::int32_t _freeSpinsMultiplier;
};

}  // namespace game
