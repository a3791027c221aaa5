// Clubs: finding, founding, editing, joining, leaving and deleting a club; members, roles and the
// leader; applications, the player search and invitations; treasury donations and skills; leagues
// and rankings; club quests and rewards. Every call carries the access token and none retries: each
// makes one attempt, logged on failure, except the lists and rankings and leaving the club, which
// log nothing. Texts go into paths percent-encoded, the player's search texts and the sort
// arguments alike. Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/json/JsonEnum.h"
#include "foundation/json/JsonFwd.h"
#include "foundation/model/Club.h"
#include "foundation/model/User.h"
#include "foundation/paging/Page.h"
#include "platform/rx/Observable.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Unit.h"
#include "server/rest/BaseWS.h"
#include "foundation/model/ClubLeagueKey.h"

namespace game {


enum class SkillId {
    MEMBERS = 0,
    EXP = 1,
    RANK_POINTS = 2,
    TIME_REWARDS = 3,
    DAILY_REWARDS = 4,
    COINS_PURCHASES_REWARD = 5,
    QUEST_REWARDS = 6,
    CLUB_QUEST_REWARDS = 7,
    WHEEL_OF_FORTUNE_INTERVAL = 8,
};
JSON_ENUM(SkillId, MEMBERS, EXP, RANK_POINTS, TIME_REWARDS, DAILY_REWARDS, COINS_PURCHASES_REWARD, QUEST_REWARDS,
          CLUB_QUEST_REWARDS, WHEEL_OF_FORTUNE_INTERVAL)

// The club records, each as the server sends or takes it; a reference member may be null.
struct UserClubResponse {
    // None when the player has no club.
    std::optional<Club> club;
    std::optional<ClubMemberRoleResponse> clubMemberRoleResponse;
};
JSON_DECLARE(UserClubResponse);
struct ClubApplication {
    std::int64_t userId = 0;
    std::string username;
    std::int32_t avatarId = 0;
    std::string avatarUrl;
    std::int32_t level = 0;
};
JSON_DECLARE(ClubApplication);
struct UserSearchQueryResult {
    std::int64_t id = 0;
    std::string username;
    std::int32_t level = 0;
};
JSON_DECLARE(UserSearchQueryResult);
// The treasury view of a club; the three counters start at 0 and travel as bare numbers.
struct ClubDetails {
    std::int64_t id = 0;
    std::optional<Club> club;
    platform::ReactiveProperty<std::int32_t> skillPoints{0};
    platform::ReactiveProperty<std::int64_t> coins{0};
    platform::ReactiveProperty<std::int64_t> tokens{0};
};
JSON_DECLARE(ClubDetails);
struct DonationResponse {
    std::optional<UserProfile> userProfile;
    std::optional<ClubDetails> clubDetails;
};
JSON_DECLARE(DonationResponse);
enum class DonateType { TOKENS = 0, COINS = 1 };
JSON_ENUM(DonateType, TOKENS, COINS)
struct DonateHistoryEntry {
    std::string username;
    DonateType type = DonateType::TOKENS;
    // Milliseconds since 1970-01-01 UTC.
    std::int64_t time = 0;
    std::int64_t value = 0;
};
JSON_DECLARE(DonateHistoryEntry);
// A skill's state in one club.
struct ClubSkillModel {
    SkillId skillId = SkillId::MEMBERS;
    std::int32_t level = 0;
    std::int32_t maxLevel = 0;
    std::int64_t upgradeTokensCost = 0;
    std::int64_t upgradeCoinsCost = 0;
    std::int64_t upgradeExpCost = 0;
    bool upgradeable = false;
    double multiplier = 1;
    double nextMultiplier = 1;
};
JSON_DECLARE(ClubSkillModel);
struct ClubDevelopmentDetails {
    std::optional<ClubDetails> clubDetails;
    std::vector<DonateHistoryEntry> paymentHistory;
    std::vector<ClubSkillModel> skills;
};
JSON_DECLARE(ClubDevelopmentDetails);
struct UpgradeSkillResponse {
    std::optional<ClubDetails> clubDetails;
    std::optional<ClubSkillModel> skill;
    std::optional<Club> club;
};
JSON_DECLARE(UpgradeSkillResponse);
struct ClubLeague {
    ClubLeagueKey id;
    std::int32_t rewardPoints = 0;
    std::int32_t promotionBound = 0;
    std::int32_t demotionBound = 0;
};
JSON_DECLARE(ClubLeague);
enum class ClubRankingType { YEARLY = 0, LEAGUE = 1 };
JSON_ENUM(ClubRankingType, YEARLY, LEAGUE)
struct ClubRankingEntry {
    std::int64_t clubId = 0;
    std::int32_t rankingPosition = 0;
    std::int32_t avatarId = 0;
    std::string clubName;
    std::int32_t clubLevel = 0;
    ClubLeagueKey leagueId;
    double leaguePoints = 0;
    double rankingPoints = 0;
    std::int64_t clubPoints = 0;
    std::string clubLeaderName;
    std::int64_t clubLeaderId = 0;
    std::int32_t clubMembersCount = 0;
    std::int32_t clubMaxMembersCount = 0;
};
JSON_DECLARE(ClubRankingEntry);
struct ClubReward {
    std::int64_t id = 0;
    std::string title;
    std::int64_t expirationDate = 0;
    std::int64_t coinsReward = 0;
    std::int64_t tokensReward = 0;
    std::int64_t memberId = 0;
};
JSON_DECLARE(ClubReward);
struct ClubQuestModel {
    std::int64_t id = 0;
    std::int32_t slotId = 0;
    std::int64_t coinsReward = 0;
    std::int64_t tokensReward = 0;
    std::int64_t pointsNeeded = 0;
    std::int64_t pointsReward = 0;
    std::int64_t expirationDate = 0;
    double points = 0;
};
JSON_DECLARE(ClubQuestModel);
struct ChangeClubLeaderResponse {
    std::optional<Club> club;
    std::optional<ClubMemberProfile> newClubLeader;
    std::optional<ClubMemberProfile> oldClubLeader;
};
JSON_DECLARE(ChangeClubLeaderResponse);
struct ClubCreationRequest {
    std::string clubName;
    std::int32_t avatarId = 0;
};
JSON_DECLARE(ClubCreationRequest);
struct ClubEditRequest {
    std::string name;
    std::int32_t avatarId = 0;
    ClubStatus clubStatus = ClubStatus::OPEN;
    std::optional<ClubDeputyLeaderPermissions> deputyLeaderPermissions;

