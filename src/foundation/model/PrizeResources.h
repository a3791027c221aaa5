// The prize of the last level reached (coins and tokens) and the rows it gives the level-up effect:
// coins first, in engineering notation to four significant digits, then tokens as a plain number;
// only positive amounts get a row. Features copy it from the level-up member of their answers.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/json/JsonFwd.h"
#include "platform/toolkit/Image.h"

namespace game {

enum class LevelUpRewardType { COINS = 0, TOKENS = 1, MAX_BET = 2, SLOT = 3 };
JSON_ENUM(LevelUpRewardType, COINS, TOKENS, MAX_BET, SLOT)

// One row of the level-up effect.
struct LevelUpReward {
    LevelUpReward(LevelUpRewardType rewardType, std::string quantity)
        : RewardType(rewardType), Quantity(std::move(quantity)) {}
    LevelUpReward(LevelUpRewardType rewardType, std::string quantity, platform::Sprite icon)
        : RewardType(rewardType), Quantity(std::move(quantity)), Icon(std::move(icon)) {}

    LevelUpRewardType RewardType;
    std::string Quantity;
    std::optional<platform::Sprite> Icon;

    friend bool operator==(const LevelUpReward&, const LevelUpReward&) = default;
};

struct PrizeResources {
    std::int64_t coins = 0;
    std::int64_t tokens = 0;

    std::vector<LevelUpReward> GetRewardsList() const;

    friend bool operator==(const PrizeResources&, const PrizeResources&) = default;
};
JSON_DECLARE(PrizeResources);

}  // namespace game
