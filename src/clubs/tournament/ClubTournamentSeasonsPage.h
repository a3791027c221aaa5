// The clubs panel's seasons page: a drop-down list of the club tournament's finished seasons and,
// under it, the chosen season's clubs in ranking order, loaded page by page while the player
// scrolls to the bottom, up to maxRows rows (the cap counted after a whole page). The last season
// of the server's list shows first; a single season is shown without a choice. Choosing another
// season drops the running request and its answer. A tap on a club's avatar opens its card. Names
// are escaped before they enter rich text. The requests retry every 2 s until they succeed, so the
// loading cell stays at the end of the list meanwhile. A language change reloads the season list.
// Scene components; main thread.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "clubs/panel/ClubsMainPanel.h"
#include "foundation/i18n/ITranslationsReloader.h"
#include "platform/engine/Template.h"
#include "platform/rx/Disposable.h"
#include "platform/toolkit/Controls.h"
#include "platform/toolkit/RecyclingListView.h"
#include "platform/toolkit/ScrollRect.h"
#include "platform/toolkit/Text.h"
#include "server/rest/ClubTournamentWS.h"
#include "ui/clubs/ClubAvatarView.h"
#include "ui/decorations/PlayerDecorations.h"
#include "ui/layout/DisplayHelpers.h"

namespace game {

// The cell shown after the last row while more may come: a marker of the loading cell's template.
class ClubTournamentSeasonLoadingCell : public platform::Component {};

// A club's row; the same view shows another club (or the loading cell) once recycled.
class ClubTournamentSeasonHistoryClubRow : public platform::Component {
public:
    platform::Ref<platform::RectTransform> parentRectTransform;
    platform::Ref<ListRowBackground> background;
    platform::Ref<RankingPlace> place;
    platform::Ref<ClubAvatarView> clubAvatar;
    platform::Ref<platform::Text> clubNameText;
    platform::Ref<platform::Text> pointsText;
    // Everything of a club's row, hidden while the view is the loading cell.
    platform::Ref<platform::GameObject> content;

    const platform::Ref<platform::RectTransform>& ParentRectTransform() const { return parentRectTransform; }
    void Init(const ClubTournamentSeasonHistoryRowResponse& row);
    // The view as the loading cell, made from the template on first use.
    void ShowLoadingCell(const platform::Template<ClubTournamentSeasonLoadingCell>& cellTemplate);
    bool IsLoadingCell() const { return _loadingCell && _loadingCell->gameObject().activeSelf(); }
    std::int64_t ClubId() const { return _clubId; }

protected:
    void Start() override;
    void OnDestroy() override { _avatarClick.Dispose(); }

private:
    std::int64_t _clubId = 0;
    platform::Disposable _avatarClick;
    platform::Ref<ClubTournamentSeasonLoadingCell> _loadingCell;
};

class ClubTournamentSeasonsPageDropdown : public platform::Component {
public:
    platform::Ref<platform::Dropdown> seasonsDropdown;

    // Not interactive, its one option the text of "LOADING" and "...".
    void SetupDropdown();
    // Interactive, the names as its options in order.
    void SetDropDownOptions(const std::vector<std::string>& names);
    void SetOption(int index);
    void RefreshDropdownShownValue();

protected:
    void Awake() override { SetupDropdown(); }
};

class ClubTournamentSeasonsPageController : public ClubsPage,
                                            public ITranslationsReloader,
                                            public platform::IRecyclingListViewDataSource {
public:
    platform::Ref<ClubTournamentSeasonsPageDropdown> seasonsDropdown;
    platform::Ref<platform::RecyclingListView> historyList;
    // The scroll view that moves the list and reports its position.
    platform::Ref<platform::ScrollRect> historyScroll;
    platform::Template<ClubTournamentSeasonHistoryClubRow> historyRowTemplate;
    platform::Template<ClubTournamentSeasonLoadingCell> progressBarRowTemplate;
    // The height of the row template's outer area: every cell has it, the loading cell included.
    float rowHeight = 100;
    std::int32_t pageSize = 20;
    std::int32_t maxRows = 100;

    void ReloadTranslations() override;
    int GetRowCount(platform::RecyclingListView&) override { return GetNumberOfCells(); }
    float GetRowHeight(platform::RecyclingListView&, int index) override { return GetCellViewSize(index); }
    platform::Ref<platform::GameObject> GetRowView(platform::RecyclingListView& list, int index) override {
        return GetCellView(list, index);
    }
    int GetNumberOfCells() const;
    float GetCellViewSize(int index) const;
    platform::Ref<platform::GameObject> GetCellView(platform::RecyclingListView& list, int index);

    // Shows the season at that index of the list (nothing before the list has come).
    void OnSeasonsDropdownValueChanged(int index);
    // The list moved: at its bottom the selected season's next page is asked for.
    void OnScrolled();

    const std::optional<std::vector<ClubTournamentSeasonNameResponse>>& Seasons() const { return _seasons; }
    const std::optional<ClubTournamentSeasonNameResponse>& SelectedSeason() const { return _selectedSeason; }
    const std::vector<ClubTournamentSeasonHistoryRowResponse>& Rows() const { return _seasonHistoryData; }
    bool LastPageLoaded() const { return _lastPageLoaded; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void LoadEndedSeasons();
    void LoadNextPage();
    void OnPage(const ClubTournamentFinishedSeasonResponse& page);

    std::optional<std::vector<ClubTournamentSeasonNameResponse>> _seasons;
    std::optional<ClubTournamentSeasonNameResponse> _selectedSeason;
    std::vector<ClubTournamentSeasonHistoryRowResponse> _seasonHistoryData;
    std::int32_t _pageIndex = 0;
    bool _lastPageLoaded = false;
    platform::Disposable _pageRequestDisposable;
    platform::Disposable _seasonsListDisposable;
    platform::CompositeDisposable _subscriptions;
};

platform::Template<ClubsPage> ClubTournamentSeasonsPageTemplate();

}  // namespace game
