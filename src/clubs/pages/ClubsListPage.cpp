/*
 * Fills a scrolling list of clubs page by page and sends join requests from its rows. Start
 * connects the table, scroll, filter and busy indicator to the controller, which also serves as
 * the loader's data source. Arriving at the end of the list leads to LoadNextPage, whose callbacks
 * add a row for a club and lay the rows out; a new filter or sort goes through Restart instead. A
 * row holds its own copy of its club, and its join button leads to Join, which checks membership
 * before SendJoin calls the server. On success SendJoin updates the shared GameData user, which
 * later membership checks read. The template builder at the end assigns the page's fields before
 * it activates the page.
 */
#include "clubs/pages/ClubsListPage.h"

#include <cmath>

#include "clubs/ClubWidgets.h"
#include "clubs/assets/ClubAssets.h"
#include "foundation/ExceptionExtensions.h"
#include "foundation/GameData.h"
#include "foundation/i18n/I18n.h"
#include "foundation/sound/SoundController.h"
#include "platform/engine/GameObject.h"
#include "platform/services/Culture.h"
#include "server/rest/RestClient.h"
#include "ui/dialogs/DialogBuilder.h"
#include "ui/loading/LoadingScreenManager.h"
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

// False when there is no user or no role on it, so a player whose role is absent is handled as an
// ordinary member. Join uses the answer to choose between refusing and the member's message.
bool LeadsOwnClub() {
    const auto& user = GameData::User();
    return user && user->ClubMemberRole && user->ClubMemberRole->role == ClubMemberRole::LEADER;
}

void ShowError(std::exception_ptr error) {
    DialogBuilder::ShowSimpleInformationDialog(ExceptionExtensions::ParsePotentialWwwErrorMessage(error).message);
}

}  // namespace

// Row.

void ClubsListRow::Init(const Club& club, std::int64_t rowIndex) {
    // The row keeps a copy because ReloadTranslations and Join read the club long after this call.
    _club = club;
    const auto own = clubui::OwnClub();
    const bool ownClub = own && own->id == club.id;
    if (background) background->SetColor(clubui::RowColor(ownClub, rowIndex, currentClubColor));
    // Init may run again on the same row; without this, one tap would open the card twice. It
    // drops the join click too, so SetupJoinButtonAction has to come after Init, as it does in
    // AddRow.
    _clicks.Clear();
    if (backgroundButton)
        _clicks.Add(backgroundButton->onClick().Subscribe([club](platform::Unit) {
            SoundController::PlayBaseButtonSound();
            WindowsSpawner::ClubCard(club);
        }));
    SetText(nameText, platform::EscapeRichText(club.name));
    SetText(levelText, std::to_string(club.level));
    const auto key = club.LeagueKey();
    SetText(leagueText, key ? key->GetLeagueName() : std::string());
    if (leagueImage) {
        // A club without a league key, or a key with no matching set, gives a null tier: the
        // emblem is hidden and its shine turned off, so a reused row can't show the previous
        // club's league.
        const auto* tier = key ? ClubAssets::Get().leagues.GetClubLeagueSetDetails(key->league, key->leagueLevel) : nullptr;
        leagueImage->gameObject().SetActive(tier != nullptr);
        if (tier) leagueImage->SetSprite(tier->leagueArm);
        if (auto shine = leagueImage->GetComponent<platform::ShineEffect>()) shine->SetEnabled(tier && tier->isAnimated);
    }
    SetText(membersText, std::to_string(club.membersCount) + "/" + std::to_string(club.maxMembersCount));
    SetText(leaderText, platform::EscapeRichText(club.leader));
    const auto leaderId = club.leaderId;
    if (leaderButton)
        _clicks.Add(leaderButton->onClick().Subscribe([leaderId](platform::Unit) {
            SoundController::PlayBaseButtonSound();
            if (WindowsSpawner::instanceExists()) WindowsSpawner::instance()->PlayerProfile(leaderId);
        }));
    // Writes the status text from the stored club, so it relies on the copy made at the top.
    ReloadTranslations();
    if (joinButton)
        joinButton->gameObject().SetActive(club.status != ClubStatus::CLOSED && club.membersCount < club.maxMembersCount && !ownClub);
    if (clubAvatarView) clubAvatarView->Initialize(club.avatarId, key);
}

