// The club's management page: every member sees the club's id, creation date, member count and
// league and may leave (the leader closes the club instead); the leader and deputies with a
// management right see the management panel: the pending applications, paged, to accept or reject
// (with applicationsManagement; without it none is ever asked for), the invitation window (with
// clubInvitations), and for the leader the settings window and closing the club. The invitation
// window searches players by name or id, page by page, and invites them one by one. Names players
// chose are escaped before they enter rich text. Scene components; main thread.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "clubs/ClubWidgets.h"
#include "clubs/pages/PagedListLoader.h"
#include "clubs/panel/ClubsMainPanel.h"
#include "clubs/services/ClubServices.h"
#include "foundation/i18n/ITranslationsReloader.h"
#include "foundation/paging/IDataSource.h"
#include "platform/engine/Template.h"
#include "platform/rx/Disposable.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/Controls.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/ScrollRect.h"
#include "platform/toolkit/Text.h"
#include "ui/windows/BaseWindowScript.h"

namespace game {

// One pending application in the list. The view knows nothing of the club or the service: the page
// hands it the actions for its two buttons.
class UserClubApplicationView : public platform::Component {
public:
    platform::Ref<platform::Button> userProfileButton;
    platform::Ref<platform::Text> usernameText;
    platform::Ref<platform::Button> acceptButton;
    platform::Ref<platform::Button> rejectButton;

    void Init(const std::string& username, std::int64_t userId);
    void SetupAcceptButton(std::function<void()> action);
    void SetupRejectButton(std::function<void()> action);
    std::int64_t UserId() const { return _userId; }

private:
    // 0 until Init has run.
    std::int64_t _userId = 0;
};

// As a ClubsPage it is one page of the club panel, and as an IDataSource it feeds its own loader.
// Controls are tested for null before use, so a scene may leave some of them out.
class ManageClubController : public ClubsPage, public IDataSource<ClubApplication>, public ITranslationsReloader {
public:
    platform::Ref<platform::GameObject> clubManagementPanel;
    platform::Ref<platform::GameObject> clubApplicationsContainer;
    platform::Ref<platform::ScrollRect> clubApplicationsScroll;
    // Makes a row under the parent for a position counted from 0. It may return null, and the
    // application is then skipped; the row is expected inactive, since the page activates it.
    std::function<platform::Ref<UserClubApplicationView>(const platform::Ref<platform::GameObject>& parent, std::size_t index)>
        userClubApplicationTemplate;
    platform::Ref<platform::GameObject> applicationsProgressBar;
    platform::Ref<platform::GameObject> noApplicationsText;
    platform::Ref<platform::Button> clubSettingsButton;
    platform::Ref<platform::Button> closeClubButton;
    platform::Ref<platform::Button> invitePlayerButton;
    platform::Ref<platform::Text> creationDateText;
    platform::Ref<platform::Text> clubIdText;
    platform::Ref<platform::Text> membersCountText;
    platform::Ref<platform::Text> leagueText;
    platform::Ref<platform::Image> leagueImage;
    platform::Ref<platform::Button> leaveClubButton;
    // The distance from one row's top to the next, used when rows are laid out again. It has to
    // match the step by which the row template places new rows.
    float rowHeight = 80;

    platform::Observable<Page<ClubApplication>> LoadData(std::int32_t page, const std::string& filter, const std::string& sortBy,
                                                         const std::string& order) override;
    void ReloadTranslations() override;
    // Public so that a position can be reported without the scroll view's event, as Update does
    // for the first page.
    void OnScrolled(platform::Vector2 position);
    void DisplayClubData();
    std::size_t ApplicationsShown() const;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ShowPanel();
    void SetupCommonPanel();
    void SetupPageManager();
    void LoadNextPage();
    void SpawnClubApplications(const ClubApplication& application);
    void UpdateApplicationsText();
    void AcceptUserApplication(std::int64_t clubId, std::int64_t userId, const platform::Ref<UserClubApplicationView>& row);
    void RejectUserApplication(std::int64_t clubId, std::int64_t userId, const platform::Ref<UserClubApplicationView>& row);
    void TryToLeaveClub();
    void LeaveClub();
    void ShowDeleteClubDialog();
    void DeleteClub();
    void ShowClubSettingsWindow();
    void ShowInviteWindow();
    // Takes the row out of the list, closes the gap and updates the empty-list text; the row must
    // not be used afterwards.
    void RemoveRow(const platform::Ref<UserClubApplicationView>& row);
    // Takes the request not yet subscribed, shows the loading screen and subscribes to it without
    // tying it to this page.
    void AfterMembershipChange(const platform::Observable<UserProfile>& request);

