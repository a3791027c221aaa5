// The rate-us dialog on the lobby against the loopback server: when it is asked, what a rating posts
// on each platform, the reward after a sent rating and a failed post.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "foundation/GameData.h"
#include "foundation/config/BuildInfo.h"
#include "foundation/i18n/I18n.h"
#include "lobby/LobbyFixture.h"
#include "lobby/apprate/AppRateDialogDataSource.h"
#include "platform/services/AppState.h"
#include "platform/services/Browser.h"
#include "platform/services/InAppReview.h"
#include "ui/apprate/AppRateDialogWindow.h"
#include "ui/dialogs/DialogWindow.h"
#include "ui/loading/LoadingScreenManager.h"
#include "ui/rewards/RewardsWindow.h"

using namespace game;
using platform::Ref;
using testsupport::Reply;

namespace lobbytest {

namespace {
constexpr const char* kRated =
    R"({"claimedReward":{"components":[{"type":"COINS","value":25000}]},)"
    R"("updatedUser":{"id":5,"profile":{"id":5,"level":10,"coins":26000}}})";
constexpr std::int64_t kDay = 24LL * 3600 * 1000;
}  // namespace

class AppRate : public LobbyTest {
protected:
    AppRate() {
        // The fixture's reward: 25 000 coins.
        UseMachines({Machine(1, "Classic")});
        ServeSlotList(SlotListJson({SlotJson(1, true)}));
    }
    Ref<AppRateDialogWindow> Window() {
        auto windows = frames.engine().FindObjectsOfType<AppRateDialogWindow>();
        return windows.empty() ? Ref<AppRateDialogWindow>{} : windows.front();
    }
    // A lobby entry, past the reward's request and the window's entry. The reward's answer is waited
    // for in zero-length frames: an entry left before it came would not count, and the window's entry
    // is timed from it.
    void Enter() {
        EnterLobby();
        TickStillUntil([] { return !AppRateDialogDataSource::CollectingData(); }, "the rate-us reward");
        frames.Advance(0.5);
    }
    // The window of the third entry of the run, past its entry.
    Ref<AppRateDialogWindow> ThirdEntryWindow() {
        for (int i = 0; i < 3; ++i) Enter();
        TickUntil([&] { return static_cast<bool>(Window()); }, "the rate-us window");
        frames.Advance(0.5);
        return Window();
    }
    void Rate(AppRateDialogWindow& window, int stars) {
        Tap(window.reviewStars[static_cast<std::size_t>(stars - 1)]->button->gameObject());
        Tap(window.sendButton->gameObject());
    }
    std::vector<std::string> Posts() {
        std::vector<std::string> bodies;
        for (const auto& request : server.Requests())
            if (request.method == "POST" && request.path == "/rest/app/rate") bodies.push_back(request.body);
        return bodies;
    }
    Ref<DialogWindow> Dialog() {
        auto dialogs = frames.engine().FindObjectsOfType<DialogWindow>();
        return dialogs.empty() ? Ref<DialogWindow>{} : dialogs.front();
    }
    // The player is marked, the answer's coins merged and the reward shown under its title; the
    // rewards window is closed.
    void ExpectRatedAndRewardedThenClose() {
        EXPECT_TRUE(GameData::User()->misc->appRated);
        EXPECT_EQ(GameData::User()->profile->coins.Value(), 26000);
        auto rewards = frames.engine().FindObjectsOfType<RewardsWindow>();
        ASSERT_EQ(rewards.size(), 1u);
        EXPECT_EQ(rewards.front()->titleText->text(), I18n::Get("APP_RATE_REWARD_TITLE"));
        rewards.front()->CloseWindow();
    }
    void SetStoreReviewUrl(const std::string& url) {
        std::ifstream in(dir.path() / "build_info.json");
        std::stringstream text;
        text << in.rdbuf();
        auto json = text.str();
        json.insert(json.rfind('}'), R"(,"storeReviewUrl":")" + url + "\"");
        std::ofstream(dir.path() / "build_info.json") << json;
        BuildInfo::Reset();
    }
    platform::ScriptedInAppReview& ScriptReview() {
        return platform::InstallPlatformService<platform::InAppReview>(std::make_shared<platform::ScriptedInAppReview>());
    }
};

