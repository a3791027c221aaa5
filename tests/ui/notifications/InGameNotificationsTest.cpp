// The quest-completion banners fed by a real notifications socket (a loopback websocket server), on
// the frame clock: one banner at a time, oldest first, each for 2 x appear + interval; a completion
// arriving during a slide-out waits; other message types and unknown notification kinds show nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "server/socket/UniversalWebSocketManager.h"
#include "support/LogCapture.h"
#include "support/LoopbackWebSocketServer.h"
#include "support/UiTestScene.h"
#include "support/game/GameServerFixture.h"
#include "ui/notifications/InGameNotifications.h"

using namespace game;
using platform::LogLevel;
using namespace std::chrono_literals;

namespace {

// An IN_APP_NOTIFICATION envelope: the notification inside data, its payload inside that, each one
// more level of escaping.
std::string QuestEnvelope(const std::string& period, std::int64_t rp, const std::string& kind = "QUEST") {
    const std::string payload = R"({\\\"timePeriod\\\":\\\")" + period +
                                R"(\\\",\\\"type\\\":\\\"ANY_SLOT_SPIN\\\",\\\"requiredPoints\\\":10,\\\"conditionValue\\\":0,)" +
                                R"(\\\"rpReward\\\":)" + std::to_string(rp) + R"(,\\\"coinsReward\\\":25000})";
    return R"({"event":"IN_APP_NOTIFICATION","data":"{\"type\":\")" + kind + R"(\",\"payload\":\")" + payload +
           R"(\"}"})";
}

class Banners : public testsupport::GameServerTest {
protected:
    void SetUp() override {
        UseBaseUrl(server.Url(""), true, ws.Url(""));
        StartLocalisation();
        auto root = platform::GameObject::Create("Notifications");
        root->AddComponent<UniversalWebSocketManager>();
        root->AddComponent<InGameNotificationsDataSource>();
        auto canvas = uitest::CanvasAt("Canvas", 10);
        auto banner = uitest::Panel("Banner", canvas->gameObject().ref(), {0, 0, 400, 100});
        title = uitest::Panel("Title", banner, {0, 0, 10, 10})->AddComponent<platform::Text>();
        description = uitest::Panel("Description", banner, {0, 0, 10, 10})->AddComponent<platform::Text>();
        rp = uitest::Panel("Rp", banner, {0, 0, 10, 10})->AddComponent<platform::Text>();
        coins = uitest::Panel("Coins", banner, {0, 0, 10, 10})->AddComponent<platform::Text>();
        view = banner->AddComponent<InGameNotificationView>();
        view->titleText = title;
        view->descriptionText = description;
        view->rpText = rp;
        view->coinsText = coins;
        view->iconView = banner->AddComponent<QuestPassQuestIconView>();
        controller = canvas->gameObject().AddComponent<InGameNotificationsController>();
        controller->notificationView = view;
        controller->appearAnimationTime = 0.5f;
        controller->animationIntervalTime = 1.0f;
        frames.Tick();
        TickUntil([&] { return ws.OpenConnections() == 1; }, "the socket opens");
    }
    float BannerY() const { return view->RectTransform()->anchoredPosition().y; }
    // Ticks frames and records the frame time at which each rp text first showed.
    void Watch(double seconds) {
        const double end = platform::Time::time() + seconds;
        while (platform::Time::time() < end) {
            frames.Tick();
            const std::string shown = rp->text();
            if (!shown.empty() && (shownRp.empty() || shownRp.back() != shown)) {
                shownRp.push_back(shown);
                shownAt.push_back(platform::Time::time());
            }
        }
    }

    testsupport::LoopbackWebSocketServer ws;
    platform::Ref<platform::Text> title, description, rp, coins;
    platform::Ref<InGameNotificationView> view;
    platform::Ref<InGameNotificationsController> controller;
    std::vector<std::string> shownRp;
    std::vector<double> shownAt;
};

}  // namespace

// Catches banners that overlap, show newest first, or follow each other early or late.
TEST_F(Banners, ThreeCompletionsInOneFrameShowOneAfterAnotherOldestFirst) {
    EXPECT_EQ(BannerY(), 100);  // just above the top edge
    ws.Push(QuestEnvelope("DAILY", 1));
    ws.Push(QuestEnvelope("WEEKLY", 2));
    ws.Push(QuestEnvelope("MONTHLY", 3));
    // The clock stands still until all three are in, so they arrive at the same game time.
    ASSERT_TRUE(frames.TickUntil([&] { return controller->QueuedCount() == 2 && controller->IsShowing(); }, 5000ms, 0));
    EXPECT_EQ(title->text(), "Daily quest completed!");
    EXPECT_EQ(description->text(), "Make 10 spins on any slot");
    EXPECT_EQ(view->iconView->shownSprite(), view->iconView->iconSlotSprite);
    EXPECT_EQ(coins->text(), "25K");
    Watch(7);
    ASSERT_EQ(shownRp, (std::vector<std::string>{"1", "2", "3"}));
    for (std::size_t i = 1; i < 3; ++i) {
        EXPECT_GE(shownAt[i] - shownAt[i - 1], 2.0 - 1e-6);
        EXPECT_LT(shownAt[i] - shownAt[i - 1], 2.0 + 0.05);
    }
    EXPECT_EQ(title->text(), "Monthly quest completed!");
    EXPECT_FALSE(controller->IsShowing());
    EXPECT_FLOAT_EQ(BannerY(), 100);
}

// Catches a completion that cuts into the banner's slide-out.
TEST_F(Banners, OneArrivingDuringTheSlideOutWaits) {
    ws.Push(QuestEnvelope("DAILY", 1));
    ASSERT_TRUE(frames.TickUntil([&] { return controller->IsShowing(); }, 5000ms, 0));
    Watch(1.7);  // now sliding out
    EXPECT_GT(BannerY(), 0);
    ws.Push(QuestEnvelope("DAILY", 2));
    ASSERT_TRUE(frames.TickUntil([&] { return controller->QueuedCount() == 1 || shownRp.size() == 2; }, 5000ms, 0));
    Watch(3);
    ASSERT_EQ(shownRp, (std::vector<std::string>{"1", "2"}));
    EXPECT_GE(shownAt[1] - shownAt[0], 2.0 - 1e-6);
}

// Catches other message types taken for notifications, and an unknown kind shown or left unlogged.
TEST_F(Banners, OtherTypesAreIgnoredAndUnknownKindsAreLogged) {
    testsupport::LogCapture log;
    ws.Push(R"({"event":"SLOT_ROOM","data":"{\"type\":\"QUEST\",\"payload\":\"{}\"}"})");
    ws.Push(QuestEnvelope("DAILY", 1, "CHEST"));
    ws.Push(R"({"event":"IN_APP_NOTIFICATION","data":"not json"})");
    ASSERT_TRUE(frames.TickUntil([&] { return log.Count(LogLevel::Exception) >= 2; }, 5000ms, 0));
    Watch(3);
    EXPECT_TRUE(shownRp.empty());
    EXPECT_EQ(log.Count(LogLevel::Exception), 2u);
    EXPECT_FLOAT_EQ(BannerY(), 100);
}

// Catches a banner half filled from a completion whose period it does not know.
TEST_F(Banners, BindRefusesAnUnknownPeriodAndChangesNothing) {
    QuestPassQuestCompletionEventNotification completion;
    completion.timePeriod = static_cast<QuestTimePeriod>(7);
    completion.rpReward = 9;
    EXPECT_THROW(view->Bind(completion), std::out_of_range);
    EXPECT_EQ(title->text(), "");
    EXPECT_EQ(rp->text(), "");
}
