// The skin records of the wire: the signed-in player's skins with their requirements, the skins another
// player wears, the bodies that save a choice, and the catalogue record of one skin. One id space
// covers the four kinds; among worn ids 0 is the kind's default and the avatar id -1 the login
// account's picture, given by its address. Plain values, read and written with the app-wide settings.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/DateTime.h"
#include "foundation/json/JsonEnum.h"
#include "foundation/json/JsonFwd.h"
#include "foundation/rewards/SkinCatalog.h"
#include "platform/toolkit/Geometry.h"
#include "server/rest/AuthWS.h"

namespace game {

enum class SkinRarity { COMMON = 0, RARE = 1, EPIC = 2, LEGENDARY = 3 };
JSON_ENUM(SkinRarity, COMMON, RARE, EPIC, LEGENDARY)

// How a skin of the player's skin state is obtained: NORMAL an ordinary skin, OBTAINABLE a reward.
enum class SkinObtainingType { NORMAL = 0, OBTAINABLE = 1 };
JSON_ENUM(SkinObtainingType, NORMAL, OBTAINABLE)

// The same two members, as the catalogue record names them.
enum class ObtainingType { NORMAL = 0, OBTAINABLE = 1 };
JSON_ENUM(ObtainingType, NORMAL, OBTAINABLE)

// What locks a skin of the player's state; an absent member is no requirement. Times in milliseconds
// since 1970-01-01 UTC.
struct SkinRequirements {
    std::optional<std::int64_t> minLevel;
    std::optional<std::int64_t> startTime;
    std::optional<std::int64_t> endTime;
    std::optional<bool> clubMember;
    friend bool operator==(const SkinRequirements&, const SkinRequirements&) = default;
};
JSON_DECLARE(SkinRequirements);

struct SkinsUserSkinResponse {
    // Absent only for the account picture in the avatar list.
    std::optional<std::int32_t> id;
    std::string name;
    std::optional<SkinObtainingType> obtainingType;
    std::optional<SkinType> skinType;
    std::optional<SkinRarity> rarity;
    SkinRequirements requirements;
    bool available = false;
};
JSON_DECLARE(SkinsUserSkinResponse);

struct SkinsUserAvatarSkinResponse {
    SkinsUserSkinResponse userSkin;
    // The account picture of a sign-in provider; empty for built-in avatars.
    std::string avatarUrl;
    std::optional<AuthProviderType> authProvider;
};
JSON_DECLARE(SkinsUserAvatarSkinResponse);

// The answer of GET "/skins".
struct SkinsUserSkinStateResponse {
    std::vector<SkinsUserAvatarSkinResponse> avatars;
    std::vector<SkinsUserSkinResponse> frames;
    std::vector<SkinsUserSkinResponse> backgrounds;
    std::vector<SkinsUserSkinResponse> playerTitles;
};
JSON_DECLARE(SkinsUserSkinStateResponse);

// The skins a player wears as other clients see them (slot room members, rankings).
struct UserDressedSkins {
    // The account picture, used when avatarId is -1.
    std::string avatarUrl;
    std::int32_t avatarId = 0;
    std::int32_t frameId = 0;
    std::int32_t backgroundId = 0;
    std::int32_t playerTitleId = 0;
};
JSON_DECLARE(UserDressedSkins);

// The avatar part of the profile update: the client always fills the id, -1 for the account picture,
// whose provider then goes with it (null for a built-in avatar).
struct SkinsSetUserAvatarRequest {
    SkinsSetUserAvatarRequest() = default;
    SkinsSetUserAvatarRequest(std::optional<std::int32_t> id_, std::optional<AuthProviderType> provider)
        : id(id_), authProviderAvatar(provider) {}
    std::optional<std::int32_t> id;
    std::optional<AuthProviderType> authProviderAvatar;
};
JSON_DECLARE(SkinsSetUserAvatarRequest);

// The frame, background or title part of the profile update.
struct SkinsSetUserSkinRequest {
    SkinsSetUserSkinRequest() = default;
    explicit SkinsSetUserSkinRequest(std::int32_t id) : skinId(id) {}
    std::int32_t skinId = 0;
};
JSON_DECLARE(SkinsSetUserSkinRequest);

namespace data {

// The catalogue's requirements. Equality and hash leave isCyclical out. The paired accessors serve
// editing tools: a Require* write of true sets the value to its zero, false clears it; a value write
// takes effect only while the requirement is present.
struct SkinRequirements {
    SkinRequirements() = default;
    SkinRequirements(std::optional<std::int32_t> minLevel_, std::optional<std::int64_t> startTime_,
                     std::optional<std::int64_t> endTime_, std::optional<bool> clubMember_)
        : minLevel(minLevel_), startTime(startTime_), endTime(endTime_), clubMember(clubMember_) {}

    std::optional<std::int32_t> minLevel;
    std::optional<std::int64_t> startTime;
    std::optional<std::int64_t> endTime;
    std::optional<bool> clubMember;
    bool isCyclical = false;

    bool RequireMinLevel() const { return minLevel.has_value(); }
    void SetRequireMinLevel(bool on) { on ? void(minLevel = 0) : minLevel.reset(); }
    // -1 when absent.
    std::int32_t MinLevel() const { return minLevel.value_or(-1); }
    void SetMinLevel(std::int32_t value) { if (minLevel) minLevel = value; }
    bool RequireClubMember() const { return clubMember.has_value(); }
    void SetRequireClubMember(bool on) { on ? void(clubMember = false) : clubMember.reset(); }
    bool ClubMember() const { return clubMember.value_or(false); }
    void SetClubMember(bool value) { if (clubMember) clubMember = value; }
    bool RequireStartTime() const { return startTime.has_value(); }
    void SetRequireStartTime(bool on) { on ? void(startTime = 0) : startTime.reset(); }
    // UTC; the smallest date-time when absent.
    DateTime StartTime() const;
    void SetStartTime(const DateTime& utc);
    bool RequireEndTime() const { return endTime.has_value(); }
    void SetRequireEndTime(bool on) { on ? void(endTime = 0) : endTime.reset(); }
    DateTime EndTime() const;
    void SetEndTime(const DateTime& utc);

    friend bool operator==(const SkinRequirements& a, const SkinRequirements& b) {
        return a.minLevel == b.minLevel && a.startTime == b.startTime && a.endTime == b.endTime &&
               a.clubMember == b.clubMember;
    }
    std::size_t Hash() const;
};
JSON_DECLARE(SkinRequirements);

}  // namespace data

// One skin of the server's catalogue.
struct SkinResponse {
    std::int32_t id = 0;
    std::string name;
    SkinRarity rarity = SkinRarity::COMMON;
    SkinType skinType = SkinType::AVATAR;
    ObtainingType obtainingType = ObtainingType::NORMAL;
    bool isPublic = false;
    data::SkinRequirements requirements;

    // A new record with fresh requirements from their first four members (isCyclical false).
    SkinResponse Copy() const;
    // std::out_of_range for a rarity outside the four members.
    platform::Color GetRarityColor() const;
    std::size_t Hash() const;
    friend bool operator==(const SkinResponse&, const SkinResponse&) = default;
};
JSON_DECLARE(SkinResponse);

}  // namespace game
