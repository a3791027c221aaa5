// The session's refresh over frame-clock time against the loopback server: the 720 s cycle, the
// retries and the expiry, and the return from the background.
#include <gtest/gtest.h>

#include <functional>

#include "foundation/AccessToken.h"
#include "platform/engine/GameObject.h"
#include "platform/services/SignInProviders.h"
#include "server/rest/RestClient.h"
#include "startup/StartupFixture.h"
#include "startup/auth/AuthController.h"
#include "startup/auth/LastSignInProvider.h"
#include "support/game/Outcome.h"
#include "ui/loading/LoadingScreenManager.h"
#include "ui/windows/UiRoot.h"

using namespace platform;
using game::AuthController;
using testsupport::Reply;

namespace startuptest {

class Session : public StartupTest {
protected:
    Session() {
        StartLocalisation();
        game::BuildUiRoot();
        GameObject::Create("AuthController")->AddComponent<AuthController>();
        frames.Tick();
    }

    void SignIn() {
        AuthController::InitializeAuthorization({"access-0", "refresh-1"});
    }
    void RefreshAnswers(std::vector<Reply> replies) { server.OnSequence("POST", "/auth/token/refresh", std::move(replies)); }
    std::size_t Refreshes() const { return RequestsTo("/auth/token/refresh").size(); }
    // Background for `seconds`: the host's clock and the device clock move, no frame runs.
    void SpendInBackground(double seconds) {
        frames.engine().SetApplicationPaused(true);
        frames.clock().AdvanceSeconds(seconds);
        device().SetUtcNowMillis(device().UtcNowMillis() + static_cast<std::int64_t>(seconds * 1000));
        frames.engine().SetApplicationPaused(false);
    }
    // Failed attempts the client has heard back about (the server may count a request first).
    int RetryWarnings() {
        int n = 0;
        for (auto& e : logs.Entries(LogLevel::Warning))
            n += e.message.starts_with("Failed to refresh access token, retrying in 5s.\nCause:\n");
        return n;
    }
    // Waits for attempt n to reach the server and its failure to reach the client. Frames move game
    // time only until the server has the request (at most a quarter second: the attempt is due by
    // then), then none, so that the next 5 s delay is measured from the current frame however long
    // the answer took to come.
    void AwaitFailedAttempt(int n, const std::function<std::size_t()>& attempts) {
        const auto arrived = [&] { return attempts() >= static_cast<std::size_t>(n); };
        for (double spent = 0; !arrived() && spent < 0.25; spent += testsupport::FrameDriver::kDefaultDelta)
            frames.Tick();
        if (!frames.TickUntil(arrived, std::chrono::milliseconds(5000), 0.0))
            ADD_FAILURE() << "attempt " << n << " never came";
        if (!frames.TickUntil([&] { return RetryWarnings() == n; }, std::chrono::milliseconds(5000), 0.0))
            ADD_FAILURE() << "failed attempt " << n << " never reached the client";
    }
    void AdvanceBoth(double seconds) {
        device().SetUtcNowMillis(device().UtcNowMillis() + static_cast<std::int64_t>(seconds * 1000));
        frames.Advance(seconds);
    }
};

// Every 720 s of game time the refresh token is posted, and what follows carries the new token.
TEST_F(Session, RefreshesEvery720SecondsAndLaterRequestsCarryTheNewToken) {
    RefreshAnswers({Reply::Ok(R"({"accessToken":"access-1"})"), Reply::Ok(R"({"accessToken":"access-2"})")});
    SignIn();
    EXPECT_EQ(game::AccessToken::Current(), "access-0");
    AdvanceBoth(719);
    EXPECT_EQ(Refreshes(), 0u);
    AdvanceBoth(1.1);
    // The answers are waited for in zero-length frames: the next refresh is due 720 s of game time on.
    TickStillUntil([&] { return AuthController::AccessToken() == "access-1"; }, "the first refresh");
    const auto first = RequestsTo("/auth/token/refresh").at(0);
    EXPECT_EQ(first.body, R"({"refreshToken":"refresh-1"})");
    EXPECT_FALSE(first.HasHeader("Authorization") && first.Header("Authorization") != "Bearer ");

    server.On("GET", "/rest/user/42", Reply::Ok(R"({"user":{"id":42}})"));
    testsupport::Outcome<game::UserWithRankingPlaceResponse> out;
    auto sub = testsupport::Watch(game::RestClient::User().GetUserWithRankingPlace(42), out);
    TickStillUntil([&] { return out.Done(); }, "an authorised request");
    EXPECT_EQ(RequestsTo("/rest/user/42").at(0).Header("Authorization"), "Bearer access-1");

    AdvanceBoth(715);
    EXPECT_EQ(Refreshes(), 1u);
    AdvanceBoth(6);
    TickUntil([&] { return AuthController::AccessToken() == "access-2"; }, "the second refresh");
    EXPECT_EQ(RequestsTo("/auth/token/refresh").at(1).body, R"({"refreshToken":"refresh-1"})");
}

// Four failures 5 s apart end the session; a success on the third attempt keeps it quietly.
TEST_F(Session, FourFailedAttemptsExpireTheSession) {
    RefreshAnswers({Reply::Status(500)});
    prefs().SetString("APPLE_USER", "apple-7");
    game::LastSignInProvider::UpdateLastProviderPrefs(game::AuthProviderType::GUEST);
    SignIn();
    AdvanceBoth(719.9);
    AwaitFailedAttempt(1, [&] { return Refreshes(); });
    for (int n = 2; n <= 4; ++n) {
        frames.Advance(4.9);
        EXPECT_EQ(Refreshes(), static_cast<std::size_t>(n) - 1) << "the next attempt came early";
        AwaitFailedAttempt(n, [&] { return Refreshes(); });
    }
    TickUntil([&] { return ScreenShows("Your session has expired"); }, "the session-expired error");
    EXPECT_EQ(RetryWarnings(), 4);
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "Failed to refresh access token.\nCaused by:\n"));
    EXPECT_FALSE(AuthController::AccessToken());
    EXPECT_FALSE(game::AccessToken::Current());
    EXPECT_EQ(prefs().GetString("APPLE_USER", "unset"), "");
    EXPECT_FALSE(prefs().HasKey("last_sign_in_provider_used"));
    frames.Advance(60);
    EXPECT_EQ(Refreshes(), 4u);
}

