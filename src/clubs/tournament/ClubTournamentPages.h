// The club tournament window's three pages: the rewards by bands of places, with the band the
// player's club is in now marked and pinned; the ranking of clubs; and the ranking of the members of
// the player's club. Both rankings are recycling lists inside a scroll view whose end asks the window
// for the next page; a loading row ends a list until its last page has arrived, and the player's own
// entry is pinned at the list's edge while its row is out of view. A recycled row is filled again on
// every reuse, and its handlers read the entry of its latest fill. Club and member names are escaped
// before they enter rich text. Scene components; main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "foundation/rewards/RewardComponent.h"
#include "platform/engine/Component.h"
#include "platform/engine/Template.h"
#include "platform/rx/Disposable.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/RecyclingListView.h"
#include "platform/toolkit/Text.h"
#include "server/rest/ClubTournamentWS.h"
#include "startup/profile/PlayerAvatarView.h"
#include "ui/clubs/ClubAvatarView.h"
#include "ui/decorations/PlayerDecorations.h"
#include "ui/layout/DisplayHelpers.h"
#include "ui/layout/ViewFollower.h"
#include "ui/rewards/RewardView.h"
#include "ui/widgets/KvScrollRect.h"
#include "ui/widgets/tabs/TabMenu.h"

namespace game {

// The place of a band: a podium picture for a band within the first three places, else "5", "4 - 10"
// or "11+" for a band without a last place.
class ClubTournamentRewardRowPlace : public platform::Component {
public:
    platform::Ref<platform::Image> placeIcon;
    platform::Ref<platform::Text> placeText;
    platform::Ref<platform::GameObject> placeTextContainer;
    // Entry 0 for place 1, 1 for place 2, 2 for place 3.
    std::vector<platform::Sprite> podiumImages;

    void Init(std::optional<std::int64_t> from, std::optional<std::int64_t> to) { SetPlace(from, to); }
    void SetPlace(std::optional<std::int64_t> from, std::optional<std::int64_t> to);
};

// One band's row: its place and up to seven of its reward's components, with a button that lists them
// all when there are more.
class ClubTournamentRewardRow : public platform::Component {
public:
    static constexpr std::size_t MaxRewardsInRow = 7;

    platform::Template<RewardView> rewardTemplate;
    platform::Ref<platform::GameObject> rewardsContainer;
    platform::Ref<ClubTournamentRewardRowPlace> place;
    platform::Ref<platform::Button> moreRewardsButton;
    platform::Ref<platform::GameObject> moreRewardsButtonContainer;
    platform::Ref<ListRowBackground> mainBackground;
    platform::Ref<ListRowBackground> positionBackground;

    void Init(const ClubTournamentRewardResponse& band, bool isPlayersBand);
    void SpawnReward(const RewardComponent& component, const platform::Ref<platform::GameObject>& container);
    platform::Observable<platform::Unit> OnMoreRewardsButtonClicked() const;
    const std::vector<platform::Ref<RewardView>>& RewardViews() const { return _views; }

private:
    std::vector<platform::Ref<RewardView>> _views;
};

class ClubTournamentRewardsPage : public TabMenuItemPage {
public:
    platform::Template<ClubTournamentRewardRow> rewardRowTemplate;
    platform::Ref<platform::GameObject> rewardsContainer;
    // Lays the rows out in the page's scroll view, one under another; set by the layout.
    std::function<void()> layOutRows;
    platform::Ref<ClubTournamentRewardRow> currentUserClubRow;
    platform::Ref<ViewFollower> currentUserClubRowViewFollower;
    platform::Ref<platform::GameObject> progressBar;
    // A band's more-rewards button.
    std::function<void(const ClubTournamentRewardResponse&)> onMoreRewardsButtonClicked;

    void Init(const ClubTournamentUserRewardResponse& table);
    void SpawnRewards(const ClubTournamentUserRewardResponse& table);
    const std::vector<platform::Ref<ClubTournamentRewardRow>>& Rows() const { return _rows; }

private:
    void MoreRewards(const ClubTournamentRewardResponse& band) const;

    std::vector<platform::Ref<ClubTournamentRewardRow>> _rows;
};

// The marker of a list's loading row.
class ClubTournamentLoadingRow : public platform::Component {};

// What both rankings' cells share: a cell is either an entry's row or, at the list's end, the loading
// row, which it makes from the template the first time.
class ClubTournamentListCell : public platform::Component {
public:
    platform::Ref<platform::RectTransform> parentRectTransform;
    // Everything of an entry's row, hidden while the cell is the loading row.
    platform::Ref<platform::GameObject> content;

