/*
 * Builds the club feature's calls, from finding and managing a club to its treasury, skills,
 * rankings, quests and rewards, and compares a settings edit with the club it would change. Each
 * call joins its ids and filters into a path through PathValue, adds the access token and names
 * the type the reply is decoded into. Nothing is kept between calls: after a change the caller has
 * to take the new state from the reply or ask again. No call here retries without limit, so
 * callers must handle failure.
 */
#include "server/rest/ClubsWS.h"

#include "server/rest/EndpointRecipe.h"
#include "server/rest/PathValue.h"

namespace game {

JSON_RECORD(UserClubResponse, club, clubMemberRoleResponse)
JSON_RECORD(ClubApplication, userId, username, avatarId, avatarUrl, level)
JSON_RECORD(UserSearchQueryResult, id, username, level)
JSON_RECORD(ClubDetails, id, club, skillPoints, coins, tokens)
JSON_RECORD(DonationResponse, userProfile, clubDetails)
JSON_RECORD(DonateHistoryEntry, username, type, time, value)
JSON_RECORD(ClubSkillModel, skillId, level, maxLevel, upgradeTokensCost, upgradeCoinsCost, upgradeExpCost, upgradeable,
            multiplier, nextMultiplier)
JSON_RECORD(ClubDevelopmentDetails, clubDetails, paymentHistory, skills)
JSON_RECORD(UpgradeSkillResponse, clubDetails, skill, club)
JSON_RECORD(ClubLeague, id, rewardPoints, promotionBound, demotionBound)
JSON_RECORD(ClubRankingEntry, clubId, rankingPosition, avatarId, clubName, clubLevel, leagueId, leaguePoints,
            rankingPoints, clubPoints, clubLeaderName, clubLeaderId, clubMembersCount, clubMaxMembersCount)
JSON_RECORD(ClubReward, id, title, expirationDate, coinsReward, tokensReward, memberId)
JSON_RECORD(ClubQuestModel, id, slotId, coinsReward, tokensReward, pointsNeeded, pointsReward, expirationDate, points)
JSON_RECORD(ChangeClubLeaderResponse, club, newClubLeader, oldClubLeader)
JSON_RECORD(ClubCreationRequest, clubName, avatarId)
JSON_RECORD(ClubEditRequest, name, avatarId, clubStatus, deputyLeaderPermissions)
JSON_RECORD(ClubDonationRequest, donation)
JSON_RECORD(ClubLeaderChangeRequest, leaderId)
JSON_RECORD(UpdateClubMemberRoleRequest, role, userId)

bool ClubEditRequest::Equals(const Club& club) const {
    if (name != club.name || avatarId != club.avatarId || clubStatus != club.status) return false;
    // An edit without deputy permissions says nothing about them, so it matches whatever the club
    // holds. An edit with the same name, avatar and status and no permissions is therefore equal
    // even to a club that has some.
    if (!deputyLeaderPermissions) return true;
    // A club without permissions differs from an edit that carries them; this check must also stay
    // ahead of the dereference.
    return club.deputyLeaderPermissions && deputyLeaderPermissions->Equals(*club.deputyLeaderPermissions);
}

using rest::PathValue;

namespace {

// One attempt suits the posts above all: when only the reply is lost, the server may already have
// acted, and sending again could repeat the action. It is shared by many calls, so adjust a copy
// and not this constant.
const auto kOnce = RetryPolicy::Attempts(1);

// Expects a leading slash: "/create" becomes RestUrl() followed by "/clubs/create".
std::string Clubs(const std::string& path) { return BaseWS::RestUrl() + "/clubs" + path; }

}  // namespace

platform::Observable<Club> ClubsWS::GetClubById(std::int64_t clubId) {
    return rest::Get<Club>(Clubs("/get/" + PathValue(clubId)), rest::Token::Yes, kOnce);
}

platform::Observable<UserClubResponse> ClubsWS::GetUserClub() {
    // The server's refusal (a 4xx) with its own message is its answer for a player without a club, a
    // normal state: only other failures are logged.
    auto policy = kOnce;
    // The hook is set on the local copy, so the other calls that use kOnce do not get it.
    policy.onFailure = [](std::exception_ptr error) {
        // Both conditions must hold for silence. A 404 with the server's own message is not
        // logged; a 404 without one is, and so is a 500 or a 401 whatever its text. The message is
        // parsed only for a refusal for good, because the first test short-circuits.
        if (!RetryPolicy::IsRefusedForGood(error) || !ExceptionExtensions::ParsePotentialWwwErrorMessage(error).hasCustomErrorMessage)
            ExceptionExtensions::LogException(error);
    };
    return rest::Get<UserClubResponse>(Clubs("/get-user-club"), rest::Token::Yes, policy);
}

// The three text parameters share one type, so a swapped pair compiles and only changes the query.
// Page 0 with "abc", "name" and "asc" gives "/list?filter=abc&sortBy=name&order=asc&page=0".
platform::Observable<Page<Club>> ClubsWS::GetClubsListPage(std::int32_t page, const std::string& filterBy,
                                                           const std::string& sortBy, const std::string& order) {
    return rest::Get<Page<Club>>(Clubs("/list?filter=" + PathValue(filterBy) + "&sortBy=" + PathValue(sortBy) +
                                       "&order=" + PathValue(order) + "&page=" + PathValue(page)),
                                 rest::Token::Yes, RetryPolicy::None());
}

platform::Observable<UserProfile> ClubsWS::CreateClub(const ClubCreationRequest& clubCreationRequest) {
    return rest::Post<UserProfile>(Clubs("/create"), clubCreationRequest, rest::Token::Yes, kOnce);
}

// The club comes from the path alone; the request body holds the settings without a club id.
platform::Observable<Club> ClubsWS::EditClub(const ClubEditRequest& clubEditRequest, std::int64_t clubId) {
    return rest::Post<Club>(Clubs("/manage/update-settings/" + PathValue(clubId)), clubEditRequest, rest::Token::Yes,
                            kOnce);
}

platform::Observable<UserProfile> ClubsWS::DeleteClub(std::int64_t clubId) {
    return rest::Post<UserProfile>(Clubs("/manage/delete/" + PathValue(clubId)), std::string(), rest::Token::Yes, kOnce);
}

platform::Observable<UserProfile> ClubsWS::JoinClub(std::int64_t clubId) {
    return rest::Post<UserProfile>(Clubs("/join-club/" + PathValue(clubId)), std::string(), rest::Token::Yes, kOnce);
}

platform::Observable<UserProfile> ClubsWS::LeaveClub() {
    return rest::Post<UserProfile>(Clubs("/leave-club"), std::string(), rest::Token::Yes, RetryPolicy::None());
}

// The list comes whole, not in pages, so a new sort order means a new call.
platform::Observable<std::vector<ClubMemberProfile>> ClubsWS::GetMembersList(std::int64_t clubId,
                                                                             const std::string& sortBy,
                                                                             const std::string& order) {
    return rest::Get<std::vector<ClubMemberProfile>>(
        Clubs("/members-list/" + PathValue(clubId) + "?sortBy=" + PathValue(sortBy) + "&order=" + PathValue(order)),
        rest::Token::Yes, kOnce);
}

// Club first, then user, in the path as in the parameters. Both ids are std::int64_t, so the
// compiler will not notice a swap; the same holds for accepting or rejecting an application and
// for inviting.
platform::Observable<std::vector<UserProfile>> ClubsWS::KickPlayer(std::int64_t clubId, std::int64_t userId) {
    return rest::Post<std::vector<UserProfile>>(Clubs("/manage/users/kick/" + PathValue(clubId) + "/" + PathValue(userId)),
                                                std::string(), rest::Token::Yes, kOnce);
}

// Here the club id precedes the action in the path, unlike in the other management calls; the new
// leader's id is in the body.
platform::Observable<ChangeClubLeaderResponse> ClubsWS::ChangeClubLeader(
    std::int64_t clubId, const ClubLeaderChangeRequest& clubLeaderChangeRequest) {
    return rest::Post<ChangeClubLeaderResponse>(Clubs("/" + PathValue(clubId) + "/change-leader"),
                                                clubLeaderChangeRequest, rest::Token::Yes, kOnce);
}

platform::Observable<ClubMemberProfile> ClubsWS::UpdateClubMemberRole(
    std::int64_t clubId, const UpdateClubMemberRoleRequest& updateClubMemberRoleRequest) {
    return rest::Post<ClubMemberProfile>(Clubs("/member/update-role/" + PathValue(clubId)), updateClubMemberRoleRequest,
                                         rest::Token::Yes, kOnce);
}

// The page is the first parameter but the last part of the path: page 2 of club 15 is
// "/manage/applications/15?page=2".
platform::Observable<Page<ClubApplication>> ClubsWS::GetClubApplications(std::int32_t page, std::int64_t clubId) {
    return rest::Get<Page<ClubApplication>>(Clubs("/manage/applications/" + PathValue(clubId) + "?page=" + PathValue(page)),
                                            rest::Token::Yes, RetryPolicy::None());
}

// The reply is a Unit and brings no updated list, so a caller showing the applications must remove
// the row or load the page again.
platform::Observable<platform::Unit> ClubsWS::AcceptApplication(std::int64_t clubId, std::int64_t userId) {
    return rest::Post<platform::Unit>(
        Clubs("/manage/applications/accept/" + PathValue(clubId) + "/" + PathValue(userId)), std::string(),
        rest::Token::Yes, kOnce);
}

platform::Observable<platform::Unit> ClubsWS::RejectApplication(std::int64_t clubId, std::int64_t userId) {
    return rest::Post<platform::Unit>(
        Clubs("/manage/applications/reject/" + PathValue(clubId) + "/" + PathValue(userId)), std::string(),
        rest::Token::Yes, kOnce);
}

// Searches all users and not the club's members, so it is built on RestUrl() directly; going
// through Clubs() would put "/clubs" before "/user/find".
platform::Observable<Page<UserSearchQueryResult>> ClubsWS::SearchForUser(std::int32_t page, const std::string& filter) {
    return rest::Get<Page<UserSearchQueryResult>>(
        RestUrl() + "/user/find?page=" + PathValue(page) + "&filter=" + PathValue(filter), rest::Token::Yes,
        RetryPolicy::None());
}

platform::Observable<platform::Unit> ClubsWS::InviteUser(std::int64_t clubId, std::int64_t userId) {
    return rest::Post<platform::Unit>(Clubs("/invite-user/" + PathValue(clubId) + "/" + PathValue(userId)),
                                      std::string(), rest::Token::Yes, kOnce);
}

platform::Observable<UserProfile> ClubsWS::AcceptInvitation(std::int64_t clubId) {
    return rest::Post<UserProfile>(Clubs("/accept-invitation/" + PathValue(clubId)), std::string(), rest::Token::Yes,
                                   kOnce);
}

// Coins and tokens differ only in the path, not in the body type, so the method chosen decides the
// currency. More attempts here could donate twice after a lost reply, unless the server recognises
// the repeat.
platform::Observable<DonationResponse> ClubsWS::DonateCoins(std::int64_t clubId,
                                                            const ClubDonationRequest& clubDonationRequest) {
    return rest::Post<DonationResponse>(Clubs("/treasury/donate/coins/" + PathValue(clubId)), clubDonationRequest,
                                        rest::Token::Yes, kOnce);
}

platform::Observable<DonationResponse> ClubsWS::DonateTokens(std::int64_t clubId,
                                                             const ClubDonationRequest& clubDonationRequest) {
    return rest::Post<DonationResponse>(Clubs("/treasury/donate/tokens/" + PathValue(clubId)), clubDonationRequest,
                                        rest::Token::Yes, kOnce);
}

platform::Observable<ClubDevelopmentDetails> ClubsWS::GetClubDevelopmentDetails(std::int64_t clubId) {
    return rest::Get<ClubDevelopmentDetails>(Clubs("/development/details/" + PathValue(clubId)), rest::Token::Yes, kOnce);
}

// The skill is named in the path and no price is sent; the reply brings the club's details
// together with the skill, so both can be refreshed from one answer.
platform::Observable<UpgradeSkillResponse> ClubsWS::UpgradeSkill(std::int64_t clubId, SkillId skillId) {
    return rest::Post<UpgradeSkillResponse>(Clubs("/manage/upgrade-skill/" + PathValue(clubId) + "/" + PathValue(skillId)),
                                            std::string(), rest::Token::Yes, kOnce);
}

platform::Observable<std::vector<ClubLeague>> ClubsWS::GetClubLeaguesData() {
    return rest::Get<std::vector<ClubLeague>>(Clubs("/leagues/list"), rest::Token::Yes, RetryPolicy::None());
}

platform::Observable<Page<ClubRankingEntry>> ClubsWS::GetGlobalRanking(std::int32_t page,
                                                                       const std::string& filterByName) {
    return rest::Get<Page<ClubRankingEntry>>(
        Clubs("/leagues/ranking/global?page=" + PathValue(page) + "&filter=" + PathValue(filterByName)),
        rest::Token::Yes, RetryPolicy::None());
}

// League and level are path segments and so always present, while the page and the name filter are
// query values. The global ranking takes the same query without the two segments.
platform::Observable<Page<ClubRankingEntry>> ClubsWS::GetLeagueRanking(League league, std::int32_t level,
                                                                       std::int32_t page,
                                                                       const std::string& filterByName) {
    return rest::Get<Page<ClubRankingEntry>>(Clubs("/leagues/ranking/" + PathValue(league) + "/" + PathValue(level) +
                                                   "?page=" + PathValue(page) + "&filter=" + PathValue(filterByName)),
                                             rest::Token::Yes, RetryPolicy::None());
}

// The reply is a list of lists, and the nesting must stay in the template argument for it to
// decode.
platform::Observable<std::vector<std::vector<ClubQuestModel>>> ClubsWS::GetClubQuests(std::int64_t clubId) {
    return rest::Get<std::vector<std::vector<ClubQuestModel>>>(Clubs("/quests/list/" + PathValue(clubId)),
                                                               rest::Token::Yes, kOnce);
}

platform::Observable<std::vector<ClubReward>> ClubsWS::GetClubRewards(std::int64_t clubId) {
    return rest::Get<std::vector<ClubReward>>(Clubs("/rewards/list/" + PathValue(clubId)), rest::Token::Yes, kOnce);
}

// Needs only the reward's id, whereas redeeming all takes the club's id. Both are std::int64_t, so
// passing one for the other compiles.
platform::Observable<UserProfile> ClubsWS::RedeemReward(std::int64_t rewardId) {
    return rest::Post<UserProfile>(Clubs("/rewards/redeem/" + PathValue(rewardId)), std::string(), rest::Token::Yes,
                                   kOnce);
}

platform::Observable<UserProfile> ClubsWS::RedeemAllRewards(std::int64_t clubId) {
    return rest::Post<UserProfile>(Clubs("/rewards/redeem/all/" + PathValue(clubId)), std::string(), rest::Token::Yes,
                                   kOnce);
}

}  // namespace game