// Catches the transport resending a refresh on a fresh connection by itself: each silent resend
// would eat one of the four attempts the session allows, or add a fifth request. The first attempt
// goes out on a kept-alive connection that served an earlier call; every attempt is reset after the
// server read it.
TEST_F(Session, RefreshesResetAfterReadingAreTriedFourTimesFiveSecondsApartAndNoMore) {
    auto& alive = KeptAliveServer();
    alive.On("POST", "/auth/token/refresh", Reply::Reset());
    WarmUpKeptAliveConnection();
    auto refreshes = [&] {
        std::size_t n = 0;
        for (const auto& r : alive.Requests()) n += r.path == "/auth/token/refresh";
        return n;
    };

    SignIn();
    AdvanceBoth(719.9);
    AwaitFailedAttempt(1, refreshes);
    for (int n = 2; n <= 4; ++n) {
        frames.Advance(4.9);
        EXPECT_EQ(refreshes(), static_cast<std::size_t>(n) - 1) << "the next attempt came early";
        AwaitFailedAttempt(n, refreshes);
    }
    TickUntil([&] { return ScreenShows("Your session has expired"); }, "the session-expired error");
    frames.Advance(30);
    EXPECT_EQ(refreshes(), 4u);
    const auto requests = alive.Requests();
    EXPECT_EQ(requests.at(1).connection, requests.at(0).connection) << "the first attempt reuses the connection";
    bool toldWhy = false;
    for (const auto& e : logs.Entries(LogLevel::Warning)) toldWhy |= e.message.find("not sent again") != std::string::npos;
    EXPECT_TRUE(toldWhy);
}

