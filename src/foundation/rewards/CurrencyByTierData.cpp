/*
 * Chooses a picture list by reward kind, then a picture by tier.
 */
#include "foundation/rewards/CurrencyByTierData.h"

#include <algorithm>

namespace game {

std::optional<platform::Sprite> CurrencyByTierData::GetCurrencySpriteByTier(RewardType type, std::int32_t tier) const {
    const std::vector<platform::Sprite>* sprites = nullptr;
    switch (type) {
        case RewardType::COINS:
        case RewardType::SCALED_COINS: sprites = &coinsSpritesByTier; break;
        case RewardType::TOKENS: sprites = &tokensSpritesByTier; break;
        default: return std::nullopt;
    }
    // Must precede the clamp: size() - 1 would wrap on an empty list.
    if (sprites->empty() || tier < 0) return std::nullopt;
    // With 3 pictures, tiers 1, 2 and 7 give indices 1, 2 and 2.
    return (*sprites)[std::min<std::size_t>(static_cast<std::size_t>(tier), sprites->size() - 1)];
}

}  // namespace game
