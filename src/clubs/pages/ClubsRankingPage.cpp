/*
 * Fills a scrolling ranking from the server and lets the player switch it between a yearly list
 * and one league tier. Start picks the opening mode and asks for the tier list; OnLeagues stores
 * the tiers and only then asks for ranking entries, because AddRow needs the tiers' bounds. The
 * loader calls back into LoadData, which reads the selected mode and tier when it is called, so a
 * switch must set both before it loads. Switches and searches empty the rows and set the place
 * counter to zero through ResetRanking, then load from the callback given to the loader's Restart.
 * The template at the end builds the objects and wires the references these methods test for null.
 */
#include "clubs/pages/ClubsRankingPage.h"

#include <cmath>

#include "clubs/ClubWidgets.h"
#include "clubs/assets/ClubAssets.h"
#include "foundation/ExceptionExtensions.h"
#include "foundation/GameData.h"
#include "foundation/i18n/I18n.h"
#include "foundation/sound/SoundController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/services/NumberFormat.h"
#include "platform/toolkit/CanvasGroup.h"
#include "platform/toolkit/ShineEffect.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"
#include "server/rest/RestClient.h"
#include "ui/windows/UiBuilders.h"
#include "ui/windows/WindowsSpawner.h"

namespace game {

using platform::GameObject;
using platform::Image;
using platform::Ref;
using platform::Template;
using platform::Text;

using clubui::SetActive;
using clubui::SetText;

namespace {

// A tier's emblem on a picture, with its shine on exactly when the tier is animated.
double Now() { return platform::Time::unscaledTime(); }

}  // namespace

// Rows.

void ClubsRow::Start() {
    // Scales column widths from the width they were designed for to the width the row really has.
    // With a reference of 1420 and a container 710 wide the factor is 0.5, so a column of 330
    // becomes 165. Only widths change; column positions and heights stay. A missing container, or
    // a zero or non-finite factor, leaves the columns as built, as a factor of 0 would collapse
    // them.
    if (!columnsContainer || referenceWidth <= 0) return;
    const float factor = columnsContainer->rect().width / referenceWidth;
    if (!std::isfinite(factor) || factor <= 0) return;
    for (const auto& column : columns)
        if (column) column->SetSizeDelta({column->sizeDelta().x * factor, column->sizeDelta().y});
}

// Takes the identity fields from the club when one is given and from the ranking entry otherwise.
// The derived rows call this first and then add their own columns, so changes here affect both
// rankings.
void ClubsRow::Init(const std::optional<Club>& club, const ClubRankingEntry& entry, std::int64_t rowIndex) {
    const std::int64_t id = club ? club->id : entry.clubId;
    const std::string name = club ? club->name : entry.clubName;
    const std::int32_t level = club ? club->level : entry.clubLevel;
    const std::int32_t avatarId = club ? club->avatarId : entry.avatarId;
    const std::optional<ClubLeagueKey> league = club ? club->LeagueKey() : std::optional<ClubLeagueKey>(entry.leagueId);
    const std::string leader = club ? club->leader : entry.clubLeaderName;
    const std::int64_t leaderId = club ? club->leaderId : entry.clubLeaderId;
    const auto own = clubui::OwnClub();
    // The player may have no club, so the own club is tested before its id is compared; without
    // one no row counts as the player's own.
    if (background) background->SetColor(clubui::RowColor(own && own->id == id, rowIndex, currentClubColor));
    if (clubAvatarView) clubAvatarView->Initialize(avatarId, league);
    SetText(clubNameText, platform::EscapeRichText(name));
    SetText(clubLevelText, std::to_string(level));
    SetText(clubLeaderText, platform::EscapeRichText(leader));
    // Drops the handlers of an earlier Init. Without this a row filled twice would answer one tap
    // twice, once with the old club's id.
    _clicks.Clear();
    // The handler copies the club and id, since the arguments are references that may be gone by
    // the time of a tap. A full club opens the card directly, otherwise the id is passed on; an id
    // of -1 stands for no club, so the tap then only plays the sound.
    if (clubCardButton)
        _clicks.Add(clubCardButton->onClick().Subscribe([club, id](platform::Unit) {
            SoundController::PlayBaseButtonSound();
            if (club)
                WindowsSpawner::ClubCard(*club);
            else if (id != -1)
                WindowsSpawner::ClubCard(id);
        }));
    if (clubLeaderButton)
        _clicks.Add(clubLeaderButton->onClick().Subscribe([leaderId](platform::Unit) {
            SoundController::PlayBaseButtonSound();
            if (WindowsSpawner::instanceExists()) WindowsSpawner::instance()->PlayerProfile(leaderId);
        }));
}

// The base fills the shared columns; this adds points, league name and emblem. These three are
// read from the entry even when a club is given, so they belong to the ranking and not to the
// club's present state. The points pattern groups thousands: 1234567 becomes "1,234,567".
void ClubsYearlyRankingRow::Init(const std::optional<Club>& club, const ClubRankingEntry& entry, std::int64_t rowIndex) {
    ClubsRow::Init(club, entry, rowIndex);
    SetText(clubPointsText, platform::FormatNumber(entry.rankingPoints, "#,##0"));
    SetText(clubLeagueText, entry.leagueId.GetLeagueName());
    clubui::ShowTier(clubLeagueImage, entry.leagueId);
}

void ClubsYearlyRankingRow::SetPlace(std::int32_t place) { SetText(clubPlaceText, std::to_string(place)); }

// Shows the points earned in the league, not the yearly ones, and the member count against its
// maximum, for example "18/30". The up or down mark is left alone here; AddRow decides on it after
// Init.
void ClubsLeagueRankingRow::Init(const std::optional<Club>& club, const ClubRankingEntry& entry, std::int64_t rowIndex) {
    ClubsRow::Init(club, entry, rowIndex);
    SetText(clubPointsText, platform::FormatNumber(entry.leaguePoints, "#,##0"));
    SetText(clubMembersText, std::to_string(entry.clubMembersCount) + "/" + std::to_string(entry.clubMaxMembersCount));
}

void ClubsLeagueRankingRow::SetPlace(std::int32_t place) { SetText(clubPlaceText, std::to_string(place)); }

// Switches the indicator on as well as setting its picture and colour, because the template builds
// it inactive. A row for which neither this nor ShowDownIndicator is called therefore shows no
// mark.
void ClubsLeagueRankingRow::ShowUpIndicator() {
    if (!indicator) return;
    indicator->gameObject().SetActive(true);
    indicator->SetSprite(indicatorUp);
    indicator->SetColor({0, 1, 0, 1});
}

void ClubsLeagueRankingRow::ShowDownIndicator() {
    if (!indicator) return;
    indicator->gameObject().SetActive(true);
    indicator->SetSprite(indicatorDown);
    indicator->SetColor({1, 0, 0, 1});
}

void LeagueListRow::Init(const ClubLeague& clubLeague, std::function<void()> onLeagueSelected) {
    _clubLeague = clubLeague;
    SetText(leagueText, clubLeague.id.GetLeagueName());
    // The previous subscription is dropped before the button is tested, so a row that is
    // initialised again never calls the old callback.
    _click.Dispose();
    if (selectableButton)
        _click = selectableButton->onClick().Subscribe([onLeagueSelected](platform::Unit) {
            if (onLeagueSelected) onLeagueSelected();
        });
    clubui::ShowTier(clubLeagueImage, clubLeague.id);
}

// Page.

platform::Observable<Page<ClubRankingEntry>> ClubsRankingController::LoadData(std::int32_t page, const std::string& filterText,
                                                                              const std::string&, const std::string&) {
    // Both conditions are needed because the tier is dereferenced on the next line; a league mode
    // without a tier falls back to the yearly ranking. The two unnamed arguments, sort field and
    // order, are ignored. The service is created in Start, so no page may be loaded before that.
    if (_selectedRanking == ClubRankingType::LEAGUE && _selectedLeague)
        return _clubRankingService->GetLeagueRanking(_selectedLeague->league, _selectedLeague->leagueLevel, page, filterText);
    return _clubRankingService->GetYearlyRanking(page, filterText);
}

void ClubsRankingController::Awake() {
    // The loader gets this controller as its data source and comes back to LoadData for pages. It
    // is made in Awake so that it exists before Start and the handlers subscribed there use it.
    _loader = std::make_unique<PagedListLoader<ClubRankingEntry>>(*this);
    // Handlers here capture a Ref and test it before they touch the page, as an event or a server
    // answer may come after the component is gone.
    auto self = RefAs<ClubsRankingController>();
    _subscriptions.Add(_loader->Manager().IsLoadingData().Subscribe([self](bool loading) {
        if (self && self->progressBar) self->progressBar->SetActive(loading);
    }));
}

void ClubsRankingController::Start() {
    // Shown by hand because the loader is not yet loading anything while the league list is on its
    // way.
    if (progressBar) progressBar->SetActive(true);
    _clubRankingService.emplace(RestClient::Clubs());
    // Opens on the own club's tier only if the club also has a league membership. A player without
    // a club, or whose club has none, keeps the defaults: yearly ranking and no tier.
    if (const auto club = clubui::OwnClub(); club && club->leagueMember) {
        _selectedRanking = ClubRankingType::LEAGUE;
        _selectedLeague = club->leagueMember->league;
    }
    UpdateSelectedLeague(_selectedLeague);
    ApplyMode();
    auto self = RefAs<ClubsRankingController>();
    if (yearlyRankButton)
        _subscriptions.Add(yearlyRankButton->onClick().Subscribe([self](platform::Unit) {
            if (self) self->SelectYearly();
        }));
    if (leaguesRankButton)
        _subscriptions.Add(leaguesRankButton->onClick().Subscribe([self](platform::Unit) {
            SoundController::PlayBaseButtonSound();
            if (self) self->ShowLeaguesList(true);
        }));
    // The shade behind the tier list carries a button of its own, so a tap on it closes the list.
    if (leaguesListContainer)
        if (auto button = leaguesListContainer->GetComponent<platform::Button>())
            _subscriptions.Add(button->onClick().Subscribe([self](platform::Unit) {
                SoundController::PlayBaseButtonSound();
                if (self) self->ShowLeaguesList(false);
            }));
    if (scroll)
        _subscriptions.Add(scroll->onValueChanged().Subscribe([self](platform::Vector2 position) {
            if (self) self->OnScrolled(position);
        }));
    if (filter)
        _subscriptions.Add(filter->onEndEdit().Subscribe([self](const std::string& text) {
            if (self) self->OnSearched(text);
        }));
    // Comes last because the answer leads to the first page load, which needs the service, the
    // mode and the tier set above.
    RequestLeagues();
}

void ClubsRankingController::Update() {
    // The time is cleared before the request goes out, so one failure leads to one retry and not
    // to a new request on every frame. If that retry fails as well, its error handler sets a new
    // time.
    if (_leaguesRetryAt && Now() >= *_leaguesRetryAt) {
        _leaguesRetryAt.reset();
        RequestLeagues();
    }
}

// Ends the event subscriptions, the pending league request and the loader, so nothing keeps
// working for a page that is gone. The loader is tested because it exists only once Awake has run.
void ClubsRankingController::OnDestroy() {
    _subscriptions.Dispose();
    _leaguesRequest.Dispose();
    if (_loader) _loader->Dispose();
}

void ClubsRankingController::RequestLeagues() {
    auto self = RefAs<ClubsRankingController>();
    // Disposes the earlier request first, so that at most one answer can reach OnLeagues; two
    // answers would add the tier rows twice.
    _leaguesRequest.Dispose();
    _leaguesRequest = RestClient::Clubs().GetClubLeaguesData().Subscribe(
        [self](const std::vector<ClubLeague>& leagues) {
            if (self) self->OnLeagues(leagues);
        },
        [self](std::exception_ptr error) {
            ExceptionExtensions::LogException(error);
            // The retry is only scheduled here and sent from Update. A failure at 10.0 s asks
            // again in the first frame at or after 13.0 s, which keeps a server that is down from
            // being called in a tight loop.
            if (self) self->_leaguesRetryAt = Now() + kLeaguesRetrySeconds;
        });
}

void ClubsRankingController::OnLeagues(const std::vector<ClubLeague>& leagues) {
    // Creates the map even for an empty answer, which counts as arrived and lets rankings load
    // without tier data. The key is the pair of league and level; if the same pair came twice, the
    // later entry would win.
    _leaguesDataByLeague.emplace();
    for (const auto& league : leagues) (*_leaguesDataByLeague)[{league.id.league, league.id.leagueLevel}] = league;
    if (leaguesList && leagueListRow)
        for (auto league = leagues.rbegin(); league != leagues.rend(); ++league) {
            auto row = leagueListRow.Instantiate(leaguesList);
            if (!row) continue;
            row->gameObject().SetName("LeagueRow_" + std::string(EnumToName(league->id.league).value_or("")) + "_" +
                                      std::to_string(league->id.leagueLevel));
            auto self = RefAs<ClubsRankingController>();
            // Copied because the vector belongs to the answer, while the row's callback runs at
            // some later tap.
            const ClubLeague chosen = *league;
            row->Init(chosen, [self, chosen] {
                if (self) self->SelectLeague(chosen);
            });
        }
    if (leaguesList) {
        auto scrollRect = leaguesList->parent() ? leaguesList->parent()->GetComponent<platform::ScrollRect>() : Ref<platform::ScrollRect>();
        clubui::LayOutRows(leaguesList, 70, scrollRect);
    }
    // The first page of the ranking. The map set above is what lets LoadNextPage past its guard;
    // calls made before it return without loading.
    LoadNextPage("");
}

void ClubsRankingController::LoadNextPage(const std::string& filterText) {
    // AddRow dereferences the tier map without a test of its own, so this guard must stay ahead of
    // any load.
    if (!_leaguesDataByLeague) return;
    auto self = RefAs<ClubsRankingController>();
    // The first callback adds one row per entry. The layout sits in the second, so the container
    // is not laid out again for every row.
    _loader->LoadNext(
        filterText, "", "",
        [self](const ClubRankingEntry& entry) {
            if (self) self->AddRow(entry);
        },
        [self] {
            if (self) clubui::LayOutRows(self->rankingContainer, self->rowHeight, self->scroll);
        });
}

// The next place is one more than the rows added so far. _lastPlace doubles as the zero-based row
// index: the first row has index 0 and place 1. The counter grows only at the end, so an entry
// whose row could not be made leaves no gap in the places.
void ClubsRankingController::AddRow(const ClubRankingEntry& entry) {
    if (!rankingContainer) return;
    const std::int32_t place = _lastPlace + 1;
    if (_selectedRanking == ClubRankingType::YEARLY) {
        auto row = yearlyRankingRow ? yearlyRankingRow.Instantiate(rankingContainer) : Ref<ClubsYearlyRankingRow>();
        if (!row) return;
        row->gameObject().SetName("RankingRow" + std::to_string(place));
        // No club object is passed, so the row is filled from the entry alone and its card opens
        // by club id.
        row->Init(std::nullopt, entry, _lastPlace);
        row->SetPlace(place);
    } else {
        auto row = leagueRankingRow ? leagueRankingRow.Instantiate(rankingContainer) : Ref<ClubsLeagueRankingRow>();
        if (!row) return;
        row->gameObject().SetName("RankingRow" + std::to_string(place));
        row->Init(std::nullopt, entry, _lastPlace);
        // A tier that is missing from the map leaves the row without a mark.
        const auto tier = _leaguesDataByLeague->find({entry.leagueId.league, entry.leagueId.leagueLevel});
        if (tier != _leaguesDataByLeague->end()) {
            // With a promotion bound of 5 and a demotion bound of 15, places 1 to 5 get the up
            // mark, 6 to 15 none, and 16 onwards the down mark. Bronze level 1 has no tier below
            // it, so its rows never get the down mark. Both bounds are inclusive on the upper
            // side, and the up mark is tested first.
            const bool lowest = entry.leagueId.league == League::BRONZE && entry.leagueId.leagueLevel == 1;
            if (place <= tier->second.promotionBound)
                row->ShowUpIndicator();
            else if (place > tier->second.demotionBound && !lowest)
                row->ShowDownIndicator();
        }
        row->SetPlace(place);
    }
    ++_lastPlace;
}

void ClubsRankingController::OnScrolled(platform::Vector2 position) {
    // Before the league list no page is asked for; the arrival still counts.
    if (_end.Arrived(position) && _leaguesDataByLeague) LoadNextPage(filter ? filter->text() : std::string());
}

// Brings the list back to empty without loading anything: the callback given to Restart is empty.
// The caller follows up with a Restart whose callback asks for the page it wants. Without the
// zeroed counter the new list would go on from the old places, for example at 21 after 20 rows.
void ClubsRankingController::ResetRanking() {
    clubui::ClearRows(rankingContainer);
    clubui::LayOutRows(rankingContainer, rowHeight, scroll);
    _lastPlace = 0;
    _loader->Restart({});
}

// Runs when editing of the filter ends, not on every letter. The text is copied into the callback,
// so the load uses what was searched for even if the field changes meanwhile.
void ClubsRankingController::OnSearched(const std::string& text) {
    ResetRanking();
    auto self = RefAs<ClubsRankingController>();
    _loader->Restart([self, text] {
        if (self) self->LoadNextPage(text);
    });
}

void ClubsRankingController::ClearFilter() {
    // Emptied without notifying listeners, so that clearing the field as part of a switch does not
    // count as a new search.
    if (filter) filter->SetTextWithoutNotify("");
}

void ClubsRankingController::SelectYearly() {
    SoundController::PlayBaseButtonSound();
    // A tap on the ranking already shown must not throw away the loaded rows and the filter.
    if (_selectedRanking == ClubRankingType::YEARLY) return;
    _selectedRanking = ClubRankingType::YEARLY;
    // Cleared so that LoadData and the emblem no longer refer to a tier, and so that picking the
    // same tier again later gets past the equality test in SelectLeague.
    _selectedLeague.reset();
    ShowLeaguesList(false);
    ClearFilter();
    ApplyMode();
    UpdateSelectedLeague(std::nullopt);
    ResetRanking();
    auto self = RefAs<ClubsRankingController>();
    _loader->Restart([self] {
        if (self) self->LoadNextPage("");
    });
}

void ClubsRankingController::SelectLeague(const ClubLeague& league) {
    // The list closes even if the tier tapped is the one already shown; in that case the rows and
    // the filter stay as they are.
    ShowLeaguesList(false);
    if (_selectedLeague && *_selectedLeague == league.id) return;
    _selectedRanking = ClubRankingType::LEAGUE;
    ResetRanking();
    ClearFilter();
    _selectedLeague = league.id;
    ApplyMode();
    UpdateSelectedLeague(_selectedLeague);
    auto self = RefAs<ClubsRankingController>();
    // Mode and tier are set by now, so the page that the callback asks for belongs to the new
    // tier. The filter was cleared, hence the empty text.
    _loader->Restart([self] {
        if (self) self->LoadNextPage("");
    });
}

// Fades the whole overlay and scales only the list's parent over 0.2 s, so the shade keeps
// covering the page. Closing a list that is already inactive does nothing, which lets SelectYearly
// close it without asking whether it is open.
void ClubsRankingController::ShowLeaguesList(bool shown) {
    if (!leaguesListContainer) return;
    auto group = leaguesListContainer->GetComponent<platform::CanvasGroup>();
    auto list = leaguesList ? leaguesList->parent() : Ref<GameObject>();
    auto listRect = list ? list->GetComponent<platform::RectTransform>() : Ref<platform::RectTransform>();
    if (!shown && !leaguesListContainer->activeSelf()) return;
    // Stops a running animation before the next one starts. Otherwise a close that is still
    // running could finish after a new opening and deactivate the list again.
    _leaguesListTween.Kill();
    // The start values are set before the overlay is activated, so it does not appear at full size
    // and opacity for a moment.
    if (shown) {
        if (group) group->SetAlpha(0);
        if (listRect) listRect->SetLocalScale({0.75f, 0.75f, 1});
        leaguesListContainer->SetActive(true);
    }
    auto sequence = platform::Tweens::NewSequence();
    if (group) sequence.Join(platform::FadeTo(*group, shown ? 1.0f : 0.0f, 0.2));
    if (listRect) sequence.Join(platform::ScaleTo(*listRect, shown ? 1.0f : 0.75f, 0.2));
    sequence.SetTarget(*leaguesListContainer);
    // On closing, the overlay stays active until the animation ends, as an inactive object would
    // vanish at once instead of fading. The container is captured by itself and tested, since it
    // may be destroyed before the end.
    if (!shown)
        sequence.OnComplete([container = leaguesListContainer] {
            if (container) container->SetActive(false);
        });
    _leaguesListTween = sequence;
}

// Colours the two buttons and shows exactly one of the two column headers. It reads only
// _selectedRanking, so it must be called after that changes; it loads no rows.
void ClubsRankingController::ApplyMode() {
    const bool league = _selectedRanking == ClubRankingType::LEAGUE;
    if (leaguesRankButton)
        if (auto image = leaguesRankButton->GetComponent<Image>()) image->SetColor(league ? activeButtonColor : inactiveButtonColor);
    if (yearlyRankButton)
        if (auto image = yearlyRankButton->GetComponent<Image>()) image->SetColor(league ? inactiveButtonColor : activeButtonColor);
    if (yearlyRankingHeader) yearlyRankingHeader->SetActive(!league);
    if (leagueRankingHeader) leagueRankingHeader->SetActive(league);
}

void ClubsRankingController::UpdateSelectedLeague(const std::optional<ClubLeagueKey>& league) {
    // The tier emblem and the cup share one place on the page, so one is shown where the other is
    // hidden. Without a tier the emblem's shine is switched off too.
    for (const auto& image : leagueImages) {
        if (!image) continue;
        image->gameObject().SetActive(league.has_value());
        if (league)
            clubui::ShowTier(image, league);
        else if (auto shine = image->GetComponent<platform::ShineEffect>())
            shine->SetEnabled(false);
    }
    for (const auto& cup : cupIcons)
        if (cup) cup->SetActive(!league);
}

// The page's template.

namespace {

constexpr float kRowWidth = 1420;
constexpr float kRowHeight = 80;

struct ColumnPlace {
    const char* name;
    float x;
    float width;
};
// Place, name, level, points, league or members, leader.
constexpr ColumnPlace kColumns[] = {{"Place", -640, 90}, {"Name", -360, 330}, {"Level", -120, 110},
                                    {"Points", 50, 200}, {"Fifth", 260, 200}, {"Leader", 530, 260}};

// The parts both ranking rows share; the fifth column is the row's own.
template <class Row>
Ref<Row> RankingRow(const Ref<GameObject>& parent) {
    auto o = GameObject::Create("RankingRow", parent);
    auto rect = o->AddComponent<platform::RectTransform>();
    rect->SetAnchors({0.5f, 1}, {0.5f, 1});
    rect->SetPivot({0.5f, 1});
    // Six units shorter than the row height handed to the layout: 74 of 80, which leaves a gap
    // between rows.
    rect->SetSizeDelta({kRowWidth, kRowHeight - 6});
    auto row = o->AddComponent<Row>();
    // The reference equals the width the row is built with, so the factor in ClubsRow::Start is 1
    // and the columns keep the widths from kColumns.
    row->referenceWidth = kRowWidth;
    row->columnsContainer = rect;
    row->background = o->AddComponent<Image>();
    row->clubCardButton = o->AddComponent<platform::Button>();
    std::vector<Ref<Text>> texts;
    for (const auto& c : kColumns) {
        auto label = ui::Label(c.name, o, {c.width, 60}, {c.x, 0});
        // Labels let taps through, so a tap on the text reaches the card button on the row. The
        // leader's label takes taps again below, because it has its own button that opens the
        // profile.
        label->SetRaycastTarget(false);
        row->columns.push_back(label->template GetComponent<platform::RectTransform>());
        texts.push_back(label);
    }
    row->clubAvatarView = ClubAvatarView::Build("ClubAvatar", o, {60, 60}, {-550, 0});
    // The indices follow the order of kColumns; moving an entry there means changing them here and
    // the key order in Header.
    row->clubNameText = texts[1];
    row->clubLevelText = texts[2];
    row->clubLeaderText = texts[5];
    texts[5]->SetRaycastTarget(true);
    row->clubLeaderButton = texts[5]->gameObject().template AddComponent<platform::Button>();
    row->clubPlaceText = texts[0];
    row->clubPointsText = texts[3];
    return row;
}

Ref<GameObject> Header(const Ref<GameObject>& parent, const std::string& name, const char* fifthKey) {
    auto o = GameObject::Create(name, parent);
    ui::Centred(o, {kRowWidth, 60}, {0, 265});
    // Runs parallel to kColumns, and the titles take their x and width from that table, so they
    // stand above their columns.
    const char* keys[] = {"PLACE", "CLUB_NAME", "LEVEL", "POINTS", fifthKey, "LEADER"};
    for (std::size_t i = 0; i < 6; ++i)
        ui::Label(std::string(kColumns[i].name) + "Title", o, {kColumns[i].width, 60}, {kColumns[i].x, 0}, ui::Key(keys[i]));
    return o;
}

}  // namespace

Template<ClubsPage> ClubsRankingPageTemplate() {
    return Template<ClubsPage>::Of<ClubsRankingController>([](const Ref<GameObject>& parent) {
        auto o = GameObject::Create("RankingPage", parent);
        ui::Stretch(o);
        // The page stays inactive while it is put together and is switched on at the very end,
        // once its references are assigned.
        o->SetActive(false);
        auto page = o->AddComponent<ClubsRankingController>();
        page->yearlyRankButton = ui::MakeButton("YearlyRankingButton", o, {260, 80}, {-590, 335}, ui::Key("YEARLY_RANKING"));
        page->leaguesRankButton = ui::MakeButton("LeaguesButton", o, {260, 80}, {-310, 335}, ui::Key("LEAGUES"));
        // The cup and the tier emblem get the same size and position on purpose;
        // UpdateSelectedLeague shows one of them at a time.
        auto cup = GameObject::Create("CupIcon", o);
        ui::Centred(cup, {80, 80}, {-110, 335});
        cup->AddComponent<Image>()->SetSprite("club_ranking_cup");
        page->cupIcons.push_back(cup);
        auto arm = GameObject::Create("SelectedLeague", o);
        ui::Centred(arm, {80, 80}, {-110, 335});
        page->leagueImages.push_back(arm->AddComponent<Image>());
        arm->AddComponent<platform::ShineEffect>();
        arm->SetActive(false);
        ui::Label("FilterLabel", o, {260, 60}, {120, 335}, ui::Key("SEARCH_CLUB"));
        auto input = GameObject::Create("RankingFilter", o);
        ui::Centred(input, {440, 60}, {480, 335});
        input->AddComponent<Image>();
        page->filter = input->AddComponent<platform::InputField>();
        page->yearlyRankingHeader = Header(o, "YearlyHeader", "LEAGUE");
        page->leagueRankingHeader = Header(o, "LeagueHeader", "MEMBERS");
        page->scroll = clubui::ScrollView<KvScrollRect>("RankingScroll", o, {1480, 560}, {0, -60});
        page->rankingContainer = page->scroll->content()->gameObject().ref();
        page->rowHeight = kRowHeight;
        page->yearlyRankingRow = Template<ClubsYearlyRankingRow>::Of<ClubsYearlyRankingRow>([](const Ref<GameObject>& rows) {
            auto row = RankingRow<ClubsYearlyRankingRow>(rows);
            auto& fifth = row->gameObject();
            // Found by the name given in kColumns, so that name must change in both places.
            row->clubLeagueText = fifth.FindChild("Fifth")->template GetComponent<Text>();
            auto emblem = GameObject::Create("LeagueEmblem", fifth.ref());
            // Placed relative to the fifth column: 260 - 120 gives x = 140, left of the league
            // name, and it moves along if the column does.
            ui::Centred(emblem, {50, 50}, {kColumns[4].x - 120, 0});
            row->clubLeagueImage = emblem->AddComponent<Image>();
            row->clubLeagueImage->SetRaycastTarget(false);
            emblem->AddComponent<platform::ShineEffect>();
            return row;
        });
        page->leagueRankingRow = Template<ClubsLeagueRankingRow>::Of<ClubsLeagueRankingRow>([](const Ref<GameObject>& rows) {
            auto row = RankingRow<ClubsLeagueRankingRow>(rows);
            auto& o = row->gameObject();
            row->clubMembersText = o.FindChild("Fifth")->template GetComponent<Text>();
            auto mark = GameObject::Create("Indicator", o.ref());
            // At x = -690 with a width of 40 the mark reaches from -710 to -670, so it starts
            // right at the left edge of a row 1420 wide.
            ui::Centred(mark, {40, 40}, {-690, 0});
            row->indicator = mark->AddComponent<Image>();
            row->indicator->SetRaycastTarget(false);
            mark->SetActive(false);
            return row;
        });
        // The league list over the page: a shade that closes it, the tiers in a list of their own.
        auto overlay = GameObject::Create("LeaguesOverlay", o);
        ui::Stretch(overlay);
        overlay->AddComponent<Image>()->SetColor({0, 0, 0, 0.6f});
        // Start looks up this button on the overlay to close the list, and ShowLeaguesList looks
        // up the canvas group to fade it; both must sit on this object.
        overlay->AddComponent<platform::Button>();
        overlay->AddComponent<platform::CanvasGroup>();
        auto leagues = clubui::ScrollView<platform::ScrollRect>("LeaguesList", overlay, {520, 640}, {0, -40});
        // The scroll view's content takes the tier rows, while the overlay is what gets shown and
        // hidden.
        page->leaguesList = leagues->content()->gameObject().ref();
        page->leaguesListContainer = overlay;
        page->leagueListRow = Template<LeagueListRow>::Of<LeagueListRow>([](const Ref<GameObject>& list) {
            auto o = GameObject::Create("LeagueRow", list);
            auto rect = o->AddComponent<platform::RectTransform>();
            rect->SetAnchors({0.5f, 1}, {0.5f, 1});
            rect->SetPivot({0.5f, 1});
            rect->SetSizeDelta({480, 64});
            o->AddComponent<Image>();
            auto row = o->AddComponent<LeagueListRow>();
            row->selectableButton = o->AddComponent<platform::Button>();
            row->leagueText = ui::Label("LeagueName", o, {340, 60}, {50, 0});
            auto emblem = GameObject::Create("LeagueEmblem", o);
            ui::Centred(emblem, {50, 50}, {-190, 0});
            row->clubLeagueImage = emblem->AddComponent<Image>();
            row->clubLeagueImage->SetRaycastTarget(false);
            emblem->AddComponent<platform::ShineEffect>();
            return row;
        });
        overlay->SetActive(false);
        auto busy = GameObject::Create("RankingLoading", o);
        ui::Centred(busy, {120, 120}, {0, -60});
        busy->AddComponent<Image>()->SetSprite("loading_spinner");
        busy->SetActive(false);
        page->progressBar = busy;
        o->SetActive(true);
        return page;
    });
}

}  // namespace game
