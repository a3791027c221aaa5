// The kinds of reward component, on the wire by member name. 8 is not a kind; a value outside the
// list cannot be multiplied or shown, and sorts after every kind (RewardsExtensions).
#pragma once

#include <cstdint>

#include "foundation/json/JsonEnum.h"

namespace game {

enum class RewardType : std::int32_t {
    COINS = 0,
    TOKENS = 1,
    // A coin amount shown as its token equivalent, with the coin pictures.
    SCALED_COINS = 2,
    // Experience bonus in percent.
    SINGLE_EXP_BONUS = 3,
    // value: minutes; modifier: the experience multiplier.
    TIME_LIMITED_EXP_BONUS = 4,
    AD_COUPON = 5,
    // value: hours.
    TIME_LIMITED_AD_COUPON = 6,
    // value: packs; modifier: the sticker pack id.
    STICKERS_PACK = 7,
    QUEST_PASS_RP = 9,
    QUEST_PASS_PREMIUM = 10,
    // value: the skin id.
    SKIN = 11,
    // value: boxes; modifier: the loot box id; metaData: the box's kind.
    LOOT_BOX = 12,
    COMPASS = 13,
    COMPASS_PREMIUM = 14,
};
JSON_ENUM(RewardType, COINS, TOKENS, SCALED_COINS, SINGLE_EXP_BONUS, TIME_LIMITED_EXP_BONUS, AD_COUPON,
          TIME_LIMITED_AD_COUPON, STICKERS_PACK, QUEST_PASS_RP, QUEST_PASS_PREMIUM, SKIN, LOOT_BOX, COMPASS,
          COMPASS_PREMIUM)

}  // namespace game