// Replaces the previous action instead of adding to it, so a tap runs one action. The subscription
// also joins the row's other clicks and ends with them when the row is destroyed.
void ClubsListRow::SetupJoinButtonAction(std::function<void()> action) {
    _join.Dispose();
    if (!joinButton) return;
    _join = joinButton->onClick().Subscribe([action](platform::Unit) {
        SoundController::PlayBaseButtonSound();
        if (action) action();
    });
    _clicks.Add(_join);
}

// Lasts until the next Init, which works out the button's visibility afresh: a club with 49 of 50
// members shows it unless closed or the player's own, one with 50 of 50 does not.
void ClubsListRow::HideJoinButton() {
    if (joinButton) joinButton->gameObject().SetActive(false);
}

void ClubsListRow::ReloadTranslations() { SetText(statusText, clubui::StatusText(_club.status)); }

// Page.

platform::Observable<Page<Club>> ClubsListController::LoadData(std::int32_t page, const std::string& filterText,
                                                               const std::string& sortBy, const std::string& order) {
    // Dereferences the service unchecked, so it must not be called before Start has created it.
    return _clubInfoService->GetClubsListPage(page, filterText, sortBy, order);
}

void ClubsListController::Start() {
    // The callbacks below hold this reference and test it, as they may fire when the page is gone.
    auto self = RefAs<ClubsListController>();
    _clubInfoService.emplace(RestClient::Clubs());
    _loader = std::make_unique<PagedListLoader<Club>>(*this);
    if (table) {
        _subscriptions.Add(table->OnTableReady().Subscribe([self](const Ref<platform::Component>& row) {
            // The ready row's list component becomes the example that AddRow passes to the
            // factory; it is an empty reference when the table has no row.
            if (self) self->_clubRow = row ? row->GetComponent<ClubsListRow>() : Ref<ClubsListRow>();
        }));
        _subscriptions.Add(table->OnSortingCriteriaChanged().Subscribe([self](const SortingCriteria& criteria) {
            if (!self) return;
            self->_sortingCriteria = criteria;
            self->Restart();
        }));
    }
    if (scroll)
        _subscriptions.Add(scroll->onValueChanged().Subscribe([self](platform::Vector2 position) {
            if (self) self->OnScrolled(position);
        }));
    if (filter)
        _subscriptions.Add(filter->onEndEdit().Subscribe([self](const std::string& text) {
            if (self) self->OnSearched(text);
        }));
    if (loadingIndicator)
        _subscriptions.Add(_loader->Manager().IsLoadingData().Subscribe([self](bool loading) {
            if (self && self->loadingIndicator) self->loadingIndicator->SetActive(loading);
        }));
}

// The exchange returns the old flag, so the first call goes on and later ones return. The flag is
// set even without a scroll view, so one assigned afterwards gets no initial report.
void ClubsListController::Update() {
    // The list's first layout: an empty list lies at its end, which asks for page 0.
    if (std::exchange(_reported, true) || !scroll) return;
    OnScrolled(scroll->normalizedPosition());
}

void ClubsListController::OnDestroy() {
    _subscriptions.Dispose();
    // The loader is null if the page is destroyed before Start ran.
    if (_loader) _loader->Dispose();
}

void ClubsListController::OnScrolled(platform::Vector2 position) {
    if (_end.Arrived(position)) LoadNextPage();
}

void ClubsListController::OnSearched(const std::string& text) {
    // Stored rather than passed along, because later pages of the same search need it too. The
    // text isn't compared with the old filter, so ending an edit without a change also reloads the
    // list.
    _currentFilter = text;
    Restart();
}

void ClubsListController::Restart() {
    ClearRows();
    // The index gives a row its position, name and colour, so it must return to 0 together with
    // the emptied container.
    _rowIndex = 0;
    auto self = RefAs<ClubsListController>();
    // The next page is requested inside the callback, leaving the loader to decide when its own
    // reset is done.
    _loader->Restart([self] {
        if (self) self->LoadNextPage();
    });
}

void ClubsListController::ClearRows() {
    clubui::ClearRows(rowsContainer);
    // Laying out straight after clearing fits the scroll content to the empty list instead of the
    // removed rows.
    clubui::LayOutRows(rowsContainer, rowHeight, scroll);
}

