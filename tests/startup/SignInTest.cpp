// The sign-in screen after start-up, against the loopback server: the first-open and quick logins,
// what "/auth/login" carries, bans, the lobby, and what the desktop offers.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "foundation/GameData.h"
#include "platform/services/AppState.h"
#include "platform/services/SignInProviders.h"
#include "startup/StartupFixture.h"
#include "startup/auth/AuthController.h"
#include "startup/auth/LastSignInProvider.h"
#include "ui/loading/LoadingScreenManager.h"

using namespace platform;
using game::GameData;
using testsupport::Reply;

namespace startuptest {

class SignIn : public StartupTest {
protected:
    SignIn() {
        StartLocalisation();
        AcceptConsentBeforehand();
        ServeStartInfo();
        ServeLogin();
    }
    nlohmann::json LoginBody(std::size_t n = 0) const { return nlohmann::json::parse(RequestsTo("/auth/login").at(n).body); }
    static bool ButtonsOffered() { return GameData::IsInitialized() && !game::LoadingScreenManager::IsShown(); }
    void ReachLobby() { TickUntil([&] { return ActiveScene() == "Scenes/MainMenu"; }, "the lobby scene"); }
};

// Fresh install on the desktop, flag on (its default): the guest flow signs in with the device id
// made once and kept; the answer's player replaces the current user and the lobby loads.
TEST_F(SignIn, FirstOpenSignsInAsGuestAndLoadsTheLobby) {
    GameData::User() = std::make_shared<game::User>();
    auto before = GameData::User();
    LoadFirstScene();
    ReachLobby();
    const auto body = LoginBody();
    EXPECT_EQ(body["authProvider"], "GUEST");
    const std::string id = body["providerUserId"];
    EXPECT_EQ(id.size(), 16u);
    EXPECT_EQ(body["authProviderToken"], id);
    EXPECT_EQ(prefs().GetString(DesktopGuestIdentity::PrefsKey), id);
    EXPECT_EQ(body["versionCode"], 142);
    EXPECT_TRUE(body["firebaseMessagingToken"].is_null());
    EXPECT_EQ(body.begin().key(), "authProvider");
    ASSERT_TRUE(GameData::User());
    EXPECT_NE(GameData::User(), before);
    EXPECT_EQ(GameData::User()->id, 5);
    EXPECT_EQ(GameData::User()->profile->coinsOldVal, 1000);
    EXPECT_EQ(GameData::User()->profile->oldLevel, 3);
    ASSERT_TRUE(GameData::User()->ClubMemberRole);
    EXPECT_EQ(game::AuthController::AccessToken(), "access-1");
    EXPECT_EQ(prefs().GetInt("was_first_open"), 1);
    EXPECT_EQ(prefs().GetString("last_sign_in_provider_used"), "GUEST");
    EXPECT_TRUE(AnalyticsHas("first_login"));
    EXPECT_TRUE(AnalyticsHas(Analytics::EventLogin));
}

// On Android the first open tries Google Play Games; when it fails, the guest follows and
// "first_login" is logged once, for the guest.
TEST_F(SignIn, AndroidFirstOpenFallsBackFromGooglePlayGamesToGuest) {
    frames.engine().Service<AppState>().SetPlatform(RuntimePlatform::Android);
    auto& games = InstallPlatformService<GooglePlayGames>(std::make_shared<ScriptedGooglePlayGames>());
    games.status = GooglePlayGamesStatus::InternalError;
    InstallPlatformService<GuestIdentity>(std::make_shared<ScriptedGuestIdentity>());
    LoadFirstScene();
    ReachLobby();
    EXPECT_EQ(games.authentications, 1);
    EXPECT_EQ(LoginBody()["authProvider"], "GUEST");
    EXPECT_EQ(LoginBody()["providerUserId"], "scripted-device-id");
    int firstLogins = 0;
    for (auto& e : analytics().events())
        if (e.name == "first_login") {
            ++firstLogins;
            EXPECT_EQ(std::get<std::string>(e.parameters.at(0).value), "GUEST");
        }
    EXPECT_EQ(firstLogins, 1);
}

// A later open tries the last provider's silent login, with that provider's credentials.
TEST_F(SignIn, LaterOpenUsesTheLastProvidersQuickLogin) {
    prefs().SetInt("was_first_open", 1);
    prefs().SetString("last_sign_in_provider_used", "GOOGLE_PLAY_GAMES");
    auto& games = InstallPlatformService<GooglePlayGames>(std::make_shared<ScriptedGooglePlayGames>());
    LoadFirstScene();
    ReachLobby();
    const auto body = LoginBody();
    EXPECT_EQ(body["authProvider"], "GOOGLE_PLAY_GAMES");
    EXPECT_EQ(body["providerUserId"], "gpg-player");
    EXPECT_EQ(body["authProviderToken"], "gpg-auth-code");
    EXPECT_EQ(games.serverAccessRequests, std::vector<bool>{false});
}

// What a stored provider or the remote flag leads to when no quick login can run: the buttons.
TEST_F(SignIn, NothingToTryShowsTheButtons) {
    struct Case {
        const char* name;
        const char* lastProvider;  // nullptr: none stored
        bool wasFirstOpen;
    } cases[] = {{"not a provider name", "TWITTER", true}, {"no provider after the first open", nullptr, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameData::IsInitialized() = false;
        prefs().DeleteAll();
        AcceptConsentBeforehand();
        if (c.wasFirstOpen) prefs().SetInt("was_first_open", 1);
        if (c.lastProvider) prefs().SetString("last_sign_in_provider_used", c.lastProvider);
        LoadScene(game::kLoginSceneName);
        TickUntil([&] { return ButtonsOffered(); }, "the buttons");
        EXPECT_TRUE(RequestsTo("/auth/login").empty());
    }
}

// The desktop offers only what works here: the guest button, and none of the three providers.
TEST_F(SignIn, DesktopOffersOnlyTheGuestButtonAndItSignsIn) {
    prefs().SetInt("was_first_open", 1);
    LoadFirstScene();
    TickUntil([&] { return ButtonsOffered(); }, "the buttons");
    EXPECT_FALSE(ScreenShows("Facebook"));
    EXPECT_FALSE(ScreenShows("Sign in with Apple"));
    EXPECT_FALSE(ScreenShows("Google Play Games"));
    EXPECT_TRUE(ScreenShows("[Play as guest]"));
    Tap(ButtonLabelled("Play as guest"));
    ReachLobby();
    EXPECT_EQ(LoginBody()["authProvider"], "GUEST");
}

// A stored provider that this device does not have fails clearly and is forgotten.
TEST_F(SignIn, UnavailableStoredProviderFailsClearlyAndIsForgotten) {
    prefs().SetInt("was_first_open", 1);
    prefs().SetString("last_sign_in_provider_used", "FACEBOOK");
    LoadFirstScene();
    TickUntil([&] { return ButtonsOffered(); }, "the buttons");
    EXPECT_TRUE(logs.Contains(LogLevel::Warning, "Quick Login failed: Facebook sign-in is not available on this device"));
    EXPECT_FALSE(prefs().HasKey("last_sign_in_provider_used"));
}

// A banned player sees the ban dialog over the buttons, and no session starts.
TEST_F(SignIn, BannedAnswerShowsTheBanDialogAndStartsNoSession) {
    struct Case {
        const char* extra;
        const char* shown;
    } cases[] = {{R"(,"bannedUntil":"2027-01-02 03:04:05")", "suspended until 2027-01-02 04:04:05"},
                 {"", "Your account is suspended. Contact support: https://example.com/support"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        GameData::IsInitialized() = false;
        prefs().DeleteAll();
        AcceptConsentBeforehand();
        std::string json = LoginJson("access-1", c.extra);
        json.replace(json.find(R"("isBanned":false)"), 16, R"("isBanned":true)");
        ServeLogin(json);
        LoadScene(game::kLoginSceneName);
        TickUntil([&] { return ScreenShows(c.shown); }, "the ban dialog");
        EXPECT_FALSE(game::AuthController::AccessToken());
        frames.Advance(1);
        EXPECT_NE(ActiveScene(), "Scenes/MainMenu");
    }
}

// Fault: the guest flow used to "succeed" with no device id at all.
TEST_F(SignIn, GuestWithoutDeviceIdNeverSucceeds) {
    auto& identity = InstallPlatformService<GuestIdentity>(std::make_shared<ScriptedGuestIdentity>());
    identity.deviceId.reset();
    LoadFirstScene();
    TickUntil([&] { return ButtonsOffered(); }, "the buttons");
    Tap(ButtonLabelled("Play as guest"));
    TickUntil([&] { return ScreenShows("guest play is not possible"); }, "the failure");
    EXPECT_TRUE(RequestsTo("/auth/login").empty());
    EXPECT_FALSE(prefs().HasKey("last_sign_in_provider_used"));
}

// A failed login request ends in the connection error.
TEST_F(SignIn, FailedLoginRequestShowsTheConnectionError) {
    server.On("POST", "/auth/login", Reply::Status(500));
    LoadFirstScene();
    TickUntil([&] { return ScreenShows("Could not connect to the game server"); }, "the critical error");
    EXPECT_FALSE(game::AuthController::AccessToken());
}

// Catches a sign-in that accepts an answer without a player: the lobby would show no coins, no
// level and every machine locked. Each answer ends in the critical error with the reason logged.
TEST_F(SignIn, AnswerWithoutAPlayerOrItsProfileEndsInTheCriticalError) {
    const std::string full = LoginJson();
    std::string noProfile = full;
    const auto profile = noProfile.find(R"({"id":5,"coins")");
    noProfile.replace(profile, noProfile.find('}', profile) + 1 - profile, "null");
    struct Case {
        std::string json;
        const char* reason;
    } cases[] = {
        {R"({"user":null,"accessToken":"access-1","refreshToken":"refresh-1","isBanned":false})",
         "The sign-in answer cannot be used: it holds no player record"},
        {noProfile, "The sign-in answer cannot be used: the player record has no profile"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        GameData::IsInitialized() = false;
        GameData::User().reset();
        prefs().DeleteAll();
        AcceptConsentBeforehand();
        ServeLogin(c.json);
        LoadScene(game::kLoginSceneName);
        TickUntil([&] { return logs.Contains(LogLevel::Error, c.reason); }, "the logged reason");
        frames.Tick();
        EXPECT_TRUE(ScreenShows("Could not connect to the game server"));
        EXPECT_FALSE(game::AuthController::AccessToken());
        EXPECT_FALSE(GameData::User() && GameData::User()->profile);
        frames.Advance(1);
        EXPECT_NE(ActiveScene(), "Scenes/MainMenu");
    }
}

}  // namespace startuptest
