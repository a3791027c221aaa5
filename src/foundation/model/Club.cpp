/*
 * Lists the JSON members of the club records and builds a Club from the server's text.
 */
#include "foundation/model/Club.h"

#include "foundation/json/JsonRecord.h"
#include "foundation/json/JsonSettings.h"

namespace game {

// Each list names all the data fields of its struct; a field added in the header needs its name
// here too.
JSON_RECORD(ClubLeagueMember, league, leaguePoints)
JSON_RECORD(ClubSkillMultipliers, memberExpMultiplier, rankPointsMultiplier, memberDailyRewardMultiplier,
            memberTimeRewardsMultiplier, memberCoinsPurchasesRewardMultiplier, questRewardsMultiplier,
            clubQuestRewardsMultiplier, wheelOfFortuneIntervalMultiplier)
JSON_RECORD(ClubDeputyLeaderPermissions, applicationsManagement, clubInvitations, kickingMembers, skillUpgrading)
JSON_RECORD(Club, id, name, avatarId, level, points, requiredPoints, pointsNorm, membersCount, maxMembersCount, status,
            createdAt, leader, leagueMember, leaderId, skillMultipliers, deputyLeaderPermissions, currentSeasonWinner)
JSON_RECORD(ClubMemberProfile, id, nick, level, avatarUrl, avatarId, frameId, backgroundId, playerTitleId,
            coinsDonatedAllTime, coinsDonatedThisWeek, tokensDonatedAllTime, tokensDonatedThisWeek, clubLeaguePoints,
            lastLogin, role, applicationsManagement, clubInvitations, kickingMembers, skillUpgrading)

Club Club::Parse(std::string_view json) {
    // Filled locally: when the parse or the read throws, the caller gets no half-read club.
    Club club;
    ReadJson(JsonSettings::Parse(std::string(json)), club);
    return club;
}

}  // namespace game
