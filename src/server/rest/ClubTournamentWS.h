// The seasonal club tournament: paged rankings of clubs and of the player's club members, the rewards
// by place, the season reward waiting to be collected, finished seasons and their rankings. Every
// call carries the access token and retries without limit every 2 s: the caller never hears a
// transport failure while it keeps the subscription, a refused reward collection included. Main
// thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/json/JsonFwd.h"
#include "foundation/rewards/CollectRewardResponse.h"
#include "platform/rx/Observable.h"
#include "server/rest/BaseWS.h"

namespace game {

// The tournament's records. Their members (the three rankings each hold one page of places) are the
// tournament feature's; until it adds them an answer is only checked to be a JSON object.
struct ClubTournamentRankingPageResponse {};
JSON_DECLARE(ClubTournamentRankingPageResponse);
struct ClubTournamentClubMemberRankingPageResponse {};
JSON_DECLARE(ClubTournamentClubMemberRankingPageResponse);
struct ClubTournamentUserRewardResponse {};
JSON_DECLARE(ClubTournamentUserRewardResponse);
struct ClubTournamentSeasonRewardResponse {};
JSON_DECLARE(ClubTournamentSeasonRewardResponse);
struct ClubTournamentSeasonNameResponse {};
JSON_DECLARE(ClubTournamentSeasonNameResponse);
struct ClubTournamentFinishedSeasonResponse {};
JSON_DECLARE(ClubTournamentFinishedSeasonResponse);

class ClubTournamentWS : public BaseWS {
public:
    // GET "/club-tournament/clubs/ranking?page={page}".
    platform::Observable<ClubTournamentRankingPageResponse> GetTournamentRankingPage(std::int32_t page);
    // GET "/club-tournament/club-members/ranking?page={page}".
    platform::Observable<ClubTournamentClubMemberRankingPageResponse> GetTournamentClubMembersRankingPage(
        std::int32_t page);
    // GET "/club-tournament/rewards".
    platform::Observable<ClubTournamentUserRewardResponse> GetTournamentRewards();
    // POST "/club-tournament/rewards/collect".
    platform::Observable<CollectRewardResponse> CollectReward();
    // GET "/club-tournament/rewards/to-collect".
    platform::Observable<ClubTournamentSeasonRewardResponse> GetAvailableSeasonReward();
    // GET "/club-tournament/seasons/finished".
    platform::Observable<std::vector<ClubTournamentSeasonNameResponse>> GetTournamentEndedSeasons();
    // GET "/club-tournament/clubs/ranking/finished/seasons/{season}?size={pageSize}&page={page}".
    platform::Observable<ClubTournamentFinishedSeasonResponse> GetEndedSeasonHistory(std::int64_t season,
                                                                                     std::int32_t page,
                                                                                     std::int32_t pageSize);
};

}  // namespace game
