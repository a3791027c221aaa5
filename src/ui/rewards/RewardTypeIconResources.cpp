/*
 * Chooses a sprite by narrowing the question step by step: a whole reward becomes one component, a
 * component becomes a kind plus an optional id, and kind and id select a field, a list entry or a
 * catalogue thumbnail. The methods are const and just read the configured set. Gaps in the
 * configuration mostly end in an empty sprite or a default, while an unlisted kind throws.
 */
#include "ui/rewards/RewardTypeIconResources.h"

#include <stdexcept>
#include <string>

#include "foundation/rewards/SkinCatalog.h"
#include "platform/services/Log.h"

namespace game {

platform::Sprite RewardTypeIconResources::GetIconForReward(const Reward& reward) const {
    const auto count = reward.components.size();
    if (count == 1) return GetIconForRewardComponent(reward.components.front());
    if (count == 0) return emptyReward;
    // Guards the back() call below, which needs at least one entry.
    if (chestsByNumberOfRewards.empty()) {
        platform::Log::Error("No chest icon for a reward of " + std::to_string(count) + " components");
        return {};
    }
    // The list is indexed by the component count itself, so entries 0 and 1 are placeholders. With
    // seven entries (0 to 6), three components take entry 3 and nine take the last, entry 6.
    return count < chestsByNumberOfRewards.size() ? chestsByNumberOfRewards[count] : chestsByNumberOfRewards.back();
}

// The id sits in a different field for each kind: loot boxes and sticker packs carry it in
// modifier, skins in value. A new kind with an id needs its own case, since the default passes
// none.
platform::Sprite RewardTypeIconResources::GetIconForRewardComponent(const RewardComponent& component) const {
    switch (component.type) {
        case RewardType::LOOT_BOX:
            return GetIconForType(component.type, component.modifier, LootboxRewardMetaData::Read(component.metaData));
        case RewardType::SKIN: return GetIconForType(component.type, component.value);
        case RewardType::STICKERS_PACK: return GetIconForType(component.type, component.modifier);
        default: return GetIconForType(component.type);
    }
}

platform::Sprite RewardTypeIconResources::GetIconForType(RewardType type, std::optional<std::int64_t> id,
                                                         const std::optional<LootboxRewardMetaData>& metaData) const {
    switch (type) {
        case RewardType::COINS:
        case RewardType::SCALED_COINS: return coins;
        case RewardType::TOKENS: return tokens;
        case RewardType::SINGLE_EXP_BONUS: return singleExpBonus;
        case RewardType::TIME_LIMITED_EXP_BONUS: return timeLimitedExpBonus;
        case RewardType::AD_COUPON: return adCoupon;
        case RewardType::TIME_LIMITED_AD_COUPON: return timeLimitedAdCoupon;
        case RewardType::QUEST_PASS_RP: return reputationPoints;
        case RewardType::QUEST_PASS_PREMIUM: return questPassPremium;
        case RewardType::COMPASS: return compass;
        case RewardType::COMPASS_PREMIUM: return compassPremium;
        case RewardType::STICKERS_PACK: {
            // A missing pack id counts as pack 0. The range test runs on the signed value, before
            // the cast to size_t could turn a negative id into a huge index.
            const std::int64_t pack = id.value_or(0);
            if (pack < 0 || pack >= static_cast<std::int64_t>(stickersPacksById.size())) {
                platform::Log::Error("No icon for the sticker pack " + std::to_string(pack));
                return {};
            }
            return stickersPacksById[static_cast<std::size_t>(pack)];
        }
        case RewardType::SKIN: {
            if (!id) return {};
            const auto skin = SkinCatalog::Find(*id);
            return skin ? skin->Thumbnail() : platform::Sprite{};
        }
        case RewardType::LOOT_BOX:
            // Without metadata, or without a box type in it, the box counts as basic; that matters
            // just when no thumbnail is listed for its id.
            return GetLootBoxThumbnail(id.value_or(0),
                                       metaData && metaData->lootBoxType ? *metaData->lootBoxType : LootBoxType::BASIC_BOX);
    }
    throw std::out_of_range("type: " + std::to_string(static_cast<int>(type)));
}

// An exact id match comes first, whatever the type; the type chooses merely between the two
// defaults.
platform::Sprite RewardTypeIconResources::GetLootBoxThumbnail(std::int64_t lootBoxId, LootBoxType type) const {
    for (const auto& thumbnail : lootBoxesThumbnails)
        if (thumbnail.lootBoxId == lootBoxId) return thumbnail.icon;
    return type == LootBoxType::SLOT_BOX ? defaultSlotBoxThumbnail : defaultLootBoxThumbnail;
}

}  // namespace game
