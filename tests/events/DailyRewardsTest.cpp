// The daily login rewards: the lobby's controller (tutorials, the window opened by itself until a
// claim, the load retried), the claim against a loopback server and the ladder's items.
#include <gtest/gtest.h>

#include <string>

#include "events/daily/DailyRewards.h"
#include "foundation/GameData.h"
#include "foundation/json/JsonSettings.h"
#include "foundation/i18n/I18n.h"
#include "foundation/time/AbsoluteTime.h"
#include "platform/engine/GameObject.h"
#include "platform/services/Preferences.h"
#include "store/purchase/PurchaseManagers.h"
#include "store/support/StoreFixture.h"
#include "ui/support/TestTutorial.h"
#include "ui/tutorial/TutorialsManager.h"
#include "ui/windows/UiBuilders.h"
#include "ui/windows/UiRoot.h"
#include "ui/windows/WindowsSpawner.h"

using namespace game;
using testsupport::Reply;

namespace {

const std::string kDays = "/rest/daily-rewards";
const std::string kClaim = "/rest/daily-rewards/claim";

std::string Ladder(const std::string& claimable, int daysClaimed) {
    std::string days = "[";
    // Sent out of order: the window lists them by day.
    for (int day : {3, 1, 2, 4, 5, 6, 7})
        days += (day == 3 ? "" : ",") + std::string(R"({"dayId":)") + std::to_string(day) +
                R"(,"reward":{"components":[{"type":"COINS","value":)" + std::to_string(day * 1000) + "}]}}";
    return R"({"daysClaimed":)" + std::to_string(daysClaimed) + claimable + R"(,"dailyRewards":)" + days + "]}";
}

class DailyRewards : public storetest::StoreFixture {
protected:
    DailyRewards() {
        // A player the claims' answers can be merged into.
        GameData::User() = std::make_shared<User>(JsonSettings::Deserialize<User>(
            R"({"id":17,"profile":{"coins":5000,"tokens":100},"misc":{},"gameSettings":{}})"));
        server.On("GET", kDays, Reply::Ok(Ladder(R"(,"claimableDayId":3)", 2)));
        frames.engine().scenes().Register("Lobby", [this] {
            BuildUiRoot();
            if (WindowsSpawner::instanceExists()) InstallDailyRewardsWindows(*WindowsSpawner::instance());
            auto managers = platform::GameObject::Create("Managers");
            CreatePurchaseManagers(managers);
            if (tutorial_) {
                auto object = platform::GameObject::Create("TutorialsManager");
                object->SetActive(false);
                object->AddComponent<TutorialsManager>()->gameTutorialManager = uitest::MakeTestTutorial();
                object->SetActive(true);
            }
            auto canvas = platform::GameObject::Create("MainMenu");
            auto button = ui::MakeButton("DailyRewardsButton", canvas, {240, 100}, {660, -475}, "");
            auto dot = platform::GameObject::Create("InfoDot", button->gameObject().ref());
            dot->SetActive(false);
            AddDailyRewardsController(canvas, button, dot);
        });
    }
    platform::Ref<DailyRewardsController> Enter(bool tutorial = false) {
        tutorial_ = tutorial;
        frames.engine().scenes().LoadScene("Lobby");
        frames.Tick(3);
        auto controller = Find<DailyRewardsController>();
        TickStillUntil([&] { return !controller->Loading(); }, "the ladder");
        frames.Advance(0.5);
        return controller;
    }
    bool tutorial_ = false;
};

}  // namespace

