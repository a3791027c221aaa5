// The clubs tests' client: the store tests' client with the clubs scene registered and the club
// windows on its spawner, a club's JSON, and the steps of opening the screen, a tab and a card.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "clubs/ClubsScene.h"
#include "clubs/assets/ClubAssets.h"
#include "clubs/card/ClubCardWindow.h"
#include "clubs/panel/ClubsMainPanel.h"
#include "foundation/GameData.h"
#include "foundation/i18n/I18n.h"
#include "foundation/sound/SoundController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "store/support/StoreFixture.h"
#include "ui/dialogs/DialogWindow.h"
#include "ui/loading/LoadingScreenManager.h"
#include "ui/windows/WindowsSpawner.h"

namespace clubstest {

using namespace game;
using testsupport::Reply;

// The text is glued together, not built by a JSON library, so name must need no escaping and extra
// must bring its own leading comma, as in R"(,"key":1)"; it lands just before the closing brace.
inline std::string ClubJson(std::int64_t id, const std::string& name, int level, const std::string& extra = "") {
    return R"({"id":)" + std::to_string(id) + R"(,"name":")" + name + R"(","avatarId":2,"level":)" + std::to_string(level) +
           R"(,"points":1500.5,"requiredPoints":2000,"pointsNorm":0.75,"membersCount":3,"maxMembersCount":30,)" +
           R"("status":"CLOSED","createdAt":"2026-04-01","leader":"Ann","leaderId":5,)" +
           R"("leagueMember":{"league":{"league":"GOLD","leagueLevel":3},"leaguePoints":1})" + extra + "}";
}

// A profile window that only remembers whom it was opened for.
class ProfileStandIn : public IPlayerProfileWindow {
public:
    // Static, so it outlives the window and keeps its value from one test to the next; clear it
    // before relying on it. Empty can mean that no window was opened or that one was opened
    // without a user id.
    static inline std::optional<std::int64_t> shown;
    void Initialize(std::optional<std::int64_t> userId) override { shown = userId; }
};

class ClubsFixture : public storetest::StoreFixture {
protected:
    // The scene is only registered here; BuildClubsScene runs when a test loads it. The club
    // windows are installed only if a spawner already exists.
    ClubsFixture() {
        ClubAssets::Unload();
        frames.engine().scenes().Register(kClubsSceneName, [] { BuildClubsScene(); });
        if (WindowsSpawner::instanceExists()) InstallClubWindows(*WindowsSpawner::instance());
    }

    // Loads the clubs scene behind the loading screen and waits for the club request's outcome.
    platform::Ref<ClubsMainPanel> OpenScreen(Reply userClub) {
        // The reply is set before the scene loads, because the scene asks for the club by itself.
        server.On("GET", "/rest/clubs/get-user-club", std::move(userClub));
        LoadingScreenManager::ShowLoadingScreen();
        frames.engine().scenes().LoadScene(kClubsSceneName);
        frames.Tick(2);
        TickUntilRequested("GET", "/rest/clubs/get-user-club", 1, "the player's club");
        // A request that was sent is not yet answered, so the hidden loading screen is the sign
        // that the outcome has been handled.
        TickUntil([] { return !LoadingScreenManager::IsShown(); }, "the loading screen hidden");
        frames.Tick(2);
        return Find<ClubsMainPanel>();
    }
    // Keys come in menu order, so tests can compare the whole list at once.
    static std::vector<std::string> VisibleTabs(const platform::Ref<ClubsMainPanel>& panel) {
        std::vector<std::string> tabs;
        for (const auto& tab : panel->MenuItems())
            if (tab->gameObject().activeSelf()) tabs.push_back(tab->GetItem().menuItemLabelTranslationKey);
        return tabs;
    }
    // An empty string means that no tab is current.
    static std::string OpenTab(const platform::Ref<ClubsMainPanel>& panel) {
        return panel->CurrentMenuItem() ? panel->CurrentMenuItem()->GetItem().menuItemLabelTranslationKey : "";
    }
    platform::Ref<ClubCardWindow> OpenCard(std::int64_t id, Reply club) {
        // Earlier windows are closed and given two frames to go, so that the Find below meets the
        // new card and not an old one.
        WindowsSpawner::instance()->CloseAllWindows();
        frames.Tick(2);
        server.On("GET", "/rest/clubs/get/" + std::to_string(id), std::move(club));
        EXPECT_TRUE(WindowsSpawner::ClubCard(id));
        auto card = Find<ClubCardWindow>();
        TickUntilRequested("GET", "/rest/clubs/get/" + std::to_string(id), 1, "the club");
        TickStillUntil([&] { return !card->progressBar->activeSelf(); }, "the club shown");
        return card;
    }
    // The path is fixed to club 7, so the card must show that club. The requests argument is the
    // running total for the path: 1 for the first showing, 2 after a reload.
    void ShowMembers(const platform::Ref<ClubCardWindow>& card, std::size_t requests) {
        Tap(*card->gameObject().FindChild("Panel")->FindChild("Content")->FindChild("MembersTab"));
        TickUntilRequested("GET", "/rest/clubs/members-list/7", requests, "the members");
        TickStillUntil([&] { return !card->membersPage->progressBar->activeSelf(); }, "the members shown");
        frames.Tick(2);
    }
    // ASSERT_TRUE leaves this helper only; the calling test runs on after a failed click.
    void Tap(const platform::GameObject& object) {
        auto button = object.GetComponent<platform::Button>();
        ASSERT_TRUE(Click(button)) << object.name();
        frames.Tick(2);
    }
    // Taps the tab of the key and gives back its fresh page.
    template <class Page>
    platform::Ref<Page> ShowTab(const platform::Ref<ClubsMainPanel>& panel, const std::string& key) {
        EnsureSound();
        // A key without a tab taps nothing, and the page already open is then looked up. The
        // result is null if the current page has no Page component.
        for (const auto& tab : panel->MenuItems())
            if (tab->GetItem().menuItemLabelTranslationKey == key) Tap(*tab->gameObject().ref());
        frames.Tick(2);
        return panel->CurrentPage() ? panel->CurrentPage()->GetComponent<Page>() : platform::Ref<Page>();
    }
    // The button sound, which taps play.
    static void EnsureSound() {
        // A second call finds the instance and adds nothing.
        if (!SoundController::instanceExists())
            platform::GameObject::Create("SoundController")
                ->AddComponent<SoundController>(platform::MakeClip("click"), platform::MakeClip("music"));
    }
    // Destroys the dialogs on screen.
    void CloseDialogs() {
        // Tests that expect several dialogs in turn call this between them, so that the next
        // lookup cannot read an old message.
        for (const auto& dialog : frames.engine().FindObjectsOfType<DialogWindow>())
            platform::GameObject::Destroy(dialog->gameObject().ref());
        frames.Tick(2);
    }
    // Changes the client's state directly, without a request. Club and role are set together, the
    // role as a plain member with all four permissions off.
    void SetOwnClub(std::int64_t id) {
        Profile().club = Club::Parse(ClubJson(id, "Mine", 3));
        GameData::User()->ClubMemberRole = ClubMemberRoleResponse{ClubMemberRole::MEMBER, false, false, false, false};
    }
};

}  // namespace clubstest
