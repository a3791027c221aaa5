/*
 * Runs the club management page, its application rows and the window that searches for players to
 * invite. Both lists work alike: the screen is the data source of its own PagedListLoader, a
 * scroll position that counts as arrived asks for the next page, one callback spawns a row for an
 * item and another lays the rows out. The club and the role are read from GameData's user at the
 * moment of use, so answers are stored there before texts are redrawn. Handlers kept in
 * _subscriptions end with the screen, while leaving or closing the club runs independently of it.
 */
#include "clubs/manage/ManageClubPage.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "clubs/settings/ClubSettingsWindow.h"
#include "foundation/ExceptionExtensions.h"
#include "foundation/GameData.h"
#include "foundation/i18n/I18n.h"
#include "foundation/sound/SoundController.h"
#include "platform/engine/GameObject.h"
#include "platform/services/Culture.h"
#include "server/rest/RestClient.h"
#include "ui/dialogs/DialogBuilder.h"
#include "ui/loading/LoadingScreenManager.h"
#include "ui/windows/WindowsSpawner.h"

namespace game {

using clubui::SetActive;
using clubui::SetText;

namespace {

// Empty both when there is no user and when the user holds no role; ShowPanel treats the two cases
// alike.
std::optional<ClubMemberRoleResponse> OwnRole() {
    const auto& user = GameData::User();
    return user ? user->ClubMemberRole : std::nullopt;
}

// The dialog appears for either kind of failure. A reply that could not be read is logged as well,
// because the dialog shows just the parsed message and the cause would otherwise be lost.
void ShowFailure(std::exception_ptr error) {
    if (ExceptionExtensions::IsUnreadableReply(error)) ExceptionExtensions::LogException(error);
    DialogBuilder(I18n::Get("INFORMATION"), ExceptionExtensions::ParsePotentialWwwErrorMessage(error).message)
        .Simple([] {}, "")
        .Show();
}

// The yes-or-no dialog titled "INFORMATION" with the message of the key; yes runs the action.
void Confirm(const char* messageKey, std::function<void()> yes) {
    // Both texts are looked up as the dialog opens. The action is moved into the dialog and may
    // run much later, so callers capture a reference to the page and test it again; answering no
    // does nothing.
    DialogBuilder(I18n::Get("INFORMATION"), I18n::Get(messageKey)).Alert(std::move(yes), [] {}, I18n::Get("YES"), I18n::Get("NO")).Show();
}

// Rows of both lists come here. The click is heard even when no WindowsSpawner exists, in which
// case no window opens.
void OpenProfile(std::int64_t userId) {
    SoundController::PlayBaseButtonSound();
    if (WindowsSpawner::instanceExists()) WindowsSpawner::instance()->PlayerProfile(userId);
}

// Lays out a list's rows one under another from the top of its scroll view.
void LayOut(const platform::Ref<platform::GameObject>& container, float rowHeight, const platform::Ref<platform::ScrollRect>& scroll) {
    clubui::LayOutRows(container, rowHeight, scroll);
}

}  // namespace

// Application row.

void UserClubApplicationView::Init(const std::string& username, std::int64_t userId) {
    // Call this once per row: a second call would add another click handler to the profile button,
    // and one click would then open two profiles.
    _userId = userId;
    SetText(usernameText, platform::EscapeRichText(username));
    if (userProfileButton)
        userProfileButton->onClick().Subscribe([userId](platform::Unit) { OpenProfile(userId); }).AddTo(*this);
}

// The subscription is bound to the row by AddTo, so it needs no entry in the page's _subscriptions
// and goes with the row that RemoveRow destroys.
void UserClubApplicationView::SetupAcceptButton(std::function<void()> action) {
    if (acceptButton) acceptButton->onClick().Subscribe([action = std::move(action)](platform::Unit) { action(); }).AddTo(*this);
}

void UserClubApplicationView::SetupRejectButton(std::function<void()> action) {
    if (rejectButton) rejectButton->onClick().Subscribe([action = std::move(action)](platform::Unit) { action(); }).AddTo(*this);
}

// Page.

platform::Observable<Page<ClubApplication>> ManageClubController::LoadData(std::int32_t page, const std::string&, const std::string&,
                                                                          const std::string&) {
    // The page loader calls this through IDataSource. The three text arguments are left unnamed
    // because applications are neither filtered nor sorted here; the club is read anew for each
    // page, with id 0 standing in when the user has none.
    const auto club = clubui::OwnClub();
    return _manageClubService->GetClubApplications(club ? club->id : 0, page);
}

// The order matters: the service and the loader must exist before ShowPanel, because for a role
// with applicationsManagement it goes on to SetupPageManager, which dereferences the loader. The
// texts are first drawn from the stored club, so the page is filled before the server's answer
// comes.
void ManageClubController::Start() {
    _manageClubService.emplace(RestClient::Clubs());
    _pageManager = std::make_unique<PagedListLoader<ClubApplication>>(*this);
    auto self = RefAs<ManageClubController>();
    if (leaveClubButton)
        _subscriptions.Add(leaveClubButton->onClick().Subscribe([self](platform::Unit) {
            SoundController::PlayBaseButtonSound();
            if (self) self->TryToLeaveClub();
        }));
    ShowPanel();
    SetupCommonPanel();
    DisplayClubData();
    UpdateApplicationsText();
    // The club as the server has it now.
    if (const auto club = clubui::OwnClub())
        _subscriptions.Add(RestClient::Clubs().GetClubById(club->id).Subscribe(
            [self](const Club& fresh) {
                // The stored club is refreshed before the page is tested and redrawn, since
                // DisplayClubData reads the stored club and not this answer. If the request fails,
                // the error is dropped and the page keeps the figures it already shows.
                if (auto& user = GameData::User()) user->UpdateUserClub(fresh, false, false);
                if (self) self->DisplayClubData();
            },
            [](std::exception_ptr) {}));
    if (clubSettingsButton)
        _subscriptions.Add(clubSettingsButton->onClick().Subscribe([self](platform::Unit) {
            SoundController::PlayBaseButtonSound();
            if (self) self->ShowClubSettingsWindow();
        }));
    if (closeClubButton)
        _subscriptions.Add(closeClubButton->onClick().Subscribe([self](platform::Unit) {
            SoundController::PlayBaseButtonSound();
            if (self) self->ShowDeleteClubDialog();
        }));
    if (invitePlayerButton)
        _subscriptions.Add(invitePlayerButton->onClick().Subscribe([self](platform::Unit) {
            SoundController::PlayBaseButtonSound();
            if (self) self->ShowInviteWindow();
        }));
}

// Reports the current scroll position by hand a single time; later positions come from
// onValueChanged. The tests run left to right, so _reported is set only once paging is set up, and
// a page without the right to manage applications stops at the first test.
void ManageClubController::Update() {
    // The list's first layout: an empty list lies at its end, which asks for page 0.
    if (!_pagingSetUp || std::exchange(_reported, true) || !clubApplicationsScroll) return;
    OnScrolled(clubApplicationsScroll->normalizedPosition());
}

// Disposing the subscriptions first means no click, scroll or answer held there reaches the page
// while the loader is taken down. The loader is tested because it does not exist before Start.
void ManageClubController::OnDestroy() {
    _subscriptions.Dispose();
    if (_pageManager) _pageManager->Dispose();
}

// Without a club or a role everything stays as the template built it, with the management panel
// hidden. Example: a deputy with clubInvitations alone gets the panel, the invite button and the
// leave button, while settings and closing are hidden and no application is requested.
void ManageClubController::ShowPanel() {
    const auto role = OwnRole();
    if (!clubui::OwnClub() || !role) return;
    const bool leader = role->role == ClubMemberRole::LEADER;
    if (leaveClubButton) leaveClubButton->gameObject().SetActive(!leader);
    SetActive(clubManagementPanel, role->applicationsManagement || role->clubInvitations || leader);
    if (closeClubButton) closeClubButton->gameObject().SetActive(leader);
    if (clubSettingsButton) clubSettingsButton->gameObject().SetActive(leader);
    if (invitePlayerButton) invitePlayerButton->gameObject().SetActive(role->clubInvitations);
    if (role->applicationsManagement) SetupPageManager();
}

// Called from ShowPanel during Start. _pagingSetUp is what lets Update and OnScrolled work, so
// without this call neither of them can ask for a page.
void ManageClubController::SetupPageManager() {
    _pagingSetUp = true;
    auto self = RefAs<ManageClubController>();
    if (clubApplicationsScroll)
        _subscriptions.Add(clubApplicationsScroll->onValueChanged().Subscribe([self](platform::Vector2 position) {
            if (self) self->OnScrolled(position);
        }));
    _subscriptions.Add(_pageManager->Manager().IsLoadingData().Subscribe([self](bool loading) {
        if (self) SetActive(self->applicationsProgressBar, loading);
    }));
}

// _pagingSetUp is tested first, so the end-of-list tracker is not consulted for a user who may not
// see applications, even if OnScrolled is called from outside.
void ManageClubController::OnScrolled(platform::Vector2 position) {
    if (_pagingSetUp && _end.Arrived(position)) LoadNextPage();
}

// Rows are laid out in the closing callback and not one by one, and the empty-list text is settled
// there too, so a page that brings no rows still ends with the right text.
void ManageClubController::LoadNextPage() {
    auto self = RefAs<ManageClubController>();
    _pageManager->LoadNext(
        "", "", "",
        [self](const ClubApplication& application) {
            if (self) self->SpawnClubApplications(application);
        },
        [self] {
            if (!self) return;
            LayOut(self->clubApplicationsContainer, self->rowHeight, self->clubApplicationsScroll);
            self->UpdateApplicationsText();
        });
}

// The club's id is captured now, so a later accept or reject goes to the club the row was spawned
// for, whatever the stored club is by then. The list templates build rows inactive, which is why
// the row is switched on here.
void ManageClubController::SpawnClubApplications(const ClubApplication& application) {
    const auto club = clubui::OwnClub();
    if (!club || !clubApplicationsContainer || !userClubApplicationTemplate) return;
    // The index only grows, even after rows are removed. With ten rows spawned and two removed,
    // the next one gets index 10 and starts below a gap, which the layout after loading closes.
    auto row = userClubApplicationTemplate(clubApplicationsContainer, _rowIndex++);
    if (!row) return;
    row->gameObject().SetActive(true);
    row->Init(application.username, application.userId);
    auto self = RefAs<ManageClubController>();
    const auto clubId = club->id;
    const auto userId = application.userId;
    row->SetupAcceptButton([self, clubId, userId, row] {
        if (self) self->AcceptUserApplication(clubId, userId, row);
    });
    row->SetupRejectButton([self, clubId, userId, row] {
        if (self) self->RejectUserApplication(clubId, userId, row);
    });
}

// Rows whose destruction was requested may still be children of the container, so they are left
// out of the count; a missing container counts as no rows.
std::size_t ManageClubController::ApplicationsShown() const {
    if (!clubApplicationsContainer) return 0;
    std::size_t shown = 0;
    for (std::size_t i = 0; i < clubApplicationsContainer->childCount(); ++i)
        if (!clubApplicationsContainer->GetChild(i)->IsDestroyRequested()) ++shown;
    return shown;
}

void ManageClubController::UpdateApplicationsText() { SetActive(noApplicationsText, ApplicationsShown() == 0); }

// Shared by accepting and rejecting. A null row skips the removal, yet the layout and the
// empty-list text are still brought up to date.
void ManageClubController::RemoveRow(const platform::Ref<UserClubApplicationView>& row) {
    if (row) {
        // Taken out at once, so that the rows left close up now.
        auto object = row->gameObject().ref();
        object->SetParent({});
        object->SetActive(false);
        platform::GameObject::Destroy(object);
    }
    LayOut(clubApplicationsContainer, rowHeight, clubApplicationsScroll);
    UpdateApplicationsText();
}

// The row is removed after the answer and not on the click, so a request that fails without a
// message of its own leaves it there for another try.
void ManageClubController::AcceptUserApplication(std::int64_t clubId, std::int64_t userId,
                                                 const platform::Ref<UserClubApplicationView>& row) {
    SetActive(applicationsProgressBar, true);
    auto self = RefAs<ManageClubController>();
    _subscriptions.Add(_manageClubService->AcceptApplication(clubId, userId)
                           .Subscribe(
                               [self, row](platform::Unit) {
                                   // The count is raised on the stored club before DisplayClubData
                                   // runs, since that is where the text comes from: 12 of 50
                                   // members is shown as 13/50 without asking the server again.
                                   if (auto& user = GameData::User(); user && user->profile && user->profile->club)
                                       user->profile->club->membersCount += 1;
                                   if (!self) return;
                                   SetActive(self->applicationsProgressBar, false);
                                   self->DisplayClubData();
                                   self->RemoveRow(row);
                               },
                               [self, row](std::exception_ptr error) {
                                   ShowFailure(error);
                                   if (!self) return;
                                   // A custom message means the request was answered with a
                                   // specific refusal, so the row goes although nothing was
                                   // accepted. With any other failure it stays.
                                   if (ExceptionExtensions::ParsePotentialWwwErrorMessage(error).hasCustomErrorMessage)
                                       self->RemoveRow(row);
                                   SetActive(self->applicationsProgressBar, false);
                               }));
}

void ManageClubController::RejectUserApplication(std::int64_t clubId, std::int64_t userId,
                                                 const platform::Ref<UserClubApplicationView>& row) {
    // One rejection at a time: clicks on any row's reject button are ignored until the running
    // request ends. Both outcomes below must clear the flag, or no further application could be
    // rejected on this page.
    if (_rejectingApplication) return;
    _rejectingApplication = true;
    SetActive(applicationsProgressBar, true);
    auto self = RefAs<ManageClubController>();
    _subscriptions.Add(_manageClubService->RejectApplication(clubId, userId)
                           .Subscribe(
                               [self, row](platform::Unit) {
                                   if (!self) return;
                                   self->_rejectingApplication = false;
                                   SetActive(self->applicationsProgressBar, false);
                                   self->RemoveRow(row);
                               },
                               [self, row](std::exception_ptr error) {
                                   ShowFailure(error);
                                   if (!self) return;
                                   if (ExceptionExtensions::ParsePotentialWwwErrorMessage(error).hasCustomErrorMessage)
                                       self->RemoveRow(row);
                                   SetActive(self->applicationsProgressBar, false);
                                   self->_rejectingApplication = false;
                               }));
}

// The league key is optional twice over, missing without a club or when the club has none. The
// name is then cleared, and ShowTier is still called with the empty key so that it can settle the
// emblem.
void ManageClubController::SetupCommonPanel() {
    const auto club = clubui::OwnClub();
    const auto key = club ? club->LeagueKey() : std::nullopt;
    SetText(leagueText, key ? key->GetLeagueName() : std::string());
    clubui::ShowTier(leagueImage, key);
}

// Safe to call at any time, as it reads just the stored club: Start, the fresh club's answer, an
// accepted application and a change of language all end here. Every text field is written on both
// paths, so no value of a former club is left behind.
void ManageClubController::DisplayClubData() {
    const auto club = clubui::OwnClub();
    if (!club) {
        SetText(clubIdText, "");
        SetText(creationDateText, "");
        SetText(membersCountText, "");
        return;
    }
    SetText(clubIdText, I18n::Get("CLUB_ID") + ": #" + std::to_string(club->id));
    SetText(creationDateText, I18n::Get("CREATION_DATE") + ": " + platform::EscapeRichText(club->createdAt));
    SetText(membersCountText, I18n::Get("MEMBERS_COUNT") + ": " + std::to_string(club->membersCount) + "/" +
                                  std::to_string(club->maxMembersCount));
}

// These texts are composed in code from translated words and club values, so a change of language
// has to build them again.
void ManageClubController::ReloadTranslations() {
    DisplayClubData();
    SetupCommonPanel();
}

// Nothing is sent until the player confirms. The dialog can outlast the page, hence the test of
// self before LeaveClub.
void ManageClubController::TryToLeaveClub() {
    auto self = RefAs<ManageClubController>();
    Confirm("LEAVE_CLUB_MESSAGE_2", [self] {
        if (self) self->LeaveClub();
    });
}

void ManageClubController::LeaveClub() { AfterMembershipChange(_manageClubService->LeaveClub()); }

void ManageClubController::ShowDeleteClubDialog() {
    auto self = RefAs<ManageClubController>();
    Confirm("CLOSE_CLUB_MESSAGE", [self] {
        if (self) self->DeleteClub();
    });
}

// The club is read again at confirmation, not when the dialog opened; if it is gone by then, no
// request is sent.
void ManageClubController::DeleteClub() {
    const auto club = clubui::OwnClub();
    if (club) AfterMembershipChange(_manageClubService->DeleteClub(club->id));
}

// Shared by leaving and closing, which both answer with the user's new profile. Each outcome hides
// the loading screen before anything else, so neither the profile event nor the error dialog comes
// up beneath it. The handlers capture nothing of the page, which lets them finish after it is
// destroyed.
void ManageClubController::AfterMembershipChange(const platform::Observable<UserProfile>& request) {
    LoadingScreenManager::ShowLoadingScreen(LoadingScreenType::DIMMING_LOADING_SCREEN);
    // Not tied to the page: the answer's profile-changed event rebuilds the tabs, destroying it.
    request.Subscribe(
        [](const UserProfile& profile) {
            LoadingScreenManager::HideLoadingScreen();
            if (auto& user = GameData::User()) {
                user->UpdateUserProfile(profile, true);
                // The role is held on the user beside the profile, so it is cleared separately;
                // OwnRole then returns empty.
                user->ClubMemberRole = std::nullopt;
            }
        },
        [](std::exception_ptr error) {
            LoadingScreenManager::HideLoadingScreen();
            ShowFailure(error);
        });
}

// Both the opened window and its cast to ClubSettingsWindow may come back null, and Init is then
// skipped. Without a club no window is opened at all.
void ManageClubController::ShowClubSettingsWindow() {
    const auto club = clubui::OwnClub();
    if (!club || !WindowsSpawner::instanceExists()) return;
    auto opened = WindowsSpawner::instance()->ClubSettings();
    if (auto window = opened ? opened->RefAs<ClubSettingsWindow>() : platform::Ref<ClubSettingsWindow>()) window->Init(*club);
}

void ManageClubController::ShowInviteWindow() {
    if (WindowsSpawner::instanceExists()) WindowsSpawner::instance()->InviteToClubWindow();
}

// Invitation window.

void InviteUserListItem::Bind(const UserSearchQueryResult& user, std::function<void(std::int64_t)> action) {
    // Bind once per item, as a second call would add handlers to the same buttons. The id is
    // captured by value, so the click does not depend on the search result that was passed in.
    _userId = user.id;
    SetText(idText, "#" + std::to_string(user.id));
    SetText(usernameText, platform::EscapeRichText(user.username));
    const auto id = user.id;
    if (inviteButton)
        inviteButton->onClick()
            .Subscribe([id, action = std::move(action)](platform::Unit) {
                SoundController::PlayBaseButtonSound();
                action(id);
            })
            .AddTo(*this);
    if (bgButton) bgButton->onClick().Subscribe([id](platform::Unit) { OpenProfile(id); }).AddTo(*this);
}

// Called by the loader with the filter given to LoadNext, here the search text; sorting is not
// used. The service is set in Start, which must have run.
platform::Observable<Page<UserSearchQueryResult>> InviteToClubWindow::LoadData(std::int32_t page, const std::string& filter,
                                                                              const std::string&, const std::string&) {
    return _service->SearchForUser(page, filter);
}

// The base window starts first, and the loader is built before its loading state is subscribed to.
// Nothing is requested here: the list stays empty until a search or a scroll with text in the
// field.
void InviteToClubWindow::Start() {
    BaseWindowScript::Start();
    _service.emplace(RestClient::Clubs());
    _pageManager = std::make_unique<PagedListLoader<UserSearchQueryResult>>(*this);
    auto self = RefAs<InviteToClubWindow>();
    if (scroll)
        _subscriptions.Add(scroll->onValueChanged().Subscribe([self](platform::Vector2 position) {
            if (self) self->OnScrolled(position);
        }));
    if (searchQueryInputField)
        _subscriptions.Add(searchQueryInputField->onEndEdit().Subscribe([self](const std::string& text) {
            if (self) self->OnSearched(text);
        }));
    _subscriptions.Add(_pageManager->Manager().IsLoadingData().Subscribe([self](bool loading) {
        if (self) SetActive(self->progressBar, loading);
    }));
    if (closeButton)
        _subscriptions.Add(closeButton->onClick().Subscribe([self](platform::Unit) {
            if (self) self->CloseWindow();
        }));
}

// Mirrors Start in reverse: this window's subscriptions and loader go before the base class tears
// down.
void InviteToClubWindow::OnDestroy() {
    _subscriptions.Dispose();
    if (_pageManager) _pageManager->Dispose();
    BaseWindowScript::OnDestroy();
}

// Starts a new search when editing ends. A single digit is enough because ids are searched too:
// "7" and "ab" are searched, "a" and blank text are ignored and leave the present results in
// place.
void InviteToClubWindow::OnSearched(const std::string& text) {
    // The characters are taken as unsigned char because isspace and isdigit are undefined for
    // negative values, which bytes of non-ASCII names can be. An empty text counts as blank, as
    // all_of is true for an empty range; the number test needs its own check for that reason.
    const bool blank = std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
    const bool number = !text.empty() && std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
    if (blank || (!number && text.size() < 2)) return;
    // Old rows go and the index returns to 0 before the restart, so the first result of the new
    // search is placed at the top.
    clubui::ClearRows(usersVerticalList);
    _rowIndex = 0;
    auto self = RefAs<InviteToClubWindow>();
    _pageManager->Restart([self, text] {
        if (self) self->LoadNextPage(text);
    });
}

// Further pages use the field's current text. A missing field gives an empty text, which counts as
// blank, so nothing is loaded.
void InviteToClubWindow::OnScrolled(platform::Vector2 position) {
    if (!_end.Arrived(position)) return;
    const std::string text = searchQueryInputField ? searchQueryInputField->text() : std::string();
    if (!std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); })) LoadNextPage(text);
}