    // True when sending the edit would change nothing: the same name (letter case counts), picture and
    // status, and no permissions or the club's own. A club without permissions counts as changed by
    // an edit that carries some, so that the edit is sent.
    bool Equals(const Club& club) const;
};
JSON_DECLARE(ClubEditRequest);
struct ClubDonationRequest {
    std::int64_t donation = 0;
};
JSON_DECLARE(ClubDonationRequest);
struct ClubLeaderChangeRequest {
    std::int64_t leaderId = 0;
};
JSON_DECLARE(ClubLeaderChangeRequest);
struct UpdateClubMemberRoleRequest {
    ClubMemberRole role = ClubMemberRole::MEMBER;
    std::int64_t userId = 0;
};
JSON_DECLARE(UpdateClubMemberRoleRequest);

class ClubsWS : public BaseWS {
public:
    // The club. Each 1 attempt unless said otherwise.
    // GET "/clubs/get/{clubId}".
    platform::Observable<Club> GetClubById(std::int64_t clubId);
    // GET "/clubs/get-user-club"; a 4xx refusal with the server's own message (no club) is not logged.
    platform::Observable<UserClubResponse> GetUserClub();
    // GET "/clubs/list?filter={filterBy}&sortBy={sortBy}&order={order}&page={page}", no policy.
    platform::Observable<Page<Club>> GetClubsListPage(std::int32_t page, const std::string& filterBy,
                                                      const std::string& sortBy, const std::string& order);
    // POST "/clubs/create" of the request.
    platform::Observable<UserProfile> CreateClub(const ClubCreationRequest& clubCreationRequest);
    // POST "/clubs/manage/update-settings/{clubId}" of the request.
    platform::Observable<Club> EditClub(const ClubEditRequest& clubEditRequest, std::int64_t clubId);
    // POST "/clubs/manage/delete/{clubId}".
    platform::Observable<UserProfile> DeleteClub(std::int64_t clubId);
    // POST "/clubs/join-club/{clubId}".
    platform::Observable<UserProfile> JoinClub(std::int64_t clubId);
    // POST "/clubs/leave-club", no policy.
    platform::Observable<UserProfile> LeaveClub();

