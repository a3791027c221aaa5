// The club card: any club's picture in its league frame, its name and league emblem, a general page
// (level and progress, league tier, creation date, leader, members, joining policy) and a members
// page (a sortable table of members, each opening that player's profile). Opened with a Club the
// caller has (shown at once, then refreshed) or with a club id (busy until loaded, or the panel
// saying the club no longer exists). Whenever the server's copy of the player's own club passes
// through, the shared User takes it without events. Names players chose are escaped before they
// enter rich text. Scene components; main thread.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "clubs/services/ClubServices.h"
#include "foundation/model/Club.h"
#include "platform/engine/Component.h"
#include "platform/engine/Template.h"
#include "platform/rx/Disposable.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/ShineEffect.h"
#include "platform/toolkit/Text.h"
#include "clubs/panel/LevelTooltipToggle.h"
#include "startup/profile/PlayerAvatarView.h"
#include "ui/clubs/ClubAvatarView.h"
#include "ui/widgets/KvTable.h"
#include "ui/widgets/tabs/TabNavigation.h"
#include "ui/windows/ClubCardWindows.h"

namespace game {

class WindowsSpawner;

class ClubCardGeneralPage : public TabNavigationPage {
public:
    platform::Ref<platform::Image> levelBar;
    platform::Ref<platform::Text> levelText;
    platform::Ref<platform::GameObject> levelTooltip;
    platform::Ref<platform::Text> levelTooltipText;
    platform::Ref<platform::Text> levelProgressText;
    platform::Ref<platform::Button> levelButton;
    platform::Ref<platform::Text> leagueText;
    platform::Ref<platform::Text> creationDateText;
    platform::Ref<platform::Text> clubLeaderText;
    platform::Ref<platform::Text> membersText;
    platform::Ref<platform::Text> clubStatusText;

    void Init(const Club& club);
    // floor(pointsNorm x 100) in single precision, with the percent sign.
    static std::string ProgressText(double pointsNorm);

protected:
    void Start() override;

private:
    // In place where the page's template puts it (anchored Y 190), lifted 30 away when hidden; Init
    // leaves it as it is.
    LevelTooltipToggle _levelTooltipToggle{190, 220};
};

class ClubCardMemberRow : public platform::Component {
public:
    platform::Ref<platform::Button> rowButton;
    platform::Ref<platform::Button> profileButton;
    platform::Ref<PlayerAvatarView> avatar;
    platform::Ref<platform::Image> crownIcon;
    platform::Sprite leaderCrown = "club_crown_leader";
    platform::Sprite deputyLeaderCrown = "club_crown_deputy";
    platform::Ref<platform::Text> nickname;
    platform::Ref<platform::Text> level;

    void Init(const ClubMemberProfile& member);
    std::int64_t UserId() const { return _userId; }

protected:
    void OnDestroy() override { _clicks.Dispose(); }

private:
    std::int64_t _userId = 0;
    platform::CompositeDisposable _clicks;
};

class ClubCardMembersPage : public TabNavigationPage {
public:
    platform::Ref<platform::GameObject> membersContainer;
    platform::Ref<platform::GameObject> progressBar;
    platform::Ref<KvTable> kvTable;
    // Builds a row like the example row under the container; set by the window's builder.
    std::function<platform::Ref<ClubCardMemberRow>(const platform::Ref<ClubCardMemberRow>& example,
                                                   const platform::Ref<platform::GameObject>& parent, std::size_t index)>
        rowFactory;

    void Init(const Club& club);
    void GetMembers(const Club& club, const std::string& sortField, const std::string& order);
    void SpawnMembersList(const std::vector<ClubMemberProfile>& members);
    const std::optional<Club>& ShownClub() const { return _club; }

protected:
    void Start() override;
    void OnDestroy() override { _subscriptions.Dispose(); }

private:
    void ClearRows();

    platform::Ref<ClubCardMemberRow> _memberRow;
    std::optional<ClubMembersService> _clubMembersService;
    std::optional<Club> _club;
    // The table was ready before the club was known: the first club loads at once.
    bool _loadWhenClubArrives = false;
    platform::CompositeDisposable _subscriptions;
    platform::Disposable _loading;
};

class ClubCardWindow : public IClubCardWindow {
public:
    platform::Ref<ClubCardGeneralPage> generalPage;
    platform::Ref<ClubCardMembersPage> membersPage;
    platform::Ref<ClubAvatarView> avatarView;
    platform::Ref<platform::Text> clubNameText;
    platform::Ref<platform::Image> clubLeagueImage;
    platform::Ref<platform::GameObject> progressBar;
    platform::Ref<platform::GameObject> contentScreen;
    platform::Ref<platform::GameObject> clubNoLongerExistMessage;
    platform::Ref<platform::Button> closeButton;

    void Init(const Club& club) override;
    void Init(std::int64_t clubId) override;

    // When the player's club is this club, the player record takes it without events.
    static void TryToUpdateUserClub(const Club& club);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void DisplayClubData(const Club& club);

    platform::Disposable _request;
};

// The club card's template as this library builds it, and the step that hands it to a scene's
// windows spawner (the clubs header, the profile's club line and later the rankings open it), with
// the club windows and the quest pass window's club quests page.
platform::Template<ClubCardWindow> ClubCardWindowTemplate();
void InstallClubWindows(WindowsSpawner& spawner);

}  // namespace game
