// The client's first scene end to end against the loopback server, with the desktop's own stand-ins:
// from the start-up GET through the consent window and the guest sign-in to the lobby scene, then the
// session's first refresh. Every request in order, with its headers.
#include <gtest/gtest.h>

#include "foundation/GameData.h"
#include "startup/StartupFixture.h"
#include "startup/auth/AuthController.h"
#include "ui/loading/LoadingScreenManager.h"

using testsupport::Reply;

namespace startuptest {

class FirstScene : public StartupTest {};

TEST_F(FirstScene, FromStartInfoToTheLobbyAndTheFirstRefresh) {
    ServeStartInfo();
    ServeLogin();
    server.On("POST", "/auth/token/refresh", Reply::Ok(R"({"accessToken":"access-2"})"));
    LoadFirstScene();

    TickUntil([&] { return ScreenShows("[Accept]"); }, "the consent window");
    EXPECT_TRUE(game::LoadingScreenManager::IsShown());
    Tap(ButtonLabelled("Accept"));
    TickUntil([&] { return ActiveScene() == "Scenes/MainMenu"; }, "the lobby scene");
    TickUntil([&] { return !game::LoadingScreenManager::IsShown(); }, "the lobby without the loading screen");
    EXPECT_TRUE(game::GameData::IsInitialized());
    EXPECT_TRUE(AnalyticsHas("game_loaded"));

    device().SetUtcNowMillis(kDeviceTime + 721000);
    frames.Advance(720.5);
    TickUntil([] { return game::AuthController::AccessToken() == "access-2"; }, "the first refresh");

    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 3u);
    const char* paths[] = {"/", "/auth/login", "/auth/token/refresh"};
    const char* methods[] = {"GET", "POST", "POST"};
    for (std::size_t i = 0; i < requests.size(); ++i) {
        SCOPED_TRACE(paths[i]);
        const auto& r = requests[i];
        EXPECT_EQ(r.method, methods[i]);
        EXPECT_EQ(r.path, paths[i]);
        EXPECT_EQ(r.Header("Accept"), "application/json");
        EXPECT_EQ(r.Header("Content-Type"), "application/json");
        EXPECT_EQ(r.Header("Client-Version"), "142");
        EXPECT_TRUE(r.HasHeader("Accept-Language"));
        // None of these runs inside a session: no token goes with them.
        EXPECT_TRUE(!r.HasHeader("Authorization") || r.Header("Authorization") == "Bearer ");
    }
    EXPECT_TRUE(requests[0].body.empty());
    EXPECT_NE(requests[1].body.find(R"("authProvider":"GUEST")"), std::string::npos);
    EXPECT_EQ(requests[2].body, R"({"refreshToken":"refresh-1"})");
}

}  // namespace startuptest