void InviteToClubWindow::LoadNextPage(const std::string& text) {
    auto self = RefAs<InviteToClubWindow>();
    _pageManager->LoadNext(
        text, "", "",
        [self](const UserSearchQueryResult& user) {
            if (self) self->SpawnUser(user);
        },
        [self] {
            if (self) LayOut(self->usersVerticalList, self->rowHeight, self->scroll);
        });
}

// The player's own entry is skipped before the index is advanced, so it leaves no gap: of the
// results 5, 7 and 9 with the player being 7, the rows for 5 and 9 get indexes 0 and 1.
void InviteToClubWindow::SpawnUser(const UserSearchQueryResult& user) {
    const auto& me = GameData::User();
    if ((me && me->id == user.id) || !usersVerticalList || !inviteUserItemTemplate) return;
    auto item = inviteUserItemTemplate(usersVerticalList, _rowIndex++);
    if (!item) return;
    item->gameObject().SetActive(true);
    auto self = RefAs<InviteToClubWindow>();
    item->Bind(user, [self](std::int64_t id) {
        if (self) self->Invite(id);
    });
}

std::size_t InviteToClubWindow::UsersShown() const {
    if (!usersVerticalList) return 0;
    std::size_t shown = 0;
    for (std::size_t i = 0; i < usersVerticalList->childCount(); ++i)
        if (!usersVerticalList->GetChild(i)->IsDestroyRequested()) ++shown;
    return shown;
}

// The row is looked up by user id when the answer arrives, not captured at the click, because a
// new search may have replaced the rows meanwhile. If none matches, only the indicator changes. A
// failure keeps the row, so the player can be invited again.
void InviteToClubWindow::Invite(std::int64_t userId) {
    SetActive(progressBar, true);
    auto self = RefAs<InviteToClubWindow>();
    _subscriptions.Add(_service->InviteUser(userId).Subscribe(
        [self, userId](platform::Unit) {
            if (!self) return;
            for (std::size_t i = 0; self->usersVerticalList && i < self->usersVerticalList->childCount(); ++i) {
                auto child = self->usersVerticalList->GetChild(i);
                if (auto item = child->GetComponent<InviteUserListItem>(); item && item->UserId() == userId)
                    platform::GameObject::Destroy(child);
            }
            SetActive(self->progressBar, false);
        },
        [self](std::exception_ptr error) {
            ShowFailure(error);
            if (self) SetActive(self->progressBar, false);
        }));
}

}  // namespace game