void ClubsListController::LoadNextPage() {
    auto self = RefAs<ClubsListController>();
    // Filter and sort are read at the moment of the call, so they must be set before Restart. Rows
    // are added in one callback and laid out in the other, which avoids a layout after each club.
    _loader->LoadNext(
        _currentFilter, _sortingCriteria.sortingField, _sortingCriteria.sortingTypeString,
        [self](const Club& club) {
            if (self) self->AddRow(club);
        },
        [self] {
            if (self) clubui::LayOutRows(self->rowsContainer, self->rowHeight, self->scroll);
        });
}

void ClubsListController::AddRow(const Club& club) {
    if (!rowsContainer || !rowFactory) return;
    auto row = rowFactory(_clubRow, rowsContainer, static_cast<std::size_t>(_rowIndex));
    if (!row) return;
    row->gameObject().SetActive(true);
    // The index advances here, after the factory succeeded, so a failed row leaves no gap: the
    // first row gets 0, the next 1.
    row->Init(club, _rowIndex++);
    auto self = RefAs<ClubsListController>();
    row->SetupJoinButtonAction([self, row] {
        if (self && row) self->Join(row);
    });
}

// Reads the container's children instead of a separate list, so there is nothing to keep in step;
// children without a row component are skipped.
std::vector<Ref<ClubsListRow>> ClubsListController::Rows() const {
    std::vector<Ref<ClubsListRow>> rows;
    if (!rowsContainer) return rows;
    for (std::size_t i = 0; i < rowsContainer->childCount(); ++i)
        if (auto row = rowsContainer->GetChild(i)->GetComponent<ClubsListRow>()) rows.push_back(row);
    return rows;
}

// For an open club, a player without a club joins at once, a leader is refused, and an ordinary
// member is asked first and joins on confirming. A status other than OPEN or APPLICATION does
// nothing.
void ClubsListController::Join(const Ref<ClubsListRow>& row) {
    const auto& club = row->GetClub();
    const bool hasClub = clubui::OwnClub().has_value();
    auto self = RefAs<ClubsListController>();
    if (club.status == ClubStatus::OPEN) {
        if (!hasClub) {
            SendJoin(row);
        } else if (LeadsOwnClub()) {
            DialogBuilder::ShowSimpleInformationDialog(I18n::Get("CLOSE_CLUB_LEADER_ERROR"));
        } else {
            DialogBuilder(I18n::Get("INFORMATION"), I18n::Get("LEAVE_CLUB_MESSAGE"))
                .Alert(
                    [self, row] {
                        if (self && row) self->SendJoin(row);
                    },
                    [] {})
                .Show();
        }
    } else if (club.status == ClubStatus::APPLICATION) {
        // Unlike an open club, an application is never sent while the player has a club; leader
        // and member just get different messages.
        if (hasClub)
            DialogBuilder::ShowSimpleInformationDialog(I18n::Get(LeadsOwnClub() ? "CLOSE_CLUB_LEADER_ERROR" : "BEFORE_APPLYING_MESSAGE"));
        else
            SendJoin(row);
    }
}

void ClubsListController::SendJoin(const Ref<ClubsListRow>& row) {
    // A copy, not a reference into the row: the answer arrives later, when a new search may have
    // destroyed the row.
    const Club club = row->GetClub();
    LoadingScreenManager::ShowLoadingScreen(LoadingScreenType::DIMMING_LOADING_SCREEN);
    _subscriptions.Add(RestClient::Clubs().JoinClub(club.id).Subscribe(
        [row, club](const UserProfile& profile) {
            LoadingScreenManager::HideLoadingScreen();
            // An application doesn't make the player a member yet, so this branch returns before
            // the profile and role are touched.
            if (club.status == ClubStatus::APPLICATION) {
                DialogBuilder::ShowSimpleInformationDialog(I18n::Get("APPLICATION_SENT"));
                if (row) row->HideJoinButton();
                return;
            }
            auto& user = GameData::User();
            if (!user) return;
            user->UpdateUserProfile(profile, true);
            // The role is set locally as a plain member with all four flags false, so LeadsOwnClub
            // answers false from here on.
            user->ClubMemberRole = ClubMemberRoleResponse{ClubMemberRole::MEMBER, false, false, false, false};
        },
        [](std::exception_ptr error) {
            LoadingScreenManager::HideLoadingScreen();
            ShowError(error);
        }));
}

// The page's template.

