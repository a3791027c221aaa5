#include "server/rest/ClubTournamentWS.h"

#include "server/rest/EndpointRecipe.h"
#include "server/rest/PathValue.h"

namespace game {

JSON_RECORD(ClubTournamentRankingPageResponse)
JSON_RECORD(ClubTournamentClubMemberRankingPageResponse)
JSON_RECORD(ClubTournamentUserRewardResponse)
JSON_RECORD(ClubTournamentSeasonRewardResponse)
JSON_RECORD(ClubTournamentSeasonNameResponse)
JSON_RECORD(ClubTournamentFinishedSeasonResponse)

namespace {

std::string Tournament(const std::string& path) { return BaseWS::RestUrl() + "/club-tournament" + path; }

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

platform::Observable<CollectRewardResponse> ClubTournamentWS::CollectReward() {
    return rest::Post<CollectRewardResponse>(Tournament("/rewards/collect"), std::string(), rest::Token::Yes, Policy());
}

platform::Observable<ClubTournamentSeasonRewardResponse> ClubTournamentWS::GetAvailableSeasonReward() {
    return rest::Get<ClubTournamentSeasonRewardResponse>(Tournament("/rewards/to-collect"), rest::Token::Yes, Policy());
}

platform::Observable<std::vector<ClubTournamentSeasonNameResponse>> ClubTournamentWS::GetTournamentEndedSeasons() {
    return rest::Get<std::vector<ClubTournamentSeasonNameResponse>>(Tournament("/seasons/finished"), rest::Token::Yes,
                                                                    Policy());
}

platform::Observable<ClubTournamentFinishedSeasonResponse> ClubTournamentWS::GetEndedSeasonHistory(std::int64_t season,
                                                                                                  std::int32_t page,
                                                                                                  std::int32_t pageSize) {
    return rest::Get<ClubTournamentFinishedSeasonResponse>(
        Tournament("/clubs/ranking/finished/seasons/" + rest::PathValue(season) + "?size=" + rest::PathValue(pageSize) +
                   "&page=" + rest::PathValue(page)),
        rest::Token::Yes, Policy());
}

}  // namespace game
