// The shared set of reward icons: one picture per reward kind, the sticker-pack icons by pack id, the
// chests by number of components, the loot-box thumbnails by box id with defaults for basic and slot
// boxes. Skin pictures come from the skin catalogue. A configuration set by the scene that holds the
// reward views; an empty picture name means no picture. Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "foundation/rewards/LootBoxType.h"
#include "foundation/rewards/Reward.h"
#include "platform/toolkit/Image.h"

namespace game {

struct LootBoxThumbnail {
    std::int64_t lootBoxId = 0;
    platform::Sprite icon;

    std::int64_t LootBoxId() const { return lootBoxId; }
    const platform::Sprite& Icon() const { return icon; }
};

class RewardTypeIconResources {
public:
    platform::Sprite emptyReward;
    platform::Sprite coins;
    platform::Sprite tokens;
    platform::Sprite singleExpBonus;
    platform::Sprite timeLimitedExpBonus;
    platform::Sprite adCoupon;
    platform::Sprite timeLimitedAdCoupon;
    platform::Sprite reputationPoints;
    platform::Sprite questPassPremium;
    platform::Sprite defaultSkinThumbnail;
    platform::Sprite defaultLootBoxThumbnail;
    platform::Sprite defaultSlotBoxThumbnail;
    platform::Sprite compass;
    platform::Sprite compassPremium;
    std::vector<platform::Sprite> stickersPacksById;
    std::vector<platform::Sprite> chestsByNumberOfRewards;
    std::vector<LootBoxThumbnail> lootBoxesThumbnails;

    const platform::Sprite& DefaultSkinThumbnail() const { return defaultSkinThumbnail; }

    // One component: its icon; none: the empty icon; more: the chest for that many, or the last chest.
    platform::Sprite GetIconForReward(const Reward& reward) const;
    platform::Sprite GetIconForRewardComponent(const RewardComponent& component) const;
    // std::out_of_range for a kind outside the enumeration. A pack id without an icon and an unknown
    // skin give no picture (the pack is logged as an error).
    platform::Sprite GetIconForType(RewardType type, std::optional<std::int64_t> id = std::nullopt,
                                    const std::optional<LootboxRewardMetaData>& metaData = std::nullopt) const;
    platform::Sprite GetLootBoxThumbnail(std::int64_t lootBoxId, LootBoxType type) const;
};

}  // namespace game