// Catches a tutorial's lobby that loads, lights the dot or opens the window, a window that opens
// only once a day without a claim, and one that still opens after today's claim; and a claim that
// sends other flags, skips the merge or the reload, or stores another day.
TEST_F(DailyRewards, TheWindowOpensAtEveryLobbyVisitUntilTheDaysClaim) {
    auto controller = Enter(true);
    EXPECT_EQ(RequestsFor("GET", kDays), 0u);
    EXPECT_FALSE(controller->infoDot->activeSelf());
    EXPECT_FALSE(Find<DailyRewardsWindow>());

    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        controller = Enter();
        ASSERT_TRUE(controller->OpenedWindow());
        EXPECT_TRUE(controller->infoDot->activeSelf());
    }

    server.On("POST", kClaim,
              Reply::Ok(R"({"claimedDayId":3,"claimedRewards":{"claimedReward":{"components":[{"type":"COINS","value":3000}]},"updatedUser":{"id":17,"profile":{"coins":8000},"misc":{},"gameSettings":{}}}})"));
    server.On("GET", kDays, Reply::Ok(Ladder("", 3)));
    auto window = controller->OpenedWindow();
    ASSERT_TRUE(Click(window->collectButton));
    frames.Tick(2);
    auto rewards = Find<RewardsWindow>();
    ASSERT_TRUE(rewards);
    const auto loads = RequestsFor("GET", kDays);
    ASSERT_TRUE(Click(rewards->collectButton));
    TickUntilRequested("POST", kClaim, 1, "the claim");
    TickUntilRequested("GET", kDays, loads + 1, "the reload after the claim");
    TickStillUntil([&] { return !controller->Loading(); }, "the reload");
    frames.Advance(1.5);
    EXPECT_EQ(server.Requests().back().target.rfind(kDays, 0), 0u);
    bool claimSent = false;
    for (const auto& request : server.Requests())
        claimSent |= request.target == kClaim + "?isAdReward=False&useAdCoupon=False";
    EXPECT_TRUE(claimSent);
    EXPECT_EQ(Profile().coins.Value(), 8000);
    EXPECT_FALSE(controller->infoDot->activeSelf());
    EXPECT_TRUE(DailyRewardsController::WasDailyRewardClaimedToday());

    platform::GameObject::Destroy(window->gameObject().ref());
    controller = Enter();
    EXPECT_FALSE(controller->OpenedWindow()) << "claimed today";
    ASSERT_TRUE(Click(controller->button));
    frames.Tick(2);
    ASSERT_TRUE(controller->OpenedWindow()) << "a tap opens it whenever";
    EXPECT_TRUE(controller->OpenedWindow()->comeBackText->gameObject().activeSelf());
    EXPECT_FALSE(controller->OpenedWindow()->collectButton->gameObject().activeSelf());
}

// Catches a ladder shown in the server's order, a last day without its "+" or repeat icon, a bar
// filled to a day not reached, or a claimable day drawn as collected.
TEST_F(DailyRewards, TheLadderShowsTheDaysCollectedTheClaimableOneAndTheRepeatingLastDay) {
    auto controller = Enter();
    auto window = controller->OpenedWindow();
    ASSERT_TRUE(window);
    const auto& items = window->Items();
    ASSERT_EQ(items.size(), 7u);
    for (std::size_t i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(i);
        const auto& item = items[i];
        const int day = static_cast<int>(i) + 1;
        EXPECT_EQ(item->Day().dayId, day);
        EXPECT_EQ(item->progressBar->dayNumberText->text(), std::to_string(day) + (day == 7 ? "+" : ""));
        EXPECT_EQ(item->repeatIcon->gameObject().activeSelf(), day == 7);
        EXPECT_EQ(item->checkMark->gameObject().activeSelf(), day <= 2);
        EXPECT_EQ(item->particles->activeSelf(), day == 3);
        EXPECT_FLOAT_EQ(item->progressBar->bar->Progress(), day < 3 ? 1.0f : 0.0f);
        EXPECT_EQ(item->progressBar->bar->gameObject().activeSelf(), day != 7);
    }
    EXPECT_EQ(DailyRewardsWindow::ComeBackText(std::chrono::seconds(3 * 3600 + 5 * 60)),
              I18n::Get("COME_BACK_IN") + ": 3h 05min\n" + I18n::Get("AND_GET_A_NEW_REWARD"));
}

// Catches a claim without a claimable day that opens a rewards window or asks the server, and a
// failed load that is not tried again a second later.
TEST_F(DailyRewards, NothingClaimableLogsAndAFailedLoadIsRetried) {
    server.On("GET", kDays, Reply::Status(500, "{}"));
    auto controller = Find<DailyRewardsController>();
    frames.engine().scenes().LoadScene("Lobby");
    frames.Tick(3);
    controller = Find<DailyRewardsController>();
    TickUntilRequested("GET", kDays, 1, "the first load");
    // The retry's second is counted from the failure, so the failure must have come back first.
    TickStillUntil([&] { return log.Contains(platform::LogLevel::Error, "(500)"); }, "the failure");
    server.On("GET", kDays, Reply::Ok(Ladder("", 4)));
    frames.Advance(1.2);
    TickUntilRequested("GET", kDays, 2, "the retry");
    TickStillUntil([&] { return !controller->Loading(); }, "the ladder");
    frames.Advance(0.5);
    ASSERT_TRUE(controller->OpenedWindow()) << "not claimed on this device today";
    controller->OnCollectButtonClicked();
    frames.Tick(2);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "Potential reward cannot be null!"));
    EXPECT_FALSE(Find<RewardsWindow>());
    EXPECT_EQ(RequestsFor("POST", kClaim), 0u);
}