namespace {

// Shared by the table header and the rows so that their columns line up. Half of it, 650, plus 90
// puts the join button at x 740, beyond the row's right edge.
constexpr float kListWidth = 1300;
constexpr float kRowHeight = 80;

// The field names passed to the cells must match the column names given to the table in the page
// template. Index 0 produces the object name ClubRow1.
Ref<ClubsListRow> ListRow(const Ref<ClubsListRow>& example, const Ref<GameObject>& parent, std::size_t index) {
    const auto exampleRow = example ? example->GetComponent<KvTableExampleRow>() : Ref<KvTableExampleRow>();
    auto o = clubui::RowObject("ClubRow" + std::to_string(index + 1), parent, example, kListWidth, kRowHeight, index);
    auto row = o->AddComponent<ClubsListRow>();
    row->background = o->AddComponent<Image>();
    row->backgroundButton = o->AddComponent<platform::Button>();
    auto text = [&](const std::string& field) { return clubui::TextCell(o, exampleRow, field); };
    row->nameText = text("name");
    auto name = row->nameText->gameObject().ref();
    row->clubAvatarView = ClubAvatarView::Build("ClubAvatar", name, {60, 60}, {-200, 0});
    row->levelText = text("level");
    row->leagueText = text("league");
    auto league = row->leagueText->gameObject().ref();
    auto emblem = GameObject::Create("LeagueEmblem", league);
    ui::Centred(emblem, {50, 50}, {-90, 0});
    row->leagueImage = emblem->AddComponent<Image>();
    // Lets a tap on the emblem through to the row's own button.
    row->leagueImage->SetRaycastTarget(false);
    // Init looks this component up on the emblem to switch the shine on or off.
    emblem->AddComponent<platform::ShineEffect>();
    row->membersText = text("membersCount");
    auto leader = clubui::Cell(o, exampleRow, "leader");
    row->leaderText = leader->AddComponent<Text>();
    // The leader cell has its own button, so tapping the name opens the profile while the rest of
    // the row opens the club card.
    row->leaderButton = leader->AddComponent<platform::Button>();
    row->statusText = text("status");
    row->joinButton = ui::MakeButton("JoinButton" + std::to_string(index + 1), o, {150, 60}, {kListWidth / 2 + 90, 0},
                                     ui::Key("JOIN"));
    return row;
}

}  // namespace

Template<ClubsPage> ClubsListPageTemplate() {
    return Template<ClubsPage>::Of<ClubsListController>([](const Ref<GameObject>& parent) {
        auto o = GameObject::Create("ClubsListPage", parent);
        ui::Stretch(o);
        // Stays inactive until the fields are filled, because Start skips the table, scroll,
        // filter or indicator if it is still unset.
        o->SetActive(false);
        auto page = o->AddComponent<ClubsListController>();
        auto input = GameObject::Create("ClubsFilter", o);
        ui::Centred(input, {500, 60}, {-400, 335});
        input->AddComponent<Image>();
        page->filter = input->AddComponent<platform::InputField>();
        ui::Label("FilterLabel", o, {300, 60}, {-800, 335}, ui::Key("SEARCH_CLUB"));
        page->table = clubui::Table(o, kListWidth, {-90, 265},
                                    {clubui::Column("name", 0, true), clubui::Column("level", 110, false),
                                     clubui::Column("league", 230, false, false), clubui::Column("membersCount", 150, false),
                                     clubui::Column("leader", 200, false), clubui::Column("status", 200, false)},
                                    {{"name", "CLUB_NAME"},
                                     {"level", "LEVEL"},
                                     {"league", "LEAGUE"},
                                     {"membersCount", "MEMBERS"},
                                     {"leader", "LEADER"},
                                     {"status", "CLUB_STATUS"}});
        // The example row carries the list row the table hands over when it is ready.
        if (page->table->exampleRow) page->table->exampleRow->gameObject().AddComponent<ClubsListRow>();
        page->scroll = clubui::ScrollView<KvScrollRect>("ClubsListScroll", o, {1480, 560}, {0, -60});
        page->rowsContainer = page->scroll->content()->gameObject().ref();
        // The same constant sizes the rows in ListRow, so the layout step and the built rows agree
        // on 80.
        page->rowHeight = kRowHeight;
        page->rowFactory = ListRow;
        auto busy = GameObject::Create("ClubsListLoading", o);
        ui::Centred(busy, {120, 120}, {0, -60});
        busy->AddComponent<Image>()->SetSprite("loading_spinner");
        // Hidden at first; the loader's loading state shows and hides it once Start has
        // subscribed.
        busy->SetActive(false);
        page->loadingIndicator = busy;
        o->SetActive(true);
        return page;
    });
}

}  // namespace game
