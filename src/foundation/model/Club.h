// A club as the server sends it, with the records it is made of, and a member as a club lists it.
// The player record keeps the player's club in UserProfile::club; the club features read the rest.
// Every reference member may be null on the wire and is then empty here.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/json/JsonEnum.h"
#include "foundation/json/JsonFwd.h"
#include "foundation/model/ClubLeagueKey.h"
#include "foundation/model/ClubMemberRoleResponse.h"

namespace game {

// Who can join: OPEN at once, APPLICATION through a manager's acceptance, CLOSED not from the list.
enum class ClubStatus { OPEN = 0, CLOSED = 1, APPLICATION = 2 };
JSON_ENUM(ClubStatus, OPEN, CLOSED, APPLICATION)

struct ClubLeagueMember {
    ClubLeagueKey league;
    double leaguePoints = 0;

    friend bool operator==(const ClubLeagueMember&, const ClubLeagueMember&) = default;
};
JSON_DECLARE(ClubLeagueMember);

// A multiplier of 1 changes nothing.
struct ClubSkillMultipliers {
    double memberExpMultiplier = 1;
    double rankPointsMultiplier = 1;
    double memberDailyRewardMultiplier = 1;
    double memberTimeRewardsMultiplier = 1;
    double memberCoinsPurchasesRewardMultiplier = 1;
    double questRewardsMultiplier = 1;
    double clubQuestRewardsMultiplier = 1;
    double wheelOfFortuneIntervalMultiplier = 1;

    friend bool operator==(const ClubSkillMultipliers&, const ClubSkillMultipliers&) = default;
};
JSON_DECLARE(ClubSkillMultipliers);

struct ClubDeputyLeaderPermissions {
    bool applicationsManagement = false;
    bool clubInvitations = false;
    bool kickingMembers = false;
    bool skillUpgrading = false;

    bool Equals(const ClubDeputyLeaderPermissions& other) const { return *this == other; }
    friend bool operator==(const ClubDeputyLeaderPermissions&, const ClubDeputyLeaderPermissions&) = default;
};
JSON_DECLARE(ClubDeputyLeaderPermissions);

struct Club {
    std::int64_t id = 0;
    std::string name;
    std::int32_t avatarId = 0;
    // 140 is the highest level.
    std::int32_t level = 0;
    double points = 0;
    std::int64_t requiredPoints = 0;
    double pointsNorm = 0;
    std::int32_t membersCount = 0;
    std::int32_t maxMembersCount = 0;
    ClubStatus status = ClubStatus::OPEN;
    // Shown exactly as sent.
    std::string createdAt;
    std::string leader;
    std::optional<ClubLeagueMember> leagueMember;
    std::int64_t leaderId = 0;
    std::optional<ClubSkillMultipliers> skillMultipliers;
    std::optional<ClubDeputyLeaderPermissions> deputyLeaderPermissions;
    // Carried, never read.
    bool currentSeasonWinner = false;

    static constexpr std::int32_t MaxLevel = 140;

    // The league tier of its league membership; none without one.
    std::optional<ClubLeagueKey> LeagueKey() const {
        return leagueMember ? std::optional<ClubLeagueKey>(leagueMember->league) : std::nullopt;
    }
    // A club from the server's JSON text; throws JsonException when it does not parse.
    static Club Parse(std::string_view json);

    friend bool operator==(const Club&, const Club&) = default;
};
JSON_DECLARE(Club);

// One member as a club lists it, with the member's role and permissions.
struct ClubMemberProfile {
    std::int64_t id = 0;
    std::string nick;
    std::int32_t level = 0;
    std::string avatarUrl;
    std::int32_t avatarId = 0;
    std::int32_t frameId = 0;
    std::int32_t backgroundId = 0;
    std::int32_t playerTitleId = 0;
    std::int64_t coinsDonatedAllTime = 0;
    std::int64_t coinsDonatedThisWeek = 0;
    std::int64_t tokensDonatedAllTime = 0;
    std::int64_t tokensDonatedThisWeek = 0;
    double clubLeaguePoints = 0;
    // Milliseconds since 1970-01-01 UTC; none when the server sends none.
    std::optional<std::int64_t> lastLogin;
    ClubMemberRole role = ClubMemberRole::MEMBER;
    bool applicationsManagement = false;
    bool clubInvitations = false;
    bool kickingMembers = false;
    bool skillUpgrading = false;

    friend bool operator==(const ClubMemberProfile&, const ClubMemberProfile&) = default;
};
JSON_DECLARE(ClubMemberProfile);

}  // namespace game