// Catches the dialog shown below level 10 (where not even the reward is asked for).
TEST_F(AppRate, NeverBelowLevelTen) {
    SignIn(9);
    for (int i = 0; i < 4; ++i) Enter();
    EXPECT_FALSE(Window());
    for (const auto& request : server.Requests()) EXPECT_NE(request.path, "/rest/app/rate/reward");
}

// Catches a dialog before the threshold's entry, twice the same day, or not again the next day.
TEST_F(AppRate, FirstOnTheThirdLobbyEntryAndNotAgainThatDay) {
    SignIn(10);
    Enter();
    Enter();
    EXPECT_FALSE(Window());
    Enter();  // the third entry of the run
    TickUntil([&] { return static_cast<bool>(Window()); }, "the rate-us window");
    auto window = Window();
    EXPECT_EQ(prefs().GetString(AppRateDialogDataSource::DATE_KEY), "12/27/2026");
    EXPECT_EQ(window->scaledCoinsReward->text(), "25K");
    EXPECT_FALSE(window->sendButton->interactable());
    window->CloseWindow();
    frames.Advance(0.5);
    Enter();
    EXPECT_FALSE(Window());

    device().SetUtcNowMillis(kDeviceTime + kDay);
    Enter();
    TickUntil([&] { return static_cast<bool>(Window()); }, "the next day's window");
}

// Catches a low rating sent to the store first, a post of the wrong note, and a sent rating that does
// not mark the player, show the reward under its title or stop later entries from asking.
TEST_F(AppRate, ALowRatingPostsAtOnceAndASentRatingShowsTheRewardOnce) {
    server.On("POST", "/rest/app/rate", Reply::Ok(kRated));
    auto& review = ScriptReview();
    SignIn(10);
    auto window = ThirdEntryWindow();
    ASSERT_TRUE(window);
    Rate(*window, 3);
    EXPECT_TRUE(window->reviewStars[2]->starFillImage->activeSelf());
    EXPECT_FALSE(window->reviewStars[3]->starFillImage->activeSelf());
    TickUntil([&] { return !window; }, "the window closing");
    ASSERT_EQ(Posts().size(), 1u);
    EXPECT_EQ(Posts()[0], R"({"note":3})");
    EXPECT_EQ(review.requests, 0);
    ExpectRatedAndRewardedThenClose();

    device().SetUtcNowMillis(kDeviceTime + kDay);
    for (int i = 0; i < 3; ++i) Enter();
    EXPECT_FALSE(Window());
}

// Catches a rating at the threshold posted on Android without a successful review flow, a flow
// that fails silently, and the loading screen left up.
TEST_F(AppRate, OnAndroidAHighRatingPostsOnlyWhenTheReviewFlowSucceeds) {
    server.On("POST", "/rest/app/rate", Reply::Ok(kRated));
    frames.engine().Service<platform::AppState>().SetPlatform(platform::RuntimePlatform::Android);
    auto& review = ScriptReview();
    SignIn(10);
    auto window = ThirdEntryWindow();
    ASSERT_TRUE(window);
    struct Case {
        platform::ReviewErrorCode requestError, launchError;
        bool launchSucceeds;
        const char* logged;
    };
    for (const auto& c : {Case{platform::ReviewErrorCode::ErrorRequestingFlow, {}, true, "ErrorRequestingFlow"},
                          Case{{}, platform::ReviewErrorCode::ErrorLaunchingFlow, true, "ErrorLaunchingFlow"},
                          Case{{}, {}, false, nullptr}}) {
        review.requestError = c.requestError;
        review.launchError = c.launchError;
        review.launchSucceeds = c.launchSucceeds;
        Rate(*window, 4);
        frames.Advance(0.5);
        EXPECT_TRUE(window);
        EXPECT_FALSE(window->sendButton->interactable());
        EXPECT_FALSE(LoadingScreenManager::IsShown());
        if (c.logged) {
            EXPECT_TRUE(logs.Contains(platform::LogLevel::Error, c.logged));
        }
    }
    EXPECT_TRUE(Posts().empty());

    review.requestError = review.launchError = platform::ReviewErrorCode::NoError;
    review.launchSucceeds = true;
    Rate(*window, 5);
    TickUntil([&] { return !window; }, "the window closing");
    ASSERT_EQ(Posts().size(), 1u);
    EXPECT_EQ(Posts()[0], R"({"note":5})");
    frames.Advance(0.6);  // a hide asked during the fade-in comes after it
    EXPECT_FALSE(LoadingScreenManager::IsShown());
}

