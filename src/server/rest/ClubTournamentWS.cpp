/*
 * Builds the club tournament's calls: each takes a path under one shared prefix, adds the access
 * token and decodes the reply into the record named in its template argument. The reads share one
 * endless retry policy, so an outage shows up as a missing answer and not as an error. Collecting
 * the reward is the one post and has a policy of its own, because its refusals have to reach the
 * caller.
 */
#include "server/rest/ClubTournamentWS.h"

#include "foundation/paging/PageJson.h"
#include "server/rest/EndpointRecipe.h"
#include "server/rest/PathValue.h"

namespace game {

JSON_RECORD(ClubTournamentClubRankingPlaceResponse, clubId, collectedPoints, place, clubName, clubLeague,
            clubCurrentLeague, clubLevel, clubAvatarId)
JSON_RECORD(ClubTournamentRankingPageResponse, name, rankingPage, clubRankingPlace)
JSON_RECORD(ClubTournamentClubMemberPlaceResponse, userId, place, collectedPoints, userName, userLevel, avatarUrl,
            avatarId, frameId, backgroundId, playerTitleId)
JSON_RECORD(ClubTournamentClubMemberRankingPageResponse, membersRankingPage, userRankingPlace)
JSON_RECORD(ClubTournamentRewardResponse, startingPlace, finalPlace, reward)
JSON_RECORD(ClubTournamentUserRewardResponse, rewards, currentUserReward)
JSON_RECORD(ClubTournamentSeasonRewardResponse, season, reward, isRewardGivingInProgress)
JSON_RECORD(ClubTournamentSeasonNameResponse, season, name)
JSON_RECORD(ClubTournamentSeasonHistoryRowResponse, clubId, place, collectedPoints, clubName, clubAvatarId,
            clubCurrentLeague)
JSON_RECORD(ClubTournamentFinishedSeasonResponse, season, rankingHistoryPage, clubRankingHistoryPlace)

namespace {

// The path must begin with a slash: "/rewards" becomes RestUrl() followed by
// "/club-tournament/rewards".
std::string Tournament(const std::string& path) { return BaseWS::RestUrl() + "/club-tournament" + path; }

// Shared by the reads only. Giving it to the collection as well would repeat a refused claim for
// as long as the caller stays subscribed.
RetryPolicy Policy() { return RetryPolicy::NoLimit(2); }

}  // namespace

platform::Observable<ClubTournamentRankingPageResponse> ClubTournamentWS::GetTournamentRankingPage(std::int32_t page) {
    return rest::Get<ClubTournamentRankingPageResponse>(Tournament("/clubs/ranking?page=" + rest::PathValue(page)),
                                                        rest::Token::Yes, Policy());
}

platform::Observable<ClubTournamentClubMemberRankingPageResponse> ClubTournamentWS::GetTournamentClubMembersRankingPage(
    std::int32_t page) {
    return rest::Get<ClubTournamentClubMemberRankingPageResponse>(
        Tournament("/club-members/ranking?page=" + rest::PathValue(page)), rest::Token::Yes, Policy());
}

platform::Observable<ClubTournamentUserRewardResponse> ClubTournamentWS::GetTournamentRewards() {
    return rest::Get<ClubTournamentUserRewardResponse>(Tournament("/rewards"), rest::Token::Yes, Policy());
}

// With the 2 s wait, a 500, 401, 408 or 429 is tried again, while another 4xx such as 409 ends the
// stream with an error on its first arrival.
platform::Observable<CollectRewardResponse> ClubTournamentWS::CollectReward() {
    // A refusal for good (a reward already taken, a season without one) would only come back again:
    // it reaches the caller, who tells the player; a lost reply or a server fault is tried again.
    return rest::Post<CollectRewardResponse>(Tournament("/rewards/collect"), std::string(), rest::Token::Yes,
                                             RetryPolicy::NoLimitUnlessRefusedButExpired(2));
}

// An answer without a reward is still a success, so the retries end there; a caller waiting for
// the distribution to finish has to ask again itself.
platform::Observable<ClubTournamentSeasonRewardResponse> ClubTournamentWS::GetAvailableSeasonReward() {
    return rest::Get<ClubTournamentSeasonRewardResponse>(Tournament("/rewards/to-collect"), rest::Token::Yes, Policy());
}

platform::Observable<std::vector<ClubTournamentSeasonNameResponse>> ClubTournamentWS::GetTournamentEndedSeasons() {
    return rest::Get<std::vector<ClubTournamentSeasonNameResponse>>(Tournament("/seasons/finished"), rest::Token::Yes,
                                                                    Policy());
}

// The path puts the size before the page, while the parameters run page, then pageSize; both are
// std::int32_t, so swapped arguments would compile. Season 7, page 0, size 20 gives
// "/clubs/ranking/finished/seasons/7?size=20&page=0".
platform::Observable<ClubTournamentFinishedSeasonResponse> ClubTournamentWS::GetEndedSeasonHistory(std::int64_t season,
                                                                                                  std::int32_t page,
                                                                                                  std::int32_t pageSize) {
    return rest::Get<ClubTournamentFinishedSeasonResponse>(
        Tournament("/clubs/ranking/finished/seasons/" + rest::PathValue(season) + "?size=" + rest::PathValue(pageSize) +
                   "&page=" + rest::PathValue(page)),
        rest::Token::Yes, Policy());
}

}  // namespace game