    platform::Ref<platform::RectTransform> ParentRectTransform() const { return parentRectTransform; }
    void ShowLoadingRow(const platform::Template<ClubTournamentLoadingRow>& loadingRowTemplate);
    bool IsLoadingRow() const { return _loadingRow && _loadingRow->gameObject().activeSelf(); }

protected:
    void ShowEntry();

private:
    platform::Ref<ClubTournamentLoadingRow> _loadingRow;
};

class ClubTournamentClubRow : public ClubTournamentListCell {
public:
    platform::Ref<ListRowBackground> mainBackground;
    platform::Ref<ListRowBackground> positionBackground;
    platform::Ref<ClubAvatarView> clubAvatar;
    platform::Ref<platform::Text> clubNameText;
    platform::Ref<RankingPlace> place;
    platform::Ref<platform::Text> pointsText;
    platform::Ref<platform::Text> leagueText;
    platform::Ref<platform::Image> leagueImage;

    void Init(const ClubTournamentClubRankingPlaceResponse& data, std::function<void()> onAvatarClicked);
    void UpdateUi(const ClubTournamentClubRankingPlaceResponse& data);
    std::optional<std::int64_t> ClubId() const { return _clubId; }

protected:
    void Start() override;

private:
    std::function<void()> _onAvatarClicked;
    std::optional<std::int64_t> _clubId;
};

class ClubTournamentClubMemberRow : public ClubTournamentListCell {
public:
    platform::Ref<ListRowBackground> mainBackground;
    platform::Ref<ListRowBackground> positionBackground;
    platform::Ref<platform::Text> memberNameText;
    platform::Ref<PlayerAvatarView> avatar;
    platform::Ref<platform::Button> profileButton;
    platform::Ref<RankingPlace> place;
    platform::Ref<platform::Text> pointsText;
    platform::Ref<platform::Text> levelText;
    platform::Ref<BackgroundSkinLoader> backgroundSkinLoader;

    void Init(const ClubTournamentClubMemberPlaceResponse& data);
    std::int64_t MemberId() const { return _memberId; }

private:
    bool _avatarButtonSubscribed = false;
    std::int64_t _memberId = 0;
};

// The data provider of a ranking's recycling list: every row loaded so far, plus the loading row
// while the last page has not arrived.
template <class Row, class Entry>
class ClubTournamentScroller : public platform::Component, public platform::IRecyclingListViewDataSource {
public:
    platform::Ref<platform::RecyclingListView> listView;
    platform::Template<Row> rowTemplate;
    platform::Template<ClubTournamentLoadingRow> progressBarRowTemplate;
    platform::Ref<ViewFollower> currentUserClubRowViewFollower;
    // The height of the row template's rectangle: every cell has it.
    float rowHeight = 110;

    // Appends a page without moving what the player sees.
    void UpdateData(const std::vector<Entry>& more);
    int GetRowCount(platform::RecyclingListView& list) override;
    float GetRowHeight(platform::RecyclingListView& list, int index) override;
    platform::Ref<platform::GameObject> GetRowView(platform::RecyclingListView& list, int index) override;
    const std::vector<Entry>& Data() const { return _data; }

protected:
    void Start() override;
    void OnDestroy() override;
    virtual bool LastPageLoaded() const = 0;
    // Fills the cell with the entry; true when it is the player's own entry.
    virtual bool Fill(Row& row, const Entry& entry) = 0;

private:
    std::vector<Entry> _data;
};

class ClubTournamentRankPageScroller
    : public ClubTournamentScroller<ClubTournamentClubRow, ClubTournamentClubRankingPlaceResponse> {
protected:
    bool LastPageLoaded() const override;
    bool Fill(ClubTournamentClubRow& row, const ClubTournamentClubRankingPlaceResponse& entry) override;
};

class ClubTournamentMembersRankPageScroller
    : public ClubTournamentScroller<ClubTournamentClubMemberRow, ClubTournamentClubMemberPlaceResponse> {
protected:
    bool LastPageLoaded() const override;
    bool Fill(ClubTournamentClubMemberRow& row, const ClubTournamentClubMemberPlaceResponse& entry) override;
};

class ClubTournamentRankPage : public TabMenuItemPage {
public:
    platform::Ref<KvScrollRect> scrollRect;
    platform::Ref<ClubTournamentRankPageScroller> scroller;
    platform::Ref<ClubTournamentClubRow> currentUserClubRow;
    std::function<void()> onVerticalScrollReachedEnd;

    void ShowTournamentRankingPage(const ClubTournamentRankingPageResponse& answer);

protected:
    void Start() override;
};

class ClubTournamentClubMembersRankPage : public TabMenuItemPage {
public:
    platform::Ref<platform::GameObject> pageContainer;
    platform::Ref<KvScrollRect> scroll;
    platform::Ref<ClubTournamentMembersRankPageScroller> scroller;
    platform::Ref<platform::GameObject> noClubText;
    platform::Ref<ClubTournamentClubMemberRow> currentUserClubRow;
    std::function<void()> onVerticalScrollReachedEnd;

    void Setup(bool isMember);
    void ShowRankingPage(const ClubTournamentClubMemberRankingPageResponse& answer);

protected:
    void Start() override;
};

// Opens the card of the club.
void OpenTournamentClubCard(std::int64_t clubId);

}  // namespace game
