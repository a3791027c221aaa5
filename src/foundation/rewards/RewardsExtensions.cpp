/*
 * Turns reward components into the text a player reads and into the keys that sort them.
 * GetComponentText picks a format by kind; a skin goes on to GetSkinComponentText, and a title
 * from there to GetTitleSkinName. The skin texts and both sort keys look skins up through
 * SkinCatalog::Find, so an id it cannot resolve gets a numbered text and zero keys. No state is
 * kept here: catalogue and player are read on each call.
 */
#include "foundation/rewards/RewardsExtensions.h"

#include <chrono>

#include "foundation/GameData.h"
#include "foundation/format/EngineeringNotation.h"
#include "foundation/i18n/I18n.h"
#include "foundation/time/TimeSpanExtensions.h"
#include "platform/Diagnostics.h"
#include "platform/services/NumberFormat.h"
#include "foundation/rewards/detail/CheckedMath.h"

namespace game {

namespace {

// The largest 32-bit value, which puts an item without a component behind the others. Both skin
// keys return it, so two such items tie.
constexpr std::int32_t kNoComponent = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t kMillisPerMinute = 60 * 1000;
constexpr std::int64_t kMillisPerHour = 60 * kMillisPerMinute;

[[noreturn]] void ThrowUnknownType(RewardType rewardType) {
    throw std::out_of_range("Unknown reward type " + std::to_string(static_cast<std::int32_t>(rewardType)) +
                            " (Parameter 'rewardType')");
}

std::string Plain(std::int64_t value) { return platform::FormatNumber(value); }

// Converts to milliseconds with an overflow check before chrono sees the number: 90 minutes give
// 90 x 60000 = 5400000. The lambda builds its text only when the product does not fit.
std::string Duration(std::int64_t amount, std::int64_t unitMillis, const char* unit) {
    const std::int64_t millis = detail::CheckedMultiply(amount, unitMillis, [unit] { return std::string("A reward duration in ") + unit; });
    return TimeSpanExtensions::SimpleTimeFormatString(std::chrono::milliseconds(millis));
}

std::string KindName(SkinType type) {
    const auto name = EnumToName(type);
    return name ? std::string(*name) : Plain(static_cast<std::int64_t>(type));
}

// None without a user or a profile; GetTitleSkinName then takes the male key.
std::optional<bool> SignedInPlayerGender() {
    const auto& user = GameData::User();
    if (!user || !user->profile) return std::nullopt;
    return user->profile->gender;
}

}  // namespace

bool RewardsExtensions::CanBeMultiplied(RewardType rewardType) {
    switch (rewardType) {
        case RewardType::QUEST_PASS_PREMIUM:
        case RewardType::SKIN:
            return false;
        case RewardType::COINS:
        case RewardType::TOKENS:
        case RewardType::SCALED_COINS:
        case RewardType::SINGLE_EXP_BONUS:
        case RewardType::TIME_LIMITED_EXP_BONUS:
        case RewardType::AD_COUPON:
        case RewardType::TIME_LIMITED_AD_COUPON:
        case RewardType::STICKERS_PACK:
        case RewardType::QUEST_PASS_RP:
        case RewardType::LOOT_BOX:
        case RewardType::COMPASS:
        case RewardType::COMPASS_PREMIUM:
            return true;
    }
    // Reached only by a number that is no enumerator, such as 8. The switch has no default, so a
    // new kind throws here until it joins one of the two groups.
    ThrowUnknownType(rewardType);
}

std::string RewardsExtensions::GetComponentText(const RewardComponent& component) {
    const std::int64_t value = component.value;
    switch (component.type) {
        case RewardType::COINS: return ToEngineeringNotation(value);
        case RewardType::TOKENS: return platform::FormatNumber(value, "#,##0");
        case RewardType::SCALED_COINS: return Plain(value) + " TOKENS EQUIVALENT";
        case RewardType::SINGLE_EXP_BONUS: return Plain(value) + "%";
        // Modifier 2 and value 90 give "x2 (", the text for 90 minutes and ")"; a missing modifier
        // is printed as -1.
        case RewardType::TIME_LIMITED_EXP_BONUS:
            KV_GCC12_RESTRICT_BEGIN
            return "x" + Plain(component.modifier.value_or(-1)) + " (" + Duration(value, kMillisPerMinute, "minutes") + ")";
            KV_GCC12_RESTRICT_END
        case RewardType::TIME_LIMITED_AD_COUPON: return Duration(value, kMillisPerHour, "hours");
        case RewardType::QUEST_PASS_RP: return Plain(value) + " RP";
        case RewardType::QUEST_PASS_PREMIUM: return "QUEST PASS PREMIUM";
        case RewardType::SKIN: return GetSkinComponentText(value, SignedInPlayerGender());
        case RewardType::AD_COUPON:
        case RewardType::STICKERS_PACK:
        case RewardType::LOOT_BOX:
        case RewardType::COMPASS:
        case RewardType::COMPASS_PREMIUM:
            return Plain(value);
    }
    ThrowUnknownType(component.type);
}

std::string RewardsExtensions::GetSkinComponentText(std::int64_t skinId, std::optional<bool> gender) {
    // This local keeps the asset alive while GetTitleSkinName works on a reference to it. Ids
    // beyond 32 bits also come back empty and get the numbered text.
    const auto asset = SkinCatalog::Find(skinId);
    if (!asset) return "SKIN #" + platform::FormatNumber(skinId, "000");
    if (asset->SkinType() == SkinType::PLAYER_TITLE) return GetTitleSkinName(*asset, skinId, gender);
    return I18n::Get(KindName(asset->SkinType()));
}

std::string RewardsExtensions::GetTitleSkinName(const SkinAssetData& asset, std::int64_t skinId,
                                                std::optional<bool> gender) {
    // An empty gender does not equal false, so it takes the male key; testing !gender instead
    // would send it to the female one.
    if (const auto* title = dynamic_cast<const TitleSkinAssetData*>(&asset))
        return I18n::Get(gender == false ? title->i18nKeyFemale : title->i18nKeyMale);
    return I18n::Get(KindName(asset.SkinType()) + " #" + Plain(skinId));
}

std::int32_t RewardsExtensions::SkinOrderKey(const RewardComponent* component) {
    if (!component) return kNoComponent;
    // Other kinds share 0, so this key leaves their order among themselves undecided.
    if (component->type != RewardType::SKIN) return 0;
    const auto asset = SkinCatalog::Find(component->value);
    return asset ? asset->order : 0;
}

// Separates skins of equal order by the asset's id: with order 5 for both, id 12 comes before id
// 40.
std::int32_t RewardsExtensions::SkinIdKey(const RewardComponent* component) {
    if (!component) return kNoComponent;
    if (component->type != RewardType::SKIN) return 0;
    const auto asset = SkinCatalog::Find(component->value);
    return asset ? asset->id : 0;
}

}  // namespace game