    // Members, roles and the leader, each 1 attempt.
    // GET "/clubs/members-list/{clubId}?sortBy={sortBy}&order={order}".
    platform::Observable<std::vector<ClubMemberProfile>> GetMembersList(std::int64_t clubId, const std::string& sortBy,
                                                                        const std::string& order);
    // POST "/clubs/manage/users/kick/{clubId}/{userId}".
    platform::Observable<std::vector<UserProfile>> KickPlayer(std::int64_t clubId, std::int64_t userId);
    // POST "/clubs/{clubId}/change-leader" of the request.
    platform::Observable<ChangeClubLeaderResponse> ChangeClubLeader(
        std::int64_t clubId, const ClubLeaderChangeRequest& clubLeaderChangeRequest);
    // POST "/clubs/member/update-role/{clubId}" of the request.
    platform::Observable<ClubMemberProfile> UpdateClubMemberRole(
        std::int64_t clubId, const UpdateClubMemberRoleRequest& updateClubMemberRoleRequest);

    // Applications, the player search and invitations. The replies of nothing ignore the body.
    // GET "/clubs/manage/applications/{clubId}?page={page}", no policy.
    platform::Observable<Page<ClubApplication>> GetClubApplications(std::int32_t page, std::int64_t clubId);
    // POST "/clubs/manage/applications/accept/{clubId}/{userId}", 1 attempt.
    platform::Observable<platform::Unit> AcceptApplication(std::int64_t clubId, std::int64_t userId);
    // POST "/clubs/manage/applications/reject/{clubId}/{userId}", 1 attempt.
    platform::Observable<platform::Unit> RejectApplication(std::int64_t clubId, std::int64_t userId);
    // GET "/user/find?page={page}&filter={filter}", no policy.
    platform::Observable<Page<UserSearchQueryResult>> SearchForUser(std::int32_t page, const std::string& filter);
    // POST "/clubs/invite-user/{clubId}/{userId}", 1 attempt.
    platform::Observable<platform::Unit> InviteUser(std::int64_t clubId, std::int64_t userId);
    // POST "/clubs/accept-invitation/{clubId}", 1 attempt.
    platform::Observable<UserProfile> AcceptInvitation(std::int64_t clubId);

    // Treasury and skills, each 1 attempt.
    // POST "/clubs/treasury/donate/coins/{clubId}" of the request.
    platform::Observable<DonationResponse> DonateCoins(std::int64_t clubId, const ClubDonationRequest& clubDonationRequest);
    // POST "/clubs/treasury/donate/tokens/{clubId}" of the request.
    platform::Observable<DonationResponse> DonateTokens(std::int64_t clubId,
                                                        const ClubDonationRequest& clubDonationRequest);
    // GET "/clubs/development/details/{clubId}".
    platform::Observable<ClubDevelopmentDetails> GetClubDevelopmentDetails(std::int64_t clubId);
    // POST "/clubs/manage/upgrade-skill/{clubId}/{skillId}".
    platform::Observable<UpgradeSkillResponse> UpgradeSkill(std::int64_t clubId, SkillId skillId);

    // Leagues and rankings, no policy.
    // GET "/clubs/leagues/list".
    platform::Observable<std::vector<ClubLeague>> GetClubLeaguesData();
    // GET "/clubs/leagues/ranking/global?page={page}&filter={filterByName}".
    platform::Observable<Page<ClubRankingEntry>> GetGlobalRanking(std::int32_t page, const std::string& filterByName);
    // GET "/clubs/leagues/ranking/{league}/{level}?page={page}&filter={filterByName}".
    platform::Observable<Page<ClubRankingEntry>> GetLeagueRanking(League league, std::int32_t level, std::int32_t page,
                                                                  const std::string& filterByName);

    // Club quests and rewards, each 1 attempt.
    // GET "/clubs/quests/list/{clubId}": the quests in groups.
    platform::Observable<std::vector<std::vector<ClubQuestModel>>> GetClubQuests(std::int64_t clubId);
    // GET "/clubs/rewards/list/{clubId}".
    platform::Observable<std::vector<ClubReward>> GetClubRewards(std::int64_t clubId);
    // POST "/clubs/rewards/redeem/{rewardId}".
    platform::Observable<UserProfile> RedeemReward(std::int64_t rewardId);
    // POST "/clubs/rewards/redeem/all/{clubId}".
    platform::Observable<UserProfile> RedeemAllRewards(std::int64_t clubId);
};

}  // namespace game
