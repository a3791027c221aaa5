/*
 * Loads the club's member list in the requested order and keeps a row on screen for each member,
 * with an activity light, a crown and click handlers. The page holds profiles by id, rows by id
 * and a separate display order, which are filled together and must stay in step. The first load is
 * started by the table's ready signal or by Start, whichever comes first; a change of sorting
 * clears the rows and loads again. Results from the details window are written into the stored
 * profiles first and then drawn, so the server is not asked for the whole list again.
 */
#include "clubs/members/ClubMembersPage.h"

#include <algorithm>
#include <utility>

#include "clubs/ClubWidgets.h"
#include "clubs/members/ClubMemberDetailsWindow.h"
#include "foundation/ExceptionExtensions.h"
#include "foundation/GameData.h"
#include "foundation/format/EngineeringNotation.h"
#include "foundation/i18n/I18n.h"
#include "foundation/sound/SoundController.h"
#include "foundation/time/AbsoluteTime.h"
#include "platform/engine/GameObject.h"
#include "platform/services/Culture.h"
#include "platform/services/NumberFormat.h"
#include "server/rest/RestClient.h"
#include "startup/common/Placeholders.h"
#include "ui/windows/WindowsSpawner.h"

namespace game {

using clubui::SetActive;
using clubui::SetText;

namespace {

constexpr std::int64_t kHourMillis = 3'600'000;
// 24 * 3,600,000 = 86,400,000 ms.
constexpr std::int64_t kDayMillis = 24 * kHourMillis;

std::optional<ClubMemberRoleResponse> OwnRole() {
    const auto& user = GameData::User();
    return user ? user->ClubMemberRole : std::nullopt;
}

// Without a signed-in user this gives 0, which serves as an id that should match no row when the
// own row is highlighted.
std::int64_t OwnId() {
    const auto& user = GameData::User();
    return user ? user->id : 0;
}

// A player whose role is unknown counts as a plain member, so the details button stays hidden
// until a role is known.
bool PlayerIsPlainMember() {
    const auto role = OwnRole();
    return !role || role->role == ClubMemberRole::MEMBER;
}

}  // namespace

// Last sign-in texts.

std::optional<LoginAge> ClubMemberProfileExtensions::SinceLastLogin(const ClubMemberProfile& member) {
    // An absent sign-in time stays absent instead of becoming an age of zero, which would read as
    // today.
    if (!member.lastLogin) return std::nullopt;
    return LoginAge(AbsoluteTime::GetUTCTimeMillis() - *member.lastLogin);
}

std::string ClubMemberProfileExtensions::GetLastLoginTimeString(const ClubMemberProfile& member) {
    const auto since = SinceLastLogin(member);
    return since ? GetLastLoginTimeStringFromLoginTime(*since) : I18n::Get("NO_DATA");
}

// Works on elapsed time, not on calendar days. 25 hours give days = 1 and YESTERDAY; 50 hours give
// 2 and DAYS_AGO; 20 hours give HOURS_AGO with 20, even if midnight has passed since. Below one
// day, anything under 6 full hours is TODAY.
std::string ClubMemberProfileExtensions::GetLastLoginTimeStringFromLoginTime(LoginAge sinceLastLogin) {
    const auto ms = sinceLastLogin.count();
    const auto days = ms / kDayMillis;
    // The remainder matters only in form: hours is read after the day cases have returned, when
    // the age is under 24 hours.
    const auto hours = (ms / kHourMillis) % 24;
    if (days == 1) return I18n::Get("YESTERDAY");
    if (days != 0) return FormatPlaceholders(I18n::Get("DAYS_AGO"), {std::to_string(days)});
    if (hours <= 5) return I18n::Get("TODAY");
    return FormatPlaceholders(I18n::Get("HOURS_AGO"), {std::to_string(hours)});
}

// Activity light.

void ClubMemberActivityIndicator::Init(std::optional<LoginAge> timeSinceLastLogin) {
    _timeSinceLastLogin = timeSinceLastLogin;
    SetTooltipText();
    SetIndicatorColor();
    // Drops the handler of an earlier Init, so a row filled again reacts once per click.
    _click.Dispose();
    if (activityIndicatorButton)
        _click = activityIndicatorButton->onClick().Subscribe([self = RefAs<ClubMemberActivityIndicator>()](platform::Unit) {
            if (!self) return;
            SetActive(self->activityTooltip, true);
            // The text is read at the click, so it reflects the latest SetTooltipText call rather
            // than the one at subscription.
            SetText(self->activityTooltipText, self->_tooltipMessage);
        });
}

void ClubMemberActivityIndicator::SetTooltipText() {
    _tooltipMessage = _timeSinceLastLogin ? I18n::Get("LAST_LOGIN") + " " +
                                                ClubMemberProfileExtensions::GetLastLoginTimeStringFromLoginTime(*_timeSinceLastLogin)
                                          : I18n::Get("NO_DATA");
    // An open tooltip is rewritten at once; a closed one gets the stored message on the next
    // click.
    if (activityTooltip && activityTooltip->activeSelf()) SetText(activityTooltipText, _tooltipMessage);
}

void ClubMemberActivityIndicator::SetIndicatorColor() {
    if (!activityIndicatorImage) return;
    // Grey marks an unknown sign-in, kept apart from the three colours that express an age.
    if (!_timeSinceLastLogin) {
        activityIndicatorImage->SetColor(kGrey);
        return;
    }
    // Whole elapsed days: 23 hours give 0 and green, 7 days and 23 hours still give 7 and orange,
    // and 8 full days turn red.
    const auto days = _timeSinceLastLogin->count() / kDayMillis;
    activityIndicatorImage->SetColor(days >= 8 ? colorRed : days >= 1 ? colorOrange : colorGreen);
}

void ClubMemberActivityIndicator::ReloadTranslations() {
    if (gameObject().activeInHierarchy()) SetTooltipText();
}

// Member row.

void ClubMemberListRow::Init(const ClubMemberProfile& member) {
    UpdateUi(member);
    UpdateUserAvatar(member);
    SetupActivityIndicator(member);
}

// Kept apart from Init so that a role change can redraw texts, button and crown without binding
// the avatar again or resetting the activity light.
void ClubMemberListRow::UpdateUi(const ClubMemberProfile& member) {
    UpdateTextData(member);
    SetupMemberDetailsButton();
    SetupCrownIcon(member);
}

void ClubMemberListRow::UpdateTextData(const ClubMemberProfile& member) {
    SetText(nickText, platform::EscapeRichText(member.nick));
    SetText(levelText, std::to_string(member.level));
    SetText(pointsText, platform::FormatNumber(member.clubLeaguePoints, "#,##0.##", platform::NumberFormatInfo::InvariantInfo()));
    SetText(coinsText, EngineeringNotation::Convert(static_cast<double>(member.coinsDonatedThisWeek), 4));
    SetText(tokensText, EngineeringNotation::Convert(static_cast<double>(member.tokensDonatedThisWeek), 4));
}

// Depends on the signed-in player's role, not on the row's member. When that role changes, the
// rows have to be refreshed through UpdateUi.
void ClubMemberListRow::SetupMemberDetailsButton() {
    if (memberDetailsButton) memberDetailsButton->gameObject().SetActive(!PlayerIsPlainMember());
}

void ClubMemberListRow::SetupCrownIcon(const ClubMemberProfile& member) {
    if (!crownIcon) return;
    const bool crowned = member.role != ClubMemberRole::MEMBER;
    // The icon is switched both ways, because a refreshed row may belong to a member who has just
    // lost or gained a crown.
    crownIcon->gameObject().SetActive(crowned);
    if (crowned) crownIcon->SetSprite(member.role == ClubMemberRole::LEADER ? leaderCrown : deputyLeaderCrown);
}

void ClubMemberListRow::UpdateUserAvatar(const ClubMemberProfile& member) {
    if (avatar) avatar->Bind(member.id, member.avatarId, member.frameId, member.avatarUrl);
}

void ClubMemberListRow::SetupActivityIndicator(const ClubMemberProfile& member) {
    if (lastLoginIndicator) lastLoginIndicator->Init(ClubMemberProfileExtensions::SinceLastLogin(member));
}

void ClubMemberListRow::SetBackgroundColor(std::int64_t index, std::int64_t userId) {
    if (!background) return;
    // The player's own row takes its highlight before striping is considered. Otherwise index 0
    // gets backgroundColor1, index 1 backgroundColor2, and so on.
    background->SetColor(userId == OwnId() ? currentUserBgColor : index % 2 == 1 ? backgroundColor2 : backgroundColor1);
}

namespace {
// A missing button yields a stream that never fires, so SetupMemberRow can subscribe without
// checking.
platform::Observable<platform::Unit> Clicks(const platform::Ref<platform::Button>& button) {
    return button ? button->onClick() : platform::Observable<platform::Unit>::Never();
}
}  // namespace

platform::Observable<platform::Unit> ClubMemberListRow::OnBackgroundClick() const { return Clicks(backgroundButton); }
platform::Observable<platform::Unit> ClubMemberListRow::OnAvatarClick() const { return Clicks(avatarButton); }
platform::Observable<platform::Unit> ClubMemberListRow::OnMemberDetailsClick() const { return Clicks(memberDetailsButton); }

// Members page.

void ClubMembersListController::OnEnable() {
    // On the first enabling, before any start: the table reports that it is ready when it starts.
    if (_clubMembersService) return;
    // The filled optional also marks the page as set up: enabling it again returns early and does
    // not subscribe twice.
    _clubMembersService.emplace(RestClient::Clubs());
    if (!kvTable) return;
    // The subscriptions end with the page (OnDestroy), so the page outlives every call.
    _subscriptions.Add(kvTable->OnTableReady().Subscribe([this](const platform::Ref<platform::Component>& row) {
        LoadFirstList(row);
    }));
    // Rows go away immediately, before the reply, so the old order is not left on screen under the
    // new sorting.
    _subscriptions.Add(kvTable->OnSortingCriteriaChanged().Subscribe([this](const SortingCriteria& criteria) {
        ClearRows();
        GetMembers(criteria.sortingField, criteria.sortingTypeString);
    }));
}

void ClubMembersListController::Start() {
    // A table that was ready before this page listened, or has no example row to report, loads now.
    LoadFirstList(kvTable && kvTable->exampleRow ? platform::Ref<platform::Component>(kvTable->exampleRow)
                                                 : platform::Ref<platform::Component>());
}

void ClubMembersListController::LoadFirstList(const platform::Ref<platform::Component>& row) {
    // Both the ready signal and Start come here; the exchange lets the first through and turns
    // later calls away, which also fixes the row template from that first call.
    if (std::exchange(_firstListAsked, true)) return;
    _membersListRowTemplate = row ? row->GetComponent<ClubMemberListRow>() : platform::Ref<ClubMemberListRow>();
    GetMembers("role", "ASC");
}

void ClubMembersListController::OnDestroy() {
    // The list request is held apart from the other subscriptions because each reload replaces it,
    // so it needs its own disposal.
    _loading.Dispose();
    _subscriptions.Dispose();
}

void ClubMembersListController::GetMembers(const std::string& sortBy, const std::string& order) {
    const auto club = clubui::OwnClub();
    // Returns before the progress bar is shown, since without a club or service no reply would
    // come to hide it.
    if (!club || !_clubMembersService) return;
    SetActive(progressBar, true);
    auto self = RefAs<ClubMembersListController>();
    // Ends the previous request's subscription, so a late reply for an older sorting cannot
    // overwrite the newer list.
    _loading.Dispose();
    _loading = _clubMembersService->GetMembersList(club->id, sortBy, order)
                   .Subscribe(
                       [self](const std::vector<ClubMemberProfile>& members) {
                           if (!self) return;
                           // Must precede spawning: each row decides on its details button from
                           // the player's stored role, which this call may change.
                           UpdateCurrentUserPermissionsIfNeeded(members);
                           self->SpawnClubMembers(members);
                           SetActive(self->progressBar, false);
                       },
                       [self](std::exception_ptr error) {
                           // The transport logs its own failures; a reply that cannot be read is ours.
                           if (ExceptionExtensions::IsUnreadableReply(error)) ExceptionExtensions::LogException(error);
                           if (self) SetActive(self->progressBar, false);
                       });
}

// The fresh list also carries the player's own entry, which corrects a role changed on the server
// in the meantime. If the player is not in the list, the stored role stays as it is.
void ClubMembersListController::UpdateCurrentUserPermissionsIfNeeded(const std::vector<ClubMemberProfile>& members) {
    auto& user = GameData::User();
    if (!user) return;
    for (const auto& member : members) {
        if (member.id != user->id) continue;
        const auto role = ClubMemberRoleResponse::FromClubMemberProfile(member);
        // Assigned only when missing or different, so an unchanged role is left untouched.
        if (!user->ClubMemberRole || !role.Equals(*user->ClubMemberRole)) user->ClubMemberRole = role;
        return;
    }
}

// Profiles, rows and order are emptied together, since a leftover id in one of them would point to
// an entry the others no longer have.
void ClubMembersListController::ClearRows() {
    _membersDict.clear();
    _memberRowsDict.clear();
    _order.clear();
    clubui::ClearRows(membersList);
}

// Replaces the whole list. The guard comes before ClearRows, so without a container or factory the
// existing state is kept.
void ClubMembersListController::SpawnClubMembers(const std::vector<ClubMemberProfile>& members) {
    if (!membersList || !rowFactory) return;
    ClearRows();
    std::int64_t index = 0;
    for (const auto& member : members) {
        if (_membersDict.count(member.id)) continue;  // one row per member
        _membersDict[member.id] = member;
        _order.push_back(member.id);
        auto row = rowFactory(_membersListRowTemplate, membersList, _order.size() - 1);
        // The member stays in the profiles and the order without a row; later code therefore
        // checks GetRowById for null.
        if (!row) continue;
        _memberRowsDict[member.id] = row;
        row->gameObject().SetActive(true);
        row->Init(member);
        // index advances only for rows that were created, so the stripes keep alternating even
        // when the factory returned none for a member.
        row->SetBackgroundColor(index++, member.id);
        SetupMemberRow(member.id);
    }
}

// Handlers capture the id rather than the profile, so a click uses whatever is stored for that
// member at that moment.
void ClubMembersListController::SetupMemberRow(std::int64_t id) {
    auto row = GetRowById(id);
    if (!row) return;
    auto self = RefAs<ClubMembersListController>();
    auto profile = [self, id](platform::Unit) {
        SoundController::PlayBaseButtonSound();
        if (self) self->OnRowBackgroundClick(id);
    };
    // AddTo ties the subscription to the row's lifetime, so destroying the row on a reload or kick
    // ends its handlers as well.
    row->OnBackgroundClick().Subscribe(profile).AddTo(*row);
    row->OnAvatarClick().Subscribe(profile).AddTo(*row);
    row->OnMemberDetailsClick()
        .Subscribe([self, id](platform::Unit) {
            // The role is checked again at the click, because it may have changed since the button
            // was drawn.
            if (self && !PlayerIsPlainMember()) self->OnRowMemberDetailsButtonClick(id);
        })
        .AddTo(*row);
}

void ClubMembersListController::OnRowBackgroundClick(std::int64_t id) {
    if (WindowsSpawner::instanceExists()) WindowsSpawner::instance()->PlayerProfile(id);
}

void ClubMembersListController::OnRowMemberDetailsButtonClick(std::int64_t id) {
    SoundController::PlayBaseButtonSound();
    const auto* member = GetMemberProfileById(id);
    if (!member || !WindowsSpawner::instanceExists()) return;
    auto opened = WindowsSpawner::instance()->ClubMemberDetailsWindow();
    auto window = opened ? opened->RefAs<ClubMemberDetailsWindow>() : platform::Ref<ClubMemberDetailsWindow>();
    if (!window) return;
    // member points into _membersDict, so it is used here, before a listener can erase or replace
    // the entry; the window keeps its own copy.
    window->Init(*member);
    auto self = RefAs<ClubMembersListController>();
    window->SetOnMemberKickedListener([self, id, window] {
        // The listeners update the list first and then close the window, and each side is checked
        // separately because either may be gone when the reply arrives.
        if (self) self->RemoveMember(id);
        if (window) window->CloseWindow();
    });
    window->SetOnLeaderChangedListener([self, window](const ChangeClubLeaderResponse& answer) {
        if (self) {
            // Both profiles are stored before the redraw, so old and new leader swap their crowns
            // in one pass.
            if (answer.newClubLeader) self->PutMember(*answer.newClubLeader);
            if (answer.oldClubLeader) self->PutMember(*answer.oldClubLeader);
            // Every row is redrawn, not just those two, because the player's own role may have
            // changed and with it the details button on all of them.
            self->RefreshMemberRowsUi();
        }
        if (window) window->CloseWindow();
    });
    window->SetOnMemberRoleChangedListener([self, window](const ClubMemberProfile& changed) {
        if (self) {
            self->PutMember(changed);
            // A single role change affects one member, so one row is enough.
            if (auto row = self->GetRowById(changed.id)) row->UpdateUi(changed);
        }
        if (window) window->CloseWindow();
    });
}

void ClubMembersListController::RemoveMember(std::int64_t id) {
    _membersDict.erase(id);
    _order.erase(std::remove(_order.begin(), _order.end(), id), _order.end());
    // The row is looked up before its map entry is erased; afterwards it could no longer be found
    // and would stay on screen.
    if (auto row = GetRowById(id)) platform::GameObject::Destroy(row->gameObject().ref());
    _memberRowsDict.erase(id);
}

void ClubMembersListController::PutMember(const ClubMemberProfile& member) {
    // Only members the list shows: the map keeps its order.
    if (_membersDict.count(member.id)) _membersDict[member.id] = member;
}

void ClubMembersListController::RefreshMemberRowsUi() {
    std::int64_t index = 0;
    for (const auto id : _order) {
        auto row = GetRowById(id);
        if (!row) continue;
        // at() relies on each id in _order having a profile, which holds because ids are added to
        // and removed from both together; it would throw otherwise.
        row->UpdateUi(_membersDict.at(id));
        // Stripes are counted afresh over the rows that exist, so gaps left by removed members
        // close up.
        row->SetBackgroundColor(index++, id);
    }
}

platform::Ref<ClubMemberListRow> ClubMembersListController::GetRowById(std::int64_t id) const {
    const auto it = _memberRowsDict.find(id);
    return it == _memberRowsDict.end() ? platform::Ref<ClubMemberListRow>() : it->second;
}

// The pointer refers to the stored entry: it is valid until that member is removed or the list is
// cleared, and PutMember changes its contents in place.
const ClubMemberProfile* ClubMembersListController::GetMemberProfileById(std::int64_t id) const {
    const auto it = _membersDict.find(id);
    return it == _membersDict.end() ? nullptr : &it->second;
}

}  // namespace game
