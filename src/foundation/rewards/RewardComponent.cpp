/*
 * Gives reward components their display rank, their text form and their JSON conversions. The rank
 * comes from the kind, refined for skins, loot boxes and sticker packs by an id the component
 * carries. Both JSON directions call themselves for the nested duplicate, and their member lists
 * must be kept in step.
 */
#include "foundation/rewards/RewardComponent.h"

#include <limits>
#include <string_view>

#include "foundation/json/JsonRecord.h"
#include "platform/services/NumberFormat.h"
#include "foundation/rewards/SkinCatalog.h"

namespace game {

namespace {

// The largest possible rank, so a kind without one sorts after all the others.
constexpr std::int32_t kUnknownOrder = std::numeric_limits<std::int32_t>::max();

// Pack ids rank 3, 2, 1, 4, then the rest; a missing id counts as 0 and takes 110.
std::int32_t StickersPackOrder(std::optional<std::int64_t> packId) {
    switch (packId.value_or(0)) {
        case 3: return 70;
        case 2: return 80;
        case 1: return 90;
        case 4: return 100;
        default: return 110;
    }
}

// Boxes 8 down to 1 take 20 up to 27; the others 29.
std::int32_t LootBoxOrder(std::optional<std::int64_t> boxId) {
    // Box 8 gives 28 - 8 = 20 and box 1 gives 27. The range check comes before the narrowing cast,
    // so a huge id cannot wrap into a valid rank.
    if (boxId && *boxId >= 1 && *boxId <= 8) return static_cast<std::int32_t>(28 - *boxId);
    return 29;
}

std::int32_t SkinOrder(std::int64_t skinId) {
    const auto asset = SkinCatalog::Find(skinId);
    // A skin the catalog does not know ranks after the known types (10 to 13) but still before
    // loot boxes, which start at 20.
    if (!asset) return 19;
    switch (asset->SkinType()) {
        case SkinType::AVATAR: return 10;
        case SkinType::FRAME: return 11;
        case SkinType::BACKGROUND: return 12;
        case SkinType::PLAYER_TITLE: return 13;
    }
    return 19;
}

}  // namespace

// The helpers' results must fit the gaps in this scale: skins 10 to 19, loot boxes 20 to 29,
// sticker packs 70 to 110. A skin's id is in value, while a box's or pack's is in modifier.
std::int32_t RewardComponent::GetRewardTypeOrder() const {
    switch (type) {
        case RewardType::QUEST_PASS_PREMIUM: return 0;
        case RewardType::SKIN: return SkinOrder(value);
        case RewardType::LOOT_BOX: return LootBoxOrder(modifier);
        case RewardType::COMPASS_PREMIUM: return 30;
        case RewardType::COMPASS: return 31;
        case RewardType::COINS: return 40;
        case RewardType::SCALED_COINS: return 50;
        case RewardType::TOKENS: return 60;
        case RewardType::STICKERS_PACK: return StickersPackOrder(modifier);
        case RewardType::TIME_LIMITED_AD_COUPON: return 120;
        case RewardType::AD_COUPON: return 130;
        case RewardType::TIME_LIMITED_EXP_BONUS: return 140;
        case RewardType::SINGLE_EXP_BONUS: return 150;
        case RewardType::QUEST_PASS_RP: return 160;
    }
    return kUnknownOrder;
}

// A kind without a name is written as its number. Without a modifier the text still ends in a
// comma and a space.
std::string RewardComponent::ToString() const {
    const auto name = EnumToName(type);
    const std::string kind = name ? std::string(*name) : platform::FormatNumber(static_cast<std::int64_t>(type));
    return kind + ": " + platform::FormatNumber(value) + ", " + (modifier ? platform::FormatNumber(*modifier) : "");
}

// By hand rather than JSON_RECORD: `duplicate` is a component itself, held through a pointer.
void to_json(Json& json, const RewardComponent& value) {
    // 7 is the number of members appended below; change both together.
    detail::BeginObject(json, 7);
    WriteJson(detail::AppendMember(json, "type"), value.type);
    WriteJson(detail::AppendMember(json, "value"), value.value);
    WriteJson(detail::AppendMember(json, "modifier"), value.modifier);
    WriteJson(detail::AppendMember(json, "valueDesc"), value.valueDesc);
    WriteJson(detail::AppendMember(json, "modifierDesc"), value.modifierDesc);
    WriteJson(detail::AppendMember(json, "metaData"), value.metaData);
    // The key is written even when there is no duplicate.
    auto& duplicate = detail::AppendMember(json, "duplicate");
    if (value.duplicate) to_json(duplicate, *value.duplicate);
}

void from_json(const Json& json, RewardComponent& value) {
    // A name's position here is the index the switch below receives, so reordering one means
    // reordering the other; "duplicate", at 6, takes the default branch.
    static constexpr std::string_view names[] = {"type",         "value",    "modifier", "valueDesc",
                                                 "modifierDesc", "metaData", "duplicate"};
    ReadRecord(json, "RewardComponent", names, [&value](std::size_t index, const Json& item) {
        switch (index) {
            case 0: ReadJson(item, value.type); break;
            case 1: ReadJson(item, value.value); break;
            case 2: ReadJson(item, value.modifier); break;
            case 3: ReadJson(item, value.valueDesc); break;
            case 4: ReadJson(item, value.modifierDesc); break;
            case 5: ReadJson(item, value.metaData); break;
            default:
                if (item.is_null()) {
                    // Clears a duplicate left from an earlier read into the same record.
                    value.duplicate.reset();
                } else {
                    // Filled before it is attached, so a nested read that throws leaves the old
                    // duplicate in place.
                    auto duplicate = std::make_shared<RewardComponent>();
                    from_json(item, *duplicate);
                    value.duplicate = std::move(duplicate);
                }
                break;
        }
    });
}

}  // namespace game