    // Empty until Start, because the service needs the REST client; the methods that use it do so
    // without a test.
    std::optional<ManageClubService> _manageClubService;
    std::unique_ptr<PagedListLoader<ClubApplication>> _pageManager;
    // Decides whether a reported scroll position should bring the next page.
    clubui::EndOfList _end;
    // Set once the role is known to include applicationsManagement. While it is false no
    // application is requested.
    bool _pagingSetUp = false;
    // True after Update has reported the first scroll position, so that it happens a single time.
    bool _reported = false;
    // True while a rejection is under way; further rejections are ignored until it ends.
    bool _rejectingApplication = false;
    // Index for the next row spawned. It counts rows ever made, not rows shown, so it also keeps
    // their object names distinct.
    std::size_t _rowIndex = 0;
    platform::CompositeDisposable _subscriptions;
};

// One player found by the search. The invite button passes the player's id to the action given to
// Bind, and the background opens the profile.
class InviteUserListItem : public platform::Component {
public:
    platform::Ref<platform::Button> bgButton;
    platform::Ref<platform::Text> idText;
    platform::Ref<platform::Text> usernameText;
    platform::Ref<platform::Button> inviteButton;

    void Bind(const UserSearchQueryResult& user, std::function<void(std::int64_t)> action);
    std::int64_t UserId() const { return _userId; }

private:
    std::int64_t _userId = 0;
};

// Holds one search at a time: a new accepted text clears the rows and restarts the loader, while
// scrolling continues with the text in the field.
class InviteToClubWindow : public BaseWindowScript, public IDataSource<UserSearchQueryResult> {
public:
    platform::Ref<platform::InputField> searchQueryInputField;
    platform::Ref<platform::GameObject> usersVerticalList;
    platform::Ref<platform::GameObject> progressBar;
    std::function<platform::Ref<InviteUserListItem>(const platform::Ref<platform::GameObject>& parent, std::size_t index)>
        inviteUserItemTemplate;
    platform::Ref<platform::ScrollRect> scroll;
    platform::Ref<platform::Button> closeButton;
    float rowHeight = 80;

    platform::Observable<Page<UserSearchQueryResult>> LoadData(std::int32_t page, const std::string& filter,
                                                               const std::string& sortBy, const std::string& order) override;
    // Takes the text as the field reports it when editing ends; too short a text is ignored
    // without notice.
    void OnSearched(const std::string& text);
    void OnScrolled(platform::Vector2 position);
    std::size_t UsersShown() const;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void LoadNextPage(const std::string& text);
    void SpawnUser(const UserSearchQueryResult& user);
    void Invite(std::int64_t userId);

    std::optional<ManageClubService> _service;
    std::unique_ptr<PagedListLoader<UserSearchQueryResult>> _pageManager;
    clubui::EndOfList _end;
    // Returns to 0 with each new search, unlike the management page's index, because the rows are
    // cleared then.
    std::size_t _rowIndex = 0;
    platform::CompositeDisposable _subscriptions;
};

// Typed as the base page, so that the club panel can create it without knowing the controller.
platform::Template<ClubsPage> ManageClubPageTemplate();
platform::Template<InviteToClubWindow> InviteToClubWindowTemplate();

}  // namespace game
