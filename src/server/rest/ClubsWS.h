// Clubs: finding, founding, editing, joining, leaving and deleting a club; members, roles and the
// leader; applications, the player search and invitations; treasury donations and skills; leagues
// and rankings; club quests and rewards. Every call carries the access token and none retries: each
// makes one attempt, logged on failure, except the lists and rankings and leaving the club, which
// log nothing. Texts go into paths percent-encoded, the player's search texts and the sort
// arguments alike. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/json/JsonEnum.h"
#include "foundation/json/JsonFwd.h"
#include "foundation/model/Club.h"
#include "foundation/model/User.h"
#include "foundation/paging/Page.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"
#include "server/rest/BaseWS.h"
#include "server/rest/ClubLeagueKey.h"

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

// The club records. Their members are the clubs feature's; until it adds them an answer is only
// checked to be a JSON object, and a request goes out as the empty object.
struct UserClubResponse {};
JSON_DECLARE(UserClubResponse);
struct ClubApplication {};
JSON_DECLARE(ClubApplication);
struct ClubMemberProfile {};
JSON_DECLARE(ClubMemberProfile);
struct UserSearchQueryResult {};
JSON_DECLARE(UserSearchQueryResult);
struct DonationResponse {};
JSON_DECLARE(DonationResponse);
struct ClubDevelopmentDetails {};
JSON_DECLARE(ClubDevelopmentDetails);
struct UpgradeSkillResponse {};
JSON_DECLARE(UpgradeSkillResponse);
struct ClubLeague {};
JSON_DECLARE(ClubLeague);
struct ClubRankingEntry {};
JSON_DECLARE(ClubRankingEntry);
struct ClubReward {};
JSON_DECLARE(ClubReward);
struct ClubQuestModel {};
JSON_DECLARE(ClubQuestModel);
struct ChangeClubLeaderResponse {};
JSON_DECLARE(ChangeClubLeaderResponse);
struct ClubCreationRequest {};
JSON_DECLARE(ClubCreationRequest);
struct ClubEditRequest {};
JSON_DECLARE(ClubEditRequest);
struct ClubDonationRequest {};
JSON_DECLARE(ClubDonationRequest);
struct ClubLeaderChangeRequest {};
JSON_DECLARE(ClubLeaderChangeRequest);
struct UpdateClubMemberRoleRequest {};
JSON_DECLARE(UpdateClubMemberRoleRequest);

class ClubsWS : public BaseWS {
public:
    // The club. Each 1 attempt unless said otherwise.
    // GET "/clubs/get/{clubId}".
    platform::Observable<Club> GetClubById(std::int64_t clubId);
    // GET "/clubs/get-user-club".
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
