// The one door to the club tournament's server calls, and the holder of the paging state of its two
// rankings (the clubs, and the members of the player's club) with the busy flags of the pages, the
// reward collection and the finished seasons' rankings. It keeps no rows: each page goes to its
// caller. Every operation returns a cold call; its busy flag is set when the operation is called and
// cleared when the call ends or its subscription is let go, so a call built and never subscribed
// leaves the flag set. A page's reply moves the page number on and notes whether it was the last
// before the caller hears of it; a failed attempt moves nothing. Without a live instance the calls
// fail at once, the missing instance logged. Lives with the lobby's managers, which outlast the clubs
// scene. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/Singleton.h"
#include "foundation/rewards/CollectRewardResponse.h"
#include "platform/rx/Observable.h"
#include "server/rest/ClubTournamentWS.h"

namespace game {

class ClubTournamentDataSource : public Singleton<ClubTournamentDataSource> {
public:
    static bool LoadingRankingPage();
    static bool LastRankingPageLoaded();
    static bool LoadingClubMembersRankingPage();
    static bool LastClubMembersPageLoaded();
    static bool CollectingReward();
    static bool LoadingEndedSeasonData();

    // The club ranking's next page. Callers ask only while neither a page loads nor the last arrived.
    static platform::Observable<ClubTournamentRankingPageResponse> LoadNextRankingPage();
    // The same for the ranking of the player's club members.
    static platform::Observable<ClubTournamentClubMemberRankingPageResponse> LoadNextClubMembersRankingPage();
    // Back to page 0 with the last page not yet seen; a running request keeps its flag and, when it
    // is answered, still moves the number on.
    static void ResetClubRankPages();
    static void ResetClubMembersRankPages();

    static platform::Observable<ClubTournamentSeasonRewardResponse> GetAvailableSeasonRewards();
    // Stores the answer's level-up prize (none without a level-up) as the player's last before the
    // caller hears of it.
    static platform::Observable<CollectRewardResponse> CollectTournamentReward();
    static platform::Observable<ClubTournamentUserRewardResponse> GetTournamentRewards();
    static platform::Observable<std::vector<ClubTournamentSeasonNameResponse>> LoadEndedSeasonsList();
    static platform::Observable<ClubTournamentFinishedSeasonResponse> LoadEndedSeasonData(std::int64_t season,
                                                                                         std::int32_t page,
                                                                                         std::int32_t pageSize);

private:
    // Sets the flag now and clears it when the call ends or is let go, on an instance still alive.
    template <class T>
    static platform::Observable<T> Busy(const platform::Ref<ClubTournamentDataSource>& self,
                                        bool ClubTournamentDataSource::*flag, const platform::Observable<T>& call);

    bool loadingRankingPage_ = false;
    bool lastRankingPageLoaded_ = false;
    std::int32_t currentPageIndex_ = 0;
    bool loadingClubMembersRankingPage_ = false;
    bool lastClubMembersPageLoaded_ = false;
    std::int32_t currentClubMembersPageIndex_ = 0;
    bool collectingReward_ = false;
    bool loadingEndedSeasonData_ = false;
};

}  // namespace game
