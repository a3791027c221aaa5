/*
 * Turns the tournament's server answers into rows. The rewards page creates one lasting row per
 * band, while the ranking pages pass each answer's entries to a scroller that appends them and
 * reloads its list. The list then calls back for the row count and the cells, and the scroller's
 * subclasses supply the fill and the last-page test. That test reads ClubTournamentDataSource, so
 * a page has to be noted there before its entries are shown. Each page also fills a separate row
 * for the player's own entry, which a view follower ties to the matching row.
 */
#include "clubs/tournament/ClubTournamentPages.h"

#include <algorithm>

#include "clubs/ClubWidgets.h"
#include "clubs/tournament/ClubTournamentDataSource.h"
#include "foundation/GameData.h"
#include "foundation/SignedInUser.h"
#include "foundation/i18n/I18n.h"
#include "foundation/rewards/RewardsExtensions.h"
#include "platform/services/NumberFormat.h"
#include "ui/windows/WindowsSpawner.h"

namespace game {

using clubui::SetActive;
using clubui::SetText;

namespace {

// False for a player without a club. The club is looked up on every call, so a change of club
// shows at the next fill.
bool IsOwnClub(std::int64_t clubId) {
    const auto club = clubui::OwnClub();
    return club && club->id == clubId;
}

// The pattern groups thousands, drops decimals and keeps at least one digit: 0 stays "0", and
// 12345 becomes "12,345" where the comma is the group separator.
std::string Points(double points) { return platform::FormatNumber(points, "#,##0"); }

void InitBackground(const platform::Ref<ListRowBackground>& background, bool highlight) {
    if (background) background->Init(highlight);
}

}  // namespace

void OpenTournamentClubCard(std::int64_t clubId) { WindowsSpawner::ClubCard(clubId); }

// ---- rewards -----------------------------------------------------------------------------------

void ClubTournamentRewardRowPlace::SetPlace(std::optional<std::int64_t> from, std::optional<std::int64_t> to) {
    // The band's last place decides, so 1 to 3 counts as podium and 4 to 10 does not. A band
    // without a last place never does.
    const bool podium = to && *to < 4;
    if (placeIcon) placeIcon->gameObject().SetActive(podium);
    SetActive(placeTextContainer, from && *from > 3);
    if (!to) {
        if (from) SetText(placeText, std::to_string(*from) + "+");
        return;
    }
    if (podium) {
        // The band's first place picks the picture: a band from 2 to 3 takes entry 1. The lower
        // bound is tested before the cast, since a negative place would turn into a huge index. A
        // place without a picture leaves the sprite as it was.
        if (from && placeIcon && *from >= 1 && static_cast<std::size_t>(*from) <= podiumImages.size())
            placeIcon->SetSprite(podiumImages[static_cast<std::size_t>(*from - 1)]);
        return;
    }
    if (!from) return;
    SetText(placeText, *from == *to ? std::to_string(*from) : std::to_string(*from) + " - " + std::to_string(*to));
}

// Can be called again on the same row: the old reward views are replaced, not added to.
void ClubTournamentRewardRow::Init(const ClubTournamentRewardResponse& band, bool isPlayersBand) {
    InitBackground(mainBackground, isPlayersBand);
    InitBackground(positionBackground, isPlayersBand);
    if (place) place->SetPlace(band.startingPlace, band.finalPlace);
    // The objects must be destroyed before the list is cleared, as it is the row's record of them.
    // Clearing it also restarts the positions, which SpawnReward derives from its size.
    for (auto& view : _views)
        if (view) platform::GameObject::Destroy(view->gameObject().ref());
    _views.clear();
    const auto ordered =
        RewardsExtensions::OrderByComponent(band.reward.components, [](const RewardComponent& c) { return &c; }).ToList();
    // The cut comes after the ordering, so the rewards kept are the first seven in display order,
    // not in the order received. With 9 components 7 are shown and the button appears; with
    // exactly 7 it stays hidden.
    const auto shown = std::min(ordered.size(), MaxRewardsInRow);
    for (std::size_t i = 0; i < shown; ++i) SpawnReward(ordered[i], rewardsContainer);
    SetActive(moreRewardsButtonContainer, band.reward.components.size() > MaxRewardsInRow);
}

void ClubTournamentRewardRow::SpawnReward(const RewardComponent& component, const platform::Ref<platform::GameObject>& container) {
    if (!rewardTemplate || !container) return;
    auto view = rewardTemplate.Instantiate(container);
    if (!view) return;
    view->BindWithSingleComponent(component);
    // Side by side from the left of the container.
    if (auto rect = view->GetComponent<platform::RectTransform>()) {
        const float width = rect->sizeDelta().x;
        // The number of views already listed is this one's index, so the view is pushed only after
        // it is placed. With a width of 100 the views start at 0, 110 and 220. Each step uses the
        // new view's own width, so the views need equal widths to line up.
        rect->SetAnchoredPosition({static_cast<float>(_views.size()) * (width + 10), 0});
    }
    _views.push_back(view);
}

// A row without the button yields a stream that never fires, so callers can subscribe without
// testing for it.
platform::Observable<platform::Unit> ClubTournamentRewardRow::OnMoreRewardsButtonClicked() const {
    return moreRewardsButton ? moreRewardsButton->onClick() : platform::Observable<platform::Unit>::Never();
}

void ClubTournamentRewardsPage::MoreRewards(const ClubTournamentRewardResponse& band) const {
    if (onMoreRewardsButtonClicked) onMoreRewardsButtonClicked(band);
}

// Expects one call per page object: rows and subscriptions add up and nothing here clears them.
// The pinned row is filled first, but SpawnRewards decides whether it is visible.
void ClubTournamentRewardsPage::Init(const ClubTournamentUserRewardResponse& table) {
    SetActive(progressBar, false);
    auto self = RefAs<ClubTournamentRewardsPage>();
    if (table.currentUserReward && currentUserClubRow) {
        currentUserClubRow->Init(*table.currentUserReward, true);
        currentUserClubRow->OnMoreRewardsButtonClicked()
            .Subscribe([self, band = *table.currentUserReward](platform::Unit) {
                if (self) self->MoreRewards(band);
            })
            .AddTo(*this);
    }
    SpawnRewards(table);
}

void ClubTournamentRewardsPage::SpawnRewards(const ClubTournamentUserRewardResponse& table) {
    // Hidden until a band below proves to be the player's; without a match it stays hidden.
    if (currentUserClubRow) currentUserClubRow->gameObject().SetActive(false);
    auto self = RefAs<ClubTournamentRewardsPage>();
    for (const auto& band : table.rewards) {
        // The bands are compared by their rewards, not by their places.
        const bool isPlayers = table.currentUserReward && band.reward.Equals(table.currentUserReward->reward);
        if (!rewardRowTemplate || !rewardsContainer) return;
        auto row = rewardRowTemplate.Instantiate(rewardsContainer);
        if (!row) continue;
        row->gameObject().SetName("Band_" + std::to_string(band.startingPlace));
        row->Init(band, isPlayers);
        row->OnMoreRewardsButtonClicked()
            .Subscribe([self, band](platform::Unit) {
                if (self) self->MoreRewards(band);
            })
            .AddTo(*this);
        _rows.push_back(row);
        if (isPlayers && currentUserClubRow) {
            currentUserClubRow->gameObject().SetActive(true);
            // The follower needs the spawned row's rectangle, so it can be set only once that row
            // exists.
            if (currentUserClubRowViewFollower)
                currentUserClubRowViewFollower->SetViewToFollow(row->GetComponent<platform::RectTransform>());
        }
    }
    // Runs after the loop because the layout places the rows as a whole.
    if (layOutRows) layOutRows();
}

// ---- list cells --------------------------------------------------------------------------------

void ClubTournamentListCell::ShowLoadingRow(const platform::Template<ClubTournamentLoadingRow>& loadingRowTemplate) {
    SetActive(content, false);
    // The loading row is made once per cell and then only switched on and off. Its parent is the
    // cell itself, not the content, since it would otherwise be hidden along with the content.
    if (!_loadingRow && loadingRowTemplate) _loadingRow = loadingRowTemplate.Instantiate(gameObject().ref());
    if (_loadingRow) _loadingRow->gameObject().SetActive(true);
}

// Every entry fill starts here, because a reused cell may last have served as the loading row.
void ClubTournamentListCell::ShowEntry() {
    SetActive(content, true);
    if (_loadingRow) _loadingRow->gameObject().SetActive(false);
}

// Subscribes once for the row's lifetime. The handler looks up the stored action at click time, so
// Init can swap the action without subscribing again.
void ClubTournamentClubRow::Start() {
    if (!clubAvatar) return;
    auto self = RefAs<ClubTournamentClubRow>();
    clubAvatar->OnAvatarClick()
        .Subscribe([self](platform::Unit) {
            if (self && self->_onAvatarClicked) self->_onAvatarClicked();
        })
        .AddTo(*this);
}

void ClubTournamentClubRow::Init(const ClubTournamentClubRankingPlaceResponse& data, std::function<void()> onAvatarClicked) {
    _onAvatarClicked = std::move(onAvatarClicked);
    UpdateUi(data);
}

void ClubTournamentClubRow::UpdateUi(const ClubTournamentClubRankingPlaceResponse& data) {
    ShowEntry();
    _clubId = data.clubId;
    if (place) place->Init(data.place);
    SetText(clubNameText, platform::EscapeRichText(data.clubName));
    // The text is written even when there are no points, because a reused row still carries the
    // previous club's.
    SetText(pointsText, data.collectedPoints ? Points(*data.collectedPoints) : std::string());
    SetText(leagueText, data.clubLeague ? data.clubLeague->GetLeagueName() : std::string());
    if (leagueImage) {
        leagueImage->gameObject().SetActive(data.clubLeague.has_value());
        if (data.clubLeague) clubui::ShowTier(leagueImage, data.clubLeague);
    }
    const bool own = IsOwnClub(data.clubId);
    InitBackground(mainBackground, own);
    InitBackground(positionBackground, own);
    // The avatar takes clubCurrentLeague, whereas the league name and picture above take
    // clubLeague; the two are separate fields of the answer.
    if (clubAvatar) clubAvatar->Initialize(data.clubAvatarId, data.clubCurrentLeague);
}

void ClubTournamentClubMemberRow::Init(const ClubTournamentClubMemberPlaceResponse& data) {
    ShowEntry();
    if (place) place->Init(data.place);
    if (avatar) avatar->Bind(data.userId, data.avatarId, data.frameId, data.avatarUrl);
    _memberId = data.userId;
    if (backgroundSkinLoader) backgroundSkinLoader->SetUpBackgroundSkin(data.backgroundId);
    // Init runs on every reuse, so the flag keeps one click from opening the profile several
    // times. The handler reads _memberId through the row and not from a captured copy, so the
    // single subscription serves each later member.
    if (!_avatarButtonSubscribed && profileButton) {
        _avatarButtonSubscribed = true;
        auto self = RefAs<ClubTournamentClubMemberRow>();
        profileButton->onClick()
            .Subscribe([self](platform::Unit) {
                if (self && WindowsSpawner::instanceExists()) WindowsSpawner::instance()->PlayerProfile(self->_memberId);
            })
            .AddTo(*this);
    }
    SetText(memberNameText, platform::EscapeRichText(data.userName));
    SetText(levelText, I18n::Get("LEVEL") + ": " + std::to_string(data.userLevel));
    // A negative value stands for unknown points and shows "?"; zero is a real score and shows
    // "0".
    SetText(pointsText, data.collectedPoints < 0 ? std::string("?") : Points(data.collectedPoints));
    const bool own = SignedInUserId() == data.userId;
    InitBackground(mainBackground, own);
    InitBackground(positionBackground, own);
}

// ---- list providers ----------------------------------------------------------------------------

template <class Row, class Entry>
void ClubTournamentScroller<Row, Entry>::Start() {
    if (listView) listView->SetDataSource(this);
}

// The list was given a plain pointer to this object in Start, so it has to be withdrawn before the
// object goes.
template <class Row, class Entry>
void ClubTournamentScroller<Row, Entry>::OnDestroy() {
    if (listView) listView->SetDataSource(nullptr);
}

// The new entries go behind the old ones, so the same offset shows the same rows after the reload.
// The offset has to be read before ReloadData and put back after it.
template <class Row, class Entry>
void ClubTournamentScroller<Row, Entry>::UpdateData(const std::vector<Entry>& more) {
    _data.insert(_data.end(), more.begin(), more.end());
    if (!listView) return;
    const auto offset = listView->ScrollOffset();
    listView->ReloadData();
    listView->SetScrollOffset(offset);
}

template <class Row, class Entry>
int ClubTournamentScroller<Row, Entry>::GetRowCount(platform::RecyclingListView&) {
    // One extra row stands for the loading row while pages remain. With 20 entries the list has 21
    // rows and index 20 is the loading one; if a last page then brings 5 more, it has exactly 25.
    return static_cast<int>(_data.size()) + (LastPageLoaded() ? 0 : 1);
}

template <class Row, class Entry>
float ClubTournamentScroller<Row, Entry>::GetRowHeight(platform::RecyclingListView&, int) {
    return rowHeight;
}

// Reuses a cell the list has released, or makes one from the template, then fills it. An empty
// handle comes back for an index out of range or when no cell can be made.
template <class Row, class Entry>
platform::Ref<platform::GameObject> ClubTournamentScroller<Row, Entry>::GetRowView(platform::RecyclingListView& list, int index) {
    const int count = static_cast<int>(_data.size());
    if (index < 0 || index > count || (index == count && LastPageLoaded())) return {};
    platform::Ref<Row> row;
    if (auto recycled = list.DequeueReusableRow()) row = recycled->template GetComponent<Row>();
    // Also reached when a recycled object lacks the Row component; a fresh cell is made instead.
    if (!row) {
        if (!rowTemplate) return {};
        row = rowTemplate.Instantiate(list.content() ? list.content()->gameObject().ref() : list.gameObject().ref());
        if (!row) return {};
    }
    // Must return before the fill below, as this index lies one past the last entry.
    if (index == count) {
        row->ShowLoadingRow(progressBarRowTemplate);
        return row->gameObject().ref();
    }
    // Fill stands left of the && so the cell is filled even without a follower. The target is set
    // again at every fill of the player's entry, because recycling may have moved that entry to
    // another cell.
    if (Fill(*row, _data[static_cast<std::size_t>(index)]) && currentUserClubRowViewFollower)
        currentUserClubRowViewFollower->SetViewToFollow(row->ParentRectTransform() ? row->ParentRectTransform()
                                                                                   : row->template GetComponent<platform::RectTransform>());
    return row->gameObject().ref();
}

// The template's bodies are in this source file, so other files can link only against the
// instances named here. A ranking with new row or entry types needs its own line.
template class ClubTournamentScroller<ClubTournamentClubRow, ClubTournamentClubRankingPlaceResponse>;
template class ClubTournamentScroller<ClubTournamentClubMemberRow, ClubTournamentClubMemberPlaceResponse>;

bool ClubTournamentRankPageScroller::LastPageLoaded() const { return ClubTournamentDataSource::LastRankingPageLoaded(); }

bool ClubTournamentRankPageScroller::Fill(ClubTournamentClubRow& row, const ClubTournamentClubRankingPlaceResponse& entry) {
    // The action reads the id of this fill: the row shows another club once recycled.
    row.Init(entry, [clubId = entry.clubId] { OpenTournamentClubCard(clubId); });
    return IsOwnClub(entry.clubId);
}

bool ClubTournamentMembersRankPageScroller::LastPageLoaded() const {
    return ClubTournamentDataSource::LastClubMembersPageLoaded();
}

// The result tells GetRowView whether the pinned row should follow this cell.
bool ClubTournamentMembersRankPageScroller::Fill(ClubTournamentClubMemberRow& row,
                                                  const ClubTournamentClubMemberPlaceResponse& entry) {
    row.Init(entry);
    return SignedInUserId() == entry.userId;
}

// ---- ranking pages -----------------------------------------------------------------------------

void ClubTournamentRankPage::Start() {
    if (!scrollRect) return;
    auto self = RefAs<ClubTournamentRankPage>();
    // The page only reports the end of the scroll. The callback is looked up when the event fires,
    // so it may be set after Start; whether another page is due is left to it.
    scrollRect->OnVerticalScrollReachedEnd()
        .Subscribe([self](platform::Unit) {
            if (self && self->onVerticalScrollReachedEnd) self->onVerticalScrollReachedEnd();
        })
        .AddTo(*this);
}

void ClubTournamentRankPage::ShowTournamentRankingPage(const ClubTournamentRankingPageResponse& answer) {
    if (scroller) scroller->UpdateData(answer.rankingPage.content);
    if (!currentUserClubRow) return;
    // Every page's answer decides anew: without a place for the player's club the pinned row is
    // hidden, even if an earlier page had shown it.
    currentUserClubRow->gameObject().SetActive(answer.clubRankingPlace.has_value());
    if (answer.clubRankingPlace)
        currentUserClubRow->Init(*answer.clubRankingPlace,
                                 [clubId = answer.clubRankingPlace->clubId] { OpenTournamentClubCard(clubId); });
}

void ClubTournamentClubMembersRankPage::Start() {
    // Membership is tested once, at start. A player without a club gets no subscription, so
    // scrolling never asks for a page.
    if (!scroll || !clubui::OwnClub()) return;
    auto self = RefAs<ClubTournamentClubMembersRankPage>();
    scroll->OnVerticalScrollReachedEnd()
        .Subscribe([self](platform::Unit) {
            if (self && self->onVerticalScrollReachedEnd) self->onVerticalScrollReachedEnd();
        })
        .AddTo(*this);
}

// Exactly one of the two is shown: the notice for players without a club, or the ranking.
void ClubTournamentClubMembersRankPage::Setup(bool isMember) {
    SetActive(noClubText, !isMember);
    SetActive(pageContainer, isMember);
}

void ClubTournamentClubMembersRankPage::ShowRankingPage(const ClubTournamentClubMemberRankingPageResponse& answer) {
    if (scroller) scroller->UpdateData(answer.membersRankingPage.content);
    if (!currentUserClubRow) return;
    currentUserClubRow->gameObject().SetActive(answer.userRankingPlace.has_value());
    // No click action is passed, unlike for the club row: a member row opens the profile itself.
    if (answer.userRankingPlace) currentUserClubRow->Init(*answer.userRankingPlace);
}

}  // namespace game
