/*
 * Forwards the tournament requests to the REST client and keeps the paging and busy state around
 * them. Each request first resolves the singleton through Live and answers with a failed
 * observable when there is none. The two paged requests add a step that moves their own index on,
 * and the requests with a busy flag are wrapped in Busy last. Callbacks hold a handle instead of a
 * raw pointer and test it again, because an answer may arrive after the instance is gone.
 */
#include "clubs/tournament/ClubTournamentDataSource.h"

#include <stdexcept>

#include "foundation/GameData.h"
#include "server/rest/RestClient.h"

namespace game {

using platform::Observable;

namespace {

// The live instance through a handle that reads as none once it is gone.
platform::Ref<ClubTournamentDataSource> Live() {
    auto* self = ClubTournamentDataSource::instance();
    return self ? self->RefAs<ClubTournamentDataSource>() : platform::Ref<ClubTournamentDataSource>();
}

// Reports the missing instance through the observable's error path instead of throwing at the
// caller. The type cannot be deduced, so each use has to name it.
template <class T>
Observable<T> Missing() {
    return Observable<T>::Throw(std::make_exception_ptr(std::runtime_error("ClubTournamentDataSource is missing")));
}

}  // namespace

// The member pointer lets one body serve every busy flag. A flag is a bool and not a counter, so
// calls sharing one must not overlap: the first to end would clear it for both.
template <class T>
Observable<T> ClubTournamentDataSource::Busy(const platform::Ref<ClubTournamentDataSource>& self,
                                             bool ClubTournamentDataSource::*flag, const Observable<T>& call) {
    (*self).*flag = true;
    // Finally is attached outside the callers' Do steps, so by the time the flag drops after an
    // answer the page index has already moved.
    return call.Finally([self, flag] {
        if (auto* live = self.get()) live->*flag = false;
    });
}

// Without an instance this reads false, the same as an idle one.
bool ClubTournamentDataSource::LoadingRankingPage() {
    auto self = Live();
    return self && self->loadingRankingPage_;
}
// False without an instance too, which makes the club list keep its loading row.
bool ClubTournamentDataSource::LastRankingPageLoaded() {
    auto self = Live();
    return self && self->lastRankingPageLoaded_;
}
bool ClubTournamentDataSource::LoadingClubMembersRankingPage() {
    auto self = Live();
    return self && self->loadingClubMembersRankingPage_;
}
bool ClubTournamentDataSource::LastClubMembersPageLoaded() {
    auto self = Live();
    return self && self->lastClubMembersPageLoaded_;
}
// Covers CollectTournamentReward alone; the two requests that only read rewards set no flag.
bool ClubTournamentDataSource::CollectingReward() {
    auto self = Live();
    return self && self->collectingReward_;
}
bool ClubTournamentDataSource::LoadingEndedSeasonData() {
    auto self = Live();
    return self && self->loadingEndedSeasonData_;
}

// The index is read when the call is built, not when it is subscribed. Two calls built before the
// first answer would both ask for page 0 and leave the index at 2, passing over page 1, so callers
// check LoadingRankingPage first.
Observable<ClubTournamentRankingPageResponse> ClubTournamentDataSource::LoadNextRankingPage() {
    auto self = Live();
    if (!self) return Missing<ClubTournamentRankingPageResponse>();
    auto call = RestClient::ClubTournamentWs()
                    .GetTournamentRankingPage(self->currentPageIndex_)
                    .Do([self](const ClubTournamentRankingPageResponse& page) {
                        if (auto* live = self.get()) {
                            ++live->currentPageIndex_;
                            live->lastRankingPageLoaded_ = page.rankingPage.last;
                        }
                    });
    return Busy(self, &ClubTournamentDataSource::loadingRankingPage_, call);
}

// Has its own index, last-page mark and flag, so both rankings can page at the same time.
Observable<ClubTournamentClubMemberRankingPageResponse> ClubTournamentDataSource::LoadNextClubMembersRankingPage() {
    auto self = Live();
    if (!self) return Missing<ClubTournamentClubMemberRankingPageResponse>();
    auto call = RestClient::ClubTournamentWs()
                    .GetTournamentClubMembersRankingPage(self->currentClubMembersPageIndex_)
                    .Do([self](const ClubTournamentClubMemberRankingPageResponse& page) {
                        if (auto* live = self.get()) {
                            ++live->currentClubMembersPageIndex_;
                            live->lastClubMembersPageLoaded_ = page.membersRankingPage.last;
                        }
                    });
    return Busy(self, &ClubTournamentDataSource::loadingClubMembersRankingPage_, call);
}

// Rows already handed out are not touched. The scrollers only append, so page 0 fetched after a
// reset lands behind whatever rows they still hold.
void ClubTournamentDataSource::ResetClubRankPages() {
    if (auto self = Live()) {
        self->lastRankingPageLoaded_ = false;
        self->currentPageIndex_ = 0;
    }
}

void ClubTournamentDataSource::ResetClubMembersRankPages() {
    if (auto self = Live()) {
        self->currentClubMembersPageIndex_ = 0;
        self->lastClubMembersPageLoaded_ = false;
    }
}

// The instance is only tested for presence; no state of it is read or changed.
Observable<ClubTournamentSeasonRewardResponse> ClubTournamentDataSource::GetAvailableSeasonRewards() {
    if (!Live()) return Missing<ClubTournamentSeasonRewardResponse>();
    return RestClient::ClubTournamentWs().GetAvailableSeasonReward();
}

Observable<CollectRewardResponse> ClubTournamentDataSource::CollectTournamentReward() {
    auto self = Live();
    if (!self) return Missing<CollectRewardResponse>();
    auto call = RestClient::ClubTournamentWs().CollectReward().Do([](const CollectRewardResponse& answer) {
        // Goes to the shared player data and needs no handle to this object. With no user loaded
        // the answer still reaches the caller, but nothing is stored.
        if (auto user = GameData::User()) user->LastLevelUpReward = answer.levelUpdate;
    });
    return Busy(self, &ClubTournamentDataSource::collectingReward_, call);
}

Observable<ClubTournamentUserRewardResponse> ClubTournamentDataSource::GetTournamentRewards() {
    if (!Live()) return Missing<ClubTournamentUserRewardResponse>();
    return RestClient::ClubTournamentWs().GetTournamentRewards();
}

Observable<std::vector<ClubTournamentSeasonNameResponse>> ClubTournamentDataSource::LoadEndedSeasonsList() {
    if (!Live()) return Missing<std::vector<ClubTournamentSeasonNameResponse>>();
    return RestClient::ClubTournamentWs().GetTournamentEndedSeasons();
}

// Page and size come from the caller, so the indexes of the running season's rankings stay as they
// are.
Observable<ClubTournamentFinishedSeasonResponse> ClubTournamentDataSource::LoadEndedSeasonData(std::int64_t season,
                                                                                              std::int32_t page,
                                                                                              std::int32_t pageSize) {
    auto self = Live();
    if (!self) return Missing<ClubTournamentFinishedSeasonResponse>();
    return Busy(self, &ClubTournamentDataSource::loadingEndedSeasonData_,
                RestClient::ClubTournamentWs().GetEndedSeasonHistory(season, page, pageSize));
}

}  // namespace game