TEST_F(Session, SuccessOnTheThirdAttemptKeepsTheSession) {
    RefreshAnswers({Reply::Status(500), Reply::Drop(), Reply::Ok(R"({"accessToken":"access-3"})")});
    SignIn();
    AdvanceBoth(720.1);
    TickUntil([&] { return Refreshes() == 1; }, "the first attempt");
    frames.Advance(5.1);
    TickUntil([&] { return Refreshes() == 2; }, "the second attempt");
    frames.Advance(5.1);
    TickUntil([&] { return AuthController::AccessToken() == "access-3"; }, "the third attempt's token");
    EXPECT_FALSE(ScreenShows("Your session has expired"));
}

// Back after 721 s: a single refresh at once behind the loading screen.
TEST_F(Session, LongAbsenceRefreshesAtOnceBehindTheLoadingScreen) {
    RefreshAnswers({Reply::Ok(R"({"accessToken":"access-1"})").HeldUntilReleased()});
    SignIn();
    AdvanceBoth(10);
    SpendInBackground(711);
    EXPECT_TRUE(game::LoadingScreenManager::IsShown());
    TickUntil([&] { return Refreshes() == 1; }, "the refresh");
    server.Release("POST", "/auth/token/refresh");
    TickUntil([&] { return AuthController::AccessToken() == "access-1"; }, "the new token");
    frames.Advance(1);
    EXPECT_FALSE(game::LoadingScreenManager::IsShown());
    EXPECT_TRUE(logs.Contains(LogLevel::Info, "Trying to refresh access token after application pause"));
}

TEST_F(Session, FailedRefreshAfterAbsenceExpiresAtOnce) {
    RefreshAnswers({Reply::Status(401)});
    SignIn();
    SpendInBackground(721);
    TickUntil([&] { return ScreenShows("Your session has expired"); }, "the session-expired error");
    EXPECT_EQ(Refreshes(), 1u);
    EXPECT_FALSE(AuthController::AccessToken());
}

// Back after 700 s: nothing now, and the periodic refresh still waits for 720 s of game time, which
// stood still in the background however long the host's clock ran.
TEST_F(Session, ShortAbsenceChangesNothingAndDoesNotCountAsGameTime) {
    RefreshAnswers({Reply::Ok(R"({"accessToken":"access-1"})")});
    SignIn();
    AdvanceBoth(100);
    SpendInBackground(600);  // 700 s since the sign-in on the device clock
    frames.Tick();
    EXPECT_FALSE(game::LoadingScreenManager::IsShown());
    AdvanceBoth(600);
    EXPECT_EQ(Refreshes(), 0u);
    AdvanceBoth(21);
    TickUntil([&] { return Refreshes() == 1; }, "the periodic refresh");
}

TEST_F(Session, PauseBeforeSignInDoesNothing) {
    SpendInBackground(5000);
    frames.Tick(3);
    EXPECT_EQ(server.RequestCount(), 0u);
    EXPECT_FALSE(game::LoadingScreenManager::IsShown());
}

TEST_F(Session, ClearAuthDataForgetsTheSessionAndTheProvider) {
    auto& facebook = InstallPlatformService<FacebookLogin>(std::make_shared<ScriptedFacebookLogin>());
    facebook.loggedIn = true;
    game::LastSignInProvider::UpdateLastProviderPrefs(game::AuthProviderType::FACEBOOK);
    SignIn();
    AuthController::ClearAuthData();
    EXPECT_FALSE(AuthController::AccessToken());
    EXPECT_EQ(facebook.logOuts, 1);
    EXPECT_EQ(prefs().GetString("APPLE_USER", "unset"), "");
    EXPECT_FALSE(prefs().HasKey("last_sign_in_provider_used"));
    AdvanceBoth(1000);
    EXPECT_EQ(Refreshes(), 0u);
}

}  // namespace startuptest
