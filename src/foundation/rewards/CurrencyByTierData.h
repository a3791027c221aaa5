// The coin and token pictures that grow with a store product's tier (0 first), set in the editor.
// Tiers beyond the last picture keep the last one; a kind without a currency picture, an empty list
// or a negative tier gives none.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/toolkit/Image.h"
#include "foundation/rewards/RewardType.h"

namespace game {

struct CurrencyByTierData {
    std::vector<platform::Sprite> tokensSpritesByTier;
    std::vector<platform::Sprite> coinsSpritesByTier;

    // Coins and scaled coins take the coin pictures, tokens the token pictures.
    std::optional<platform::Sprite> GetCurrencySpriteByTier(RewardType type, std::int32_t tier) const;
};

}  // namespace game
