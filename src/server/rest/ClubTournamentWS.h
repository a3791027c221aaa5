// The seasonal club tournament: paged rankings of clubs and of the player's club members, the rewards
// by place, the season reward waiting to be collected, finished seasons and their rankings. Every
// call carries the access token and retries without limit every 2 s: the caller never hears a
// transport failure while it keeps the subscription. Only the reward collection passes on a refusal
// for good (a 4xx other than 401, 408 and 429). Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/json/JsonFwd.h"
#include "foundation/model/ClubLeagueKey.h"
#include "foundation/paging/Page.h"
#include "foundation/rewards/CollectRewardResponse.h"
#include "foundation/rewards/Reward.h"
#include "platform/rx/Observable.h"
#include "server/rest/BaseWS.h"

namespace game {

// The tournament's records, each as the server sends it; a reference member may be null.
// A club's place in the season's club ranking.
struct ClubTournamentClubRankingPlaceResponse {
    std::int64_t clubId = 0;
    // None shows no number.
    std::optional<double> collectedPoints;
    // 1 is first.
    std::int64_t place = 0;
    std::string clubName;
    // The tier the row names and shows the emblem of; none shows neither.
    std::optional<ClubLeagueKey> clubLeague;
    // The tier of the avatar's frame.
    ClubLeagueKey clubCurrentLeague;
    std::int32_t clubLevel = 0;
    std::int32_t clubAvatarId = 0;
};
JSON_DECLARE(ClubTournamentClubRankingPlaceResponse);
struct ClubTournamentRankingPageResponse {
    std::string name;
    Page<ClubTournamentClubRankingPlaceResponse> rankingPage;
    // The player's own club; none without one.
    std::optional<ClubTournamentClubRankingPlaceResponse> clubRankingPlace;
};
JSON_DECLARE(ClubTournamentRankingPageResponse);
// A member's place inside the player's club.
struct ClubTournamentClubMemberPlaceResponse {
    std::int64_t userId = 0;
    std::int64_t place = 0;
    // Below 0 shows "?".
    double collectedPoints = 0;
    std::string userName;
    std::int32_t userLevel = 0;
    std::string avatarUrl;
    std::int32_t avatarId = 0;
    std::int32_t frameId = 0;
    std::int32_t backgroundId = 0;
    std::int32_t playerTitleId = 0;
};
JSON_DECLARE(ClubTournamentClubMemberPlaceResponse);
struct ClubTournamentClubMemberRankingPageResponse {
    Page<ClubTournamentClubMemberPlaceResponse> membersRankingPage;
    // The player's own row; none when absent.
    std::optional<ClubTournamentClubMemberPlaceResponse> userRankingPlace;
};
JSON_DECLARE(ClubTournamentClubMemberRankingPageResponse);
// The reward of one band of places: from startingPlace to finalPlace, or every place from
// startingPlace on when finalPlace is none.
struct ClubTournamentRewardResponse {
    std::int64_t startingPlace = 0;
    std::optional<std::int64_t> finalPlace;
    Reward reward;

    bool Covers(std::int64_t place) const { return place >= startingPlace && (!finalPlace || place <= *finalPlace); }
};
JSON_DECLARE(ClubTournamentRewardResponse);
struct ClubTournamentUserRewardResponse {
    // In display order.
    std::vector<ClubTournamentRewardResponse> rewards;
    // The band the player's club would be rewarded by now; none when none.
    std::optional<ClubTournamentRewardResponse> currentUserReward;
};
JSON_DECLARE(ClubTournamentUserRewardResponse);
// The player's reward from a finished season: none when nothing waits, or while the server still
// distributes that season's rewards.
struct ClubTournamentSeasonRewardResponse {
    std::int64_t season = 0;
    std::optional<Reward> reward;
    bool isRewardGivingInProgress = false;
};
JSON_DECLARE(ClubTournamentSeasonRewardResponse);
struct ClubTournamentSeasonNameResponse {
    std::int64_t season = 0;
    std::string name;
};
JSON_DECLARE(ClubTournamentSeasonNameResponse);
// A club's row in a finished season's ranking.
struct ClubTournamentSeasonHistoryRowResponse {
    std::int64_t clubId = 0;
    std::int64_t place = 0;
    double collectedPoints = 0;
    std::string clubName;
    std::int32_t clubAvatarId = 0;
    // The tier of the avatar's frame.
    ClubLeagueKey clubCurrentLeague;
};
JSON_DECLARE(ClubTournamentSeasonHistoryRowResponse);
struct ClubTournamentFinishedSeasonResponse {
    std::int64_t season = 0;
    Page<ClubTournamentSeasonHistoryRowResponse> rankingHistoryPage;
    // The player's club in that season; none when it had no place.
    std::optional<ClubTournamentSeasonHistoryRowResponse> clubRankingHistoryPlace;
};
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
    // POST "/club-tournament/rewards/collect"; a refusal for good fails at once.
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
