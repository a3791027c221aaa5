/*
 * Maps the skin records to JSON and gives the catalogue record its copying, hashing and rarity
 * colour. Hashes are built by folding members one after another into a seed, and they use the same
 * members as the equality operators, so equal records hash alike.
 */
#include "server/skins/SkinModel.h"

#include <functional>
#include <stdexcept>

#include "foundation/json/JsonRecord.h"

namespace game {

JSON_RECORD(SkinRequirements, minLevel, startTime, endTime, clubMember)
JSON_RECORD(SkinsUserSkinResponse, id, name, obtainingType, skinType, rarity, requirements, available)
JSON_RECORD(SkinsUserAvatarSkinResponse, userSkin, avatarUrl, authProvider)
JSON_RECORD(SkinsUserSkinStateResponse, avatars, frames, backgrounds, playerTitles)
JSON_RECORD(UserDressedSkins, avatarUrl, avatarId, frameId, backgroundId, playerTitleId)
JSON_RECORD(SkinsSetUserAvatarRequest, id, authProviderAvatar)
JSON_RECORD(SkinsSetUserSkinRequest, skinId)
JSON_RECORD(SkinResponse, id, name, rarity, skinType, obtainingType, isPublic, requirements)

namespace {

template <class T>
void Combine(std::size_t& seed, const T& value) {
    // The old seed enters the mix, so the order of calls matters. std::hash differs between
    // library implementations, so results suit in-memory use, not storage.
    seed ^= std::hash<T>{}(value) + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
}

template <class T>
void CombineOptional(std::size_t& seed, const std::optional<T>& value) {
    // Presence is folded in first, so an absent minLevel (false) and a present 0 (true, then 0)
    // feed different input.
    Combine(seed, value.has_value());
    if (value) Combine(seed, *value);
}

DateTime FromMillis(const std::optional<std::int64_t>& millis) {
    // A present 0 gives 1970-01-01, which stays distinct from the default date-time of an absent
    // value.
    return millis ? DateTime::FromUnixMilliseconds(*millis) : DateTime{};
}

}  // namespace

namespace data {

// A different type from the SkinRequirements listed above, despite the name: this one also carries
// isCyclical.
JSON_RECORD(SkinRequirements, minLevel, startTime, endTime, clubMember, isCyclical)

DateTime SkinRequirements::StartTime() const { return FromMillis(startTime); }
void SkinRequirements::SetStartTime(const DateTime& utc) { if (startTime) startTime = utc.ToUnixMilliseconds(); }
DateTime SkinRequirements::EndTime() const { return FromMillis(endTime); }
void SkinRequirements::SetEndTime(const DateTime& utc) { if (endTime) endTime = utc.ToUnixMilliseconds(); }

std::size_t SkinRequirements::Hash() const {
    std::size_t seed = 0;
    CombineOptional(seed, minLevel);
    CombineOptional(seed, startTime);
    CombineOptional(seed, endTime);
    CombineOptional(seed, clubMember);
    return seed;
}

}  // namespace data

SkinResponse SkinResponse::Copy() const {
    SkinResponse copy = *this;
    // Rebuilding drops isCyclical, so a cyclical skin's copy is not cyclical, yet it still
    // compares equal to its source.
    copy.requirements = data::SkinRequirements(requirements.minLevel, requirements.startTime, requirements.endTime,
                                               requirements.clubMember);
    return copy;
}

platform::Color SkinResponse::GetRarityColor() const {
    switch (rarity) {
        case SkinRarity::COMMON: return {1.0f, 1.0f, 1.0f, 1.0f};
        case SkinRarity::RARE: return {0.63f, 0.73f, 1.0f, 1.0f};
        case SkinRarity::EPIC: return {0.92f, 0.46f, 1.0f, 1.0f};
        case SkinRarity::LEGENDARY: return {1.0f, 0.75f, 0.4f, 1.0f};
    }
    // Reached only when the enum holds a value with no case above, such as one cast from the
    // integer 4.
    throw std::out_of_range("rarity");
}

std::size_t SkinResponse::Hash() const {
    std::size_t seed = 0;
    Combine(seed, id);
    Combine(seed, name);
    Combine(seed, static_cast<int>(rarity));
    Combine(seed, static_cast<int>(skinType));
    Combine(seed, static_cast<int>(obtainingType));
    Combine(seed, isPublic);
    Combine(seed, requirements.Hash());
    return seed;
}

}  // namespace game
