/*
 * Shows the ranking of a finished club tournament season in a recycling list fed by paged
 * requests. The season list is requested on waking, and its answer fills the drop-down list and
 * selects a season. Each selection resets the paging state and asks for page 0; each answer
 * appends its rows and reloads the list, which calls back for the cell count and views. Until the
 * last page or the row cap is reached, one extra cell at the end stands for the rows to come. The
 * templates at the bottom build the objects in code, inactive until their references are set.
 */
#include "clubs/tournament/ClubTournamentSeasonsPage.h"

#include "clubs/ClubWidgets.h"
#include "clubs/tournament/ClubTournamentDataSource.h"
#include "foundation/ExceptionExtensions.h"
#include "foundation/i18n/I18n.h"
#include "foundation/sound/SoundController.h"
#include "platform/engine/GameObject.h"
#include "platform/services/NumberFormat.h"
#include "ui/layout/RankingListParts.h"
#include "ui/widgets/KvScrollRect.h"
#include "ui/windows/UiBuilders.h"
#include "ui/windows/WindowsSpawner.h"

namespace game {

using platform::GameObject;
using platform::Ref;
using platform::Template;

// ---- row ---------------------------------------------------------------------------------------

void ClubTournamentSeasonHistoryClubRow::Init(const ClubTournamentSeasonHistoryRowResponse& row) {
    // A recycled view may still be showing the loading cell. It is hidden here as well as covered,
    // because IsLoadingCell() reads its active state and the avatar's tap handler ignores taps
    // while that is true.
    if (_loadingCell) _loadingCell->gameObject().SetActive(false);
    clubui::SetActive(content, true);
    _clubId = row.clubId;
    const auto own = clubui::OwnClub();
    // Without an own club the first argument is false, so no row is marked as the player's.
    if (background) background->Init(own && own->id == row.clubId, row.place);
    if (place) place->Init(row.place);
    clubui::SetText(clubNameText, platform::EscapeRichText(row.clubName));
    // At most two decimals and grouped thousands: 12500 reads as 12,500, with no trailing zeros.
    clubui::SetText(pointsText, platform::FormatNumber(row.collectedPoints, "#,##0.##"));
    if (clubAvatar) clubAvatar->Initialize(row.clubAvatarId, row.clubCurrentLeague);
}

// The loading cell is a child of the row, created once and then switched on and off as the view is
// recycled. Without a template the row just stays blank.
void ClubTournamentSeasonHistoryClubRow::ShowLoadingCell(const Template<ClubTournamentSeasonLoadingCell>& cellTemplate) {
    // Zero means "no club" to the tap handler, so the former club's card cannot open from here.
    _clubId = 0;
    clubui::SetActive(content, false);
    // The parent is the row itself and not its content, which has just been hidden and would hide
    // the cell with it.
    if (!_loadingCell && cellTemplate) _loadingCell = cellTemplate.Instantiate(gameObject().ref());
    if (_loadingCell) _loadingCell->gameObject().SetActive(true);
}

// The subscription belongs to the view, not to a club: Init may run any number of times without
// touching it, since the handler reads _clubId when the tap comes.
void ClubTournamentSeasonHistoryClubRow::Start() {
    if (!clubAvatar) return;
    // The row's club at the time of the tap: a recycled row shows another.
    _avatarClick = clubAvatar->OnAvatarClick().Subscribe([self = RefAs<ClubTournamentSeasonHistoryClubRow>()](platform::Unit) {
        if (!self || self->_clubId == 0 || self->IsLoadingCell()) return;
        SoundController::PlayBaseButtonSound();
        WindowsSpawner::ClubCard(self->_clubId);
    });
}

// ---- drop-down list ------------------------------------------------------------------------------

void ClubTournamentSeasonsPageDropdown::SetupDropdown() {
    if (!seasonsDropdown) return;
    // Disabled because the placeholder is no season, while its index 0 could still match one in
    // the page's previous list, which is kept until a new answer replaces it.
    seasonsDropdown->SetInteractable(false);
    seasonsDropdown->ClearOptions();
    seasonsDropdown->AddOptions({I18n::Get("LOADING") + "..."});
}

void ClubTournamentSeasonsPageDropdown::SetDropDownOptions(const std::vector<std::string>& names) {
    if (!seasonsDropdown) return;
    // The order of the names must stay that of the page's season list: the chosen index is used
    // directly to look up the season there.
    seasonsDropdown->ClearOptions();
    seasonsDropdown->AddOptions(names);
    seasonsDropdown->SetInteractable(true);
}

void ClubTournamentSeasonsPageDropdown::SetOption(int index) {
    // Unlike the refresh below, this lets the change be reported, and the page relies on that
    // report to load the season.
    if (seasonsDropdown) seasonsDropdown->SetValue(index);
}

void ClubTournamentSeasonsPageDropdown::RefreshDropdownShownValue() {
    // Writes the current value back without a notification: the caption is refreshed, but the page
    // does not reset and load the season again.
    if (seasonsDropdown) seasonsDropdown->SetValueWithoutNotify(seasonsDropdown->value());
}

// ---- page ----------------------------------------------------------------------------------------

void ClubTournamentSeasonsPageController::Awake() { LoadEndedSeasons(); }

void ClubTournamentSeasonsPageController::Start() {
    // The list is handed a plain pointer to this page, which is why OnDestroy has to take it back.
    if (historyList) historyList->SetDataSource(this);
    auto self = RefAs<ClubTournamentSeasonsPageController>();
    if (historyScroll)
        _subscriptions.Add(historyScroll->onValueChanged().Subscribe([self](platform::Vector2) {
            if (self) self->OnScrolled();
        }));
    // The first seasonsDropdown is the page's own component, the second the platform control
    // inside it; either may be unset.
    if (seasonsDropdown && seasonsDropdown->seasonsDropdown)
        _subscriptions.Add(seasonsDropdown->seasonsDropdown->onValueChanged().Subscribe([self](int index) {
            if (self) self->OnSeasonsDropdownValueChanged(index);
        }));
}

// Ends the input subscriptions first, then drops both requests, and finally detaches from the list
// so that it cannot ask a destroyed page for rows.
void ClubTournamentSeasonsPageController::OnDestroy() {
    _subscriptions.Dispose();
    _pageRequestDisposable.Dispose();
    _seasonsListDisposable.Dispose();
    if (historyList) historyList->SetDataSource(nullptr);
}

// The rows on screen stay as they are until the new list arrives and a season is selected from it,
// which clears them.
void ClubTournamentSeasonsPageController::ReloadTranslations() {
    if (seasonsDropdown) seasonsDropdown->SetupDropdown();
    LoadEndedSeasons();
}

void ClubTournamentSeasonsPageController::LoadEndedSeasons() {
    // Drops an earlier request for the list, so a late answer cannot overwrite a newer one.
    _seasonsListDisposable.Dispose();
    auto self = RefAs<ClubTournamentSeasonsPageController>();
    _seasonsListDisposable = ClubTournamentDataSource::LoadEndedSeasonsList().Subscribe(
        [self](const std::vector<ClubTournamentSeasonNameResponse>& seasons) {
            if (!self) return;
            // Stored before the drop-down list is touched: selecting an option leads straight to
            // the change handler, which looks the index up here. With three seasons, SetOption(2)
            // ends in _seasons[2].
            self->_seasons = seasons;
            std::vector<std::string> names;
            for (const auto& season : seasons) names.push_back(season.name);
            if (self->seasonsDropdown) self->seasonsDropdown->SetDropDownOptions(names);
            // A lone option already sits at index 0, so setting it would be no change and report
            // nothing; the handler is called directly instead. An empty list selects nothing.
            if (seasons.size() == 1)
                self->OnSeasonsDropdownValueChanged(0);
            else if (!seasons.empty() && self->seasonsDropdown)
                // The drop-down list's change shows it.
                self->seasonsDropdown->SetOption(static_cast<int>(seasons.size()) - 1);
        },
        [](std::exception_ptr error) { ExceptionExtensions::LogException(error); });
}

// Starts a season from scratch. An index outside the list, or one that comes before the list does,
// is ignored and leaves the current season in place.
void ClubTournamentSeasonsPageController::OnSeasonsDropdownValueChanged(int index) {
    if (!_seasons || index < 0 || index >= static_cast<int>(_seasons->size())) return;
    // A copy, so later pages keep asking for this season even if the list is replaced meanwhile.
    _selectedSeason = (*_seasons)[static_cast<std::size_t>(index)];
    _pageIndex = 0;
    _lastPageLoaded = false;
    // Letting the request go clears the data source's busy flag, and its answer never comes here.
    _pageRequestDisposable.Dispose();
    // The paging state and rows are reset before the list is touched, so whatever it asks during
    // the reload concerns the new season: no rows yet, and one loading cell.
    _seasonHistoryData.clear();
    if (historyList) {
        historyList->SetScrollOffset(0);
        historyList->ReloadData();
    }
    LoadNextPage();
}

// May be called as often as the list reports its bottom: the busy flag lets one page be in flight
// at a time. With 20 rows a page and a cap of 100, full pages 0 to 4 are requested and then no
// more.
void ClubTournamentSeasonsPageController::LoadNextPage() {
    if (!_selectedSeason || ClubTournamentDataSource::LoadingEndedSeasonData() || _lastPageLoaded ||
        static_cast<std::int64_t>(_seasonHistoryData.size()) >= maxRows)
        return;
    auto self = RefAs<ClubTournamentSeasonsPageController>();
    _pageRequestDisposable = ClubTournamentDataSource::LoadEndedSeasonData(_selectedSeason->season, _pageIndex, pageSize)
                                 .Subscribe(
                                     [self](const ClubTournamentFinishedSeasonResponse& page) {
                                         if (self) self->OnPage(page);
                                     },
                                     [](std::exception_ptr error) { ExceptionExtensions::LogException(error); });
}

void ClubTournamentSeasonsPageController::OnPage(const ClubTournamentFinishedSeasonResponse& page) {
    const auto& rows = page.rankingHistoryPage;
    _lastPageLoaded = rows.last;
    // Counted from the answer's own page number, so page 0 leads to page 1. The index moves on
    // after an answer, never when a request is sent.
    _pageIndex = rows.number + 1;
    _seasonHistoryData.insert(_seasonHistoryData.end(), rows.content.begin(), rows.content.end());
    // Reaching the cap must also count as the end, or GetNumberOfCells would keep a loading cell
    // for a page that LoadNextPage refuses to request.
    if (static_cast<std::int64_t>(_seasonHistoryData.size()) >= maxRows) _lastPageLoaded = true;
    if (!historyList) return;
    // Read before the reload and put back after it, so the player keeps their place and the new
    // rows appear below.
    const auto offset = historyList->ScrollOffset();
    historyList->ReloadData();
    historyList->SetScrollOffset(offset);
}

void ClubTournamentSeasonsPageController::OnScrolled() {
    if (!historyList || !_selectedSeason) return;
    const float range = historyList->ContentHeight() - historyList->ViewportHeight();
    // Content no taller than the viewport cannot be scrolled and counts as being at the bottom.
    // Otherwise 1 is the bottom: a content height of 2100 in a viewport of 600 gives a range of
    // 1500, so the next page is requested from offset 1500 on.
    const float position = range <= 0 ? 1.0f : historyList->ScrollOffset() / range;
    if (position >= 1.0f) LoadNextPage();
}

// The extra cell is there before the first page too: no rows give 1 cell, 40 rows with more to
// come give 41, and 40 rows after the last page give 40.
int ClubTournamentSeasonsPageController::GetNumberOfCells() const {
    return static_cast<int>(_seasonHistoryData.size()) + (_lastPageLoaded ? 0 : 1);
}

float ClubTournamentSeasonsPageController::GetCellViewSize(int) const { return rowHeight; }

Ref<GameObject> ClubTournamentSeasonsPageController::GetCellView(platform::RecyclingListView& list, int index) {
    const int rows = static_cast<int>(_seasonHistoryData.size());
    // Index equal to the row count is the loading cell, valid while more pages may come. Any other
    // index past the rows gets an empty reference.
    if (index < 0 || index > rows || (index == rows && _lastPageLoaded)) return {};
    Ref<ClubTournamentSeasonHistoryClubRow> row;
    // Rows and loading cells share one kind of view, so whatever the list hands back can serve for
    // either.
    if (auto recycled = list.DequeueReusableRow()) row = recycled->GetComponent<ClubTournamentSeasonHistoryClubRow>();
    if (!row) {
        if (!historyRowTemplate) return {};
        row = historyRowTemplate.Instantiate(list.content() ? list.content()->gameObject().ref() : list.gameObject().ref());
    }
    if (index == rows)
        row->ShowLoadingCell(progressBarRowTemplate);
    else
        row->Init(_seasonHistoryData[static_cast<std::size_t>(index)]);
    return row->gameObject().ref();
}

// ---- template ------------------------------------------------------------------------------------

namespace {

constexpr float kListWidth = 1400;
// The distance from one row to the next. The row's rectangle is 10 shorter, which leaves the gap
// between neighbours.
constexpr float kRowHeight = 100;

Template<ClubTournamentSeasonHistoryClubRow> HistoryRowTemplate() {
    return Template<ClubTournamentSeasonHistoryClubRow>::Of<ClubTournamentSeasonHistoryClubRow>([](const Ref<GameObject>& parent) {
        auto o = GameObject::Create("SeasonClubRow", parent);
        // Inactive while it is built: Start looks at clubAvatar once, and finding it empty would
        // leave the row without its tap handler.
        o->SetActive(false);
        auto row = o->AddComponent<ClubTournamentSeasonHistoryClubRow>();
        // Hanging from the top of the list's content, where the list lays it out.
        row->parentRectTransform = o->AddComponent<platform::RectTransform>();
        row->parentRectTransform->SetAnchors({0.5f, 1}, {0.5f, 1});
        row->parentRectTransform->SetPivot({0.5f, 1});
        row->parentRectTransform->SetSizeDelta({kListWidth, kRowHeight - 10});
        auto content = GameObject::Create("Content", o);
        ui::Stretch(content);
        row->content = content;
        row->background = rankinglist::RowBackground(rankinglist::Picture("Background", content, {kListWidth, kRowHeight - 10}, {}));
        // Rows alternate by the parity of their place.
        row->background->differentColorForEvenAndOddPosition = true;
        row->background->secondStandardBackgroundColor = {0.22f, 0.16f, 0.4f, 1};
        row->place = rankinglist::Place(content, {120, kRowHeight - 10}, {-620, 0});
        row->clubAvatar = ClubAvatarView::Build("ClubAvatar", content, {80, 80}, {-500, 0});
        row->clubNameText = ui::Label("ClubName", content, {700, 60}, {-60, 0});
        row->pointsText = ui::Label("Points", content, {300, 60}, {520, 0});
        return row;
    });
}

Template<ClubTournamentSeasonLoadingCell> LoadingCellTemplate() {
    return Template<ClubTournamentSeasonLoadingCell>::Of<ClubTournamentSeasonLoadingCell>([](const Ref<GameObject>& parent) {
        auto o = GameObject::Create("SeasonLoadingCell", parent);
        // Fills the row it is created in, so it needs no size of its own.
        ui::Stretch(o);
        rankinglist::Picture("Spinner", o, {70, 70}, {}, "loading_spinner");
        return o->AddComponent<ClubTournamentSeasonLoadingCell>();
    });
}

}  // namespace

Template<ClubsPage> ClubTournamentSeasonsPageTemplate() {
    return Template<ClubsPage>::Of<ClubTournamentSeasonsPageController>([](const Ref<GameObject>& parent) {
        auto o = GameObject::Create("SeasonsPage", parent);
        ui::Stretch(o);
        // Both the page and its drop-down component act as soon as they wake, one requesting
        // seasons and the other writing the placeholder. Staying inactive holds that back until
        // the references below are set.
        o->SetActive(false);
        auto page = o->AddComponent<ClubTournamentSeasonsPageController>();
        ui::Label("SeasonLabel", o, {300, 60}, {-450, 335}, ui::Key("SEASONS"));
        auto list = GameObject::Create("SeasonsDropdown", o);
        ui::Centred(list, {500, 70}, {-50, 335});
        list->AddComponent<platform::Image>();
        auto dropdown = list->AddComponent<ClubTournamentSeasonsPageDropdown>();
        dropdown->seasonsDropdown = list->AddComponent<platform::Dropdown>();
        page->seasonsDropdown = dropdown;
        Ref<KvScrollRect> scroll;
        page->historyList = rankinglist::ListArea(o, {kListWidth + 40, 600}, {0, -50}, &scroll);
        page->historyList->gameObject().SetName("SeasonHistoryList");
        page->historyScroll = scroll;
        page->historyRowTemplate = HistoryRowTemplate();
        page->progressBarRowTemplate = LoadingCellTemplate();
        // Must match the height the row template is built for, since the list spaces its cells by
        // this value.
        page->rowHeight = kRowHeight;
        // Waking happens here, so any new reference has to be assigned above this line.
        o->SetActive(true);
        return page;
    });
}

}  // namespace game