// Catches the desktop's review answering "not available" (a high rating then doing nothing), one that
// opens no review page, and a low rating sent to the review page.
TEST_F(AppRate, OnTheDesktopAHighRatingOpensTheReviewPageAndReachesTheRewardALowOneIsPosted) {
    server.On("POST", "/rest/app/rate", Reply::Ok(kRated));
    SetStoreReviewUrl("https://store.example/review");
    SignIn(10);
    auto& browser = frames.engine().Service<platform::Browser>();
    for (const int stars : {5, 2}) {
        SCOPED_TRACE(stars);
        browser.Clear();
        std::size_t postsBefore = Posts().size();
        Ref<AppRateDialogWindow> window;
        if (stars == 5) {
            window = ThirdEntryWindow();
        } else {  // the next day, as a player who has not rated
            GameData::User()->misc->appRated = false;
            device().SetUtcNowMillis(kDeviceTime + kDay);
            Enter();
            TickUntil([&] { return static_cast<bool>(Window()); }, "the next day's window");
            frames.Advance(0.5);
            window = Window();
        }
        ASSERT_TRUE(window);
        Rate(*window, stars);
        TickUntil([&] { return !window; }, "the window closing");
        ASSERT_EQ(Posts().size(), postsBefore + 1);
        EXPECT_EQ(Posts().back(), R"({"note":)" + std::to_string(stars) + "}");
        EXPECT_EQ(browser.openedUrls(), stars == 5 ? std::vector<std::string>{"https://store.example/review"}
                                                   : std::vector<std::string>{});
        ExpectRatedAndRewardedThenClose();
        frames.Advance(0.5);
        EXPECT_FALSE(LoadingScreenManager::IsShown());
    }
}

// Catches iOS running the in-app review, or not opening the store's review page before posting.
TEST_F(AppRate, OnIosAHighRatingOpensTheReviewPageAndPosts) {
    server.On("POST", "/rest/app/rate", Reply::Ok(kRated));
    SetStoreReviewUrl("https://store.example/review");
    frames.engine().Service<platform::AppState>().SetPlatform(platform::RuntimePlatform::IPhonePlayer);
    auto& review = ScriptReview();
    SignIn(10);
    auto window = ThirdEntryWindow();
    ASSERT_TRUE(window);
    Rate(*window, 4);
    TickUntil([&] { return !window; }, "the window closing");
    EXPECT_EQ(review.requests, 0);
    EXPECT_EQ(frames.engine().Service<platform::Browser>().openedUrls(),
              std::vector<std::string>{"https://store.example/review"});
    EXPECT_EQ(Posts().size(), 1u);
}

// Catches a failed post that keeps the window, hides the server's reason or marks the player.
TEST_F(AppRate, AFailedPostShowsTheErrorAndCloses) {
    server.On("POST", "/rest/app/rate", Reply::Status(400, R"({"message":"Not now","hash":"h1"})"));
    SignIn(10);
    auto window = ThirdEntryWindow();
    ASSERT_TRUE(window);
    Rate(*window, 2);
    TickUntil([&] { return static_cast<bool>(Dialog()); }, "the failure dialog");
    EXPECT_NE(Dialog()->messageText->text().find("Not now"), std::string::npos);
    frames.Advance(0.5);
    EXPECT_FALSE(window);
    EXPECT_FALSE(GameData::User()->misc->appRated);
    EXPECT_TRUE(frames.engine().FindObjectsOfType<RewardsWindow>().empty());
}

// Catches a reward without coins that fails the window instead of leaving the amount empty.
TEST_F(AppRate, ARewardWithoutCoinsLeavesTheAmountEmpty) {
    server.On("GET", "/rest/app/rate/reward", Reply::Ok(R"({"components":[{"type":"TOKENS","value":5}]})"));
    SignIn(10);
    auto window = ThirdEntryWindow();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->scaledCoinsReward->text(), "");
}

}  // namespace lobbytest
