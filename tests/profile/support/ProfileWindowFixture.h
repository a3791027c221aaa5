// The profile window's tests: a loopback game server the build description points at, the shipped
// language files, the interface layers with the window spawner holding the profile templates, and a
// signed-in player (id 7, "Ann") with an access token.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/AccessToken.h"
#include "foundation/GameData.h"
#include "foundation/json/JsonSettings.h"
#include "foundation/model/UserWithRankingPlaceResponse.h"
#include "platform/engine/GameObject.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/PointerEvents.h"
#include "profile/window/PlayerProfileManager.h"
#include "profile/edit/EditProfileTemplates.h"
#include "profile/window/ProfileWindowTemplates.h"
#include "server/rest/UserStatsWS.h"
#include "server/rest/UserWs.h"
#include "support/LogCapture.h"
#include "support/game/GameServerFixture.h"
#include "ui/dialogs/DialogWindow.h"
#include "ui/dialogs/DialogsSpawner.h"
#include "ui/windows/UiRoot.h"
#include "ui/windows/WindowsSpawner.h"

namespace profiletest {

constexpr std::int64_t kSelfId = 7;

class ProfileWindowTest : public testsupport::GameServerTest {
protected:
    // Reset comes first so that nothing from an earlier test remains, and the player and token are
    // set after it. The templates are added once the interface layers exist.
    ProfileWindowTest() {
        game::GameData::Reset();
        StartLocalisation();
        ui = game::BuildUiRoot();
        game::AddProfileWindowTemplates();
        // The player is written to JSON and read back, so the signed-in record passes through the
        // same reader as a server's answer.
        game::GameData::User() =
            std::make_shared<game::User>(game::JsonSettings::Deserialize<game::User>(PlayerJson(kSelfId, "Ann")));
        game::AccessToken::Set("tok");
        frames.Tick(2);
    }
    // The token and the game data are static and outlive the fixture. Without this the next test
    // would begin signed in.
    ~ProfileWindowTest() override {
        game::AccessToken::Clear();
        game::GameData::Reset();
    }

    // A player record as the server sends it.
    static game::User Player(std::int64_t id, const std::string& nick, std::int32_t level = 12) {
        game::User user;
        user.id = id;
        // The optional parts must be created before they are written through the arrow.
        user.profile.emplace();
        user.profile->id = id;
        user.profile->nick.SetValue(nick);
        user.profile->level.SetValue(level);
        user.profile->coins.SetValue(5000);
        user.profile->gender = true;
        user.misc.emplace();
        return user;
    }
    static std::string PlayerJson(std::int64_t id, const std::string& nick) {
        return game::JsonSettings::Serialize(Player(id, nick));
    }
    // The same player as PlayerJson gives, wrapped with a fixed ranking place of 40 and a share of
    // 12.5.
    static std::string RankedJson(std::int64_t id, const std::string& nick) {
        game::UserWithRankingPlaceResponse answer;
        answer.user = Player(id, nick);
        answer.rankingPosition = 40;
        answer.percentOfBestPlayers = 12.5;
        return game::JsonSettings::Serialize(answer);
    }
    // Only the level is set, so every other statistic is sent with its default.
    static std::string StatsJson(std::int32_t level) {
        game::UserStatsResponse stats;
        stats.profile.level = level;
        return game::JsonSettings::Serialize(stats);
    }
    static std::string UserPath(std::int64_t id) { return "/rest/user/" + std::to_string(id); }
    static std::string ShowcasePath(std::int64_t id) { return "/rest/skins/users/" + std::to_string(id) + "/showcase"; }
    static std::string StatsPath(std::int64_t id) { return "/rest/user-stats/users/" + std::to_string(id); }

    // The server answers every call of a window on that player at once.
    void AnswerAll(std::int64_t id, const std::string& nick) {
        server.On("GET", UserPath(id), testsupport::Reply::Ok(RankedJson(id, nick)));
        server.On("GET", ShowcasePath(id), testsupport::Reply::Ok("{}"));
        // The path without an id answers for the viewer, the one with an id for the shown player.
        // Levels 12 and 30 differ, so a test can tell which answer landed where.
        server.On("GET", "/rest/user-stats", testsupport::Reply::Ok(StatsJson(12)));
        server.On("GET", StatsPath(id), testsupport::Reply::Ok(StatsJson(30)));
    }

    // Gives an empty reference when the spawner returns no window, so a caller should check the
    // result before using it.
    platform::Ref<game::PlayerProfileManager> Open(std::optional<std::int64_t> id) {
        auto window = game::WindowsSpawner::instance()->PlayerProfile(id);
        if (!window) return {};
        return window->RefAs<game::PlayerProfileManager>();
    }

    // Counts requests of every method since the server started. The path excludes the query, and a
    // test interested in new calls compares with an earlier count.
    std::size_t RequestsTo(const std::string& path) const {
        std::size_t n = 0;
        for (const auto& request : server.Requests()) n += request.path == path ? 1 : 0;
        return n;
    }

    // The first object of that name under the root, depth first.
    static platform::Ref<platform::GameObject> Find(const platform::GameObject& root, const std::string& name) {
        // The root itself is not compared. A child's name is checked before its own subtree, and
        // an empty result from a subtree lets the search go on to the next sibling.
        for (const auto& child : root.children()) {
            if (child->name() == name) return child->ref();
            if (auto found = Find(*child, name)) return found;
        }
        return {};
    }
    // Shows the page of the window's tab.
    void SelectTab(const platform::Ref<game::IPlayerProfileWindow>& window, const std::string& tab) {
        frames.Tick(2);
        // The object found is used unchecked, so the window must hold one of that name with a
        // Button on it.
        Click(Find(window->gameObject(), tab)->GetComponent<platform::Button>());
        frames.Tick(2);
    }

    // Calls the button's handler directly and lets no frame pass. Whatever the tap starts over
    // later frames needs a Tick from the caller.
    static void Click(const platform::Ref<platform::Button>& button) {
        platform::PointerEventData click;
        button->OnPointerClick(click);
    }

    // The small dialogs open now, newest last.
    std::vector<platform::Ref<game::DialogWindow>> Dialogs() const {
        std::vector<platform::Ref<game::DialogWindow>> open;
        // A closed dialog can still be a child of the layer after its destruction was requested,
        // so those are skipped.
        for (const auto& child : ui.dialogs->children())
            if (auto dialog = child->GetComponent<game::DialogWindow>(); dialog && !child->IsDestroyRequested())
                open.push_back(dialog);
        return open;
    }

    testsupport::LogCapture log;
    game::UiRoot ui;
};

}  // namespace profiletest
