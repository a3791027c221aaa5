// The quest button on a machine's board against the test's own game server on loopback, on the test
// clock: the tracked quest of the machine's opening and of each round, taps, the badge and the UTC
// midnight refresh.
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "questpass/board/QuestPassQuestFollowController.h"
#include "questpass/data/QuestPassDataSource.h"
#include "slots/presentation/ui/SlotUiFixture.h"
#include "ui/layout/ProgressBars.h"
#include "ui/rewards/RewardsWindow.h"

using namespace game;
using testsupport::Reply;

namespace {

constexpr const char* kTracked = "/rest/quest-pass/quests/slots/9001/tracked";

std::string QuestJson(std::int64_t id, std::int64_t points, std::int64_t required,
                      const std::string& period = "WEEKLY", const std::string& type = "SLOT_SPIN") {
    return R"({"id":)" + std::to_string(id) + R"(,"questName":")" + type + R"(","questPeriodType":")" + period +
           R"(","conditionValue":9001,"points":)" + std::to_string(points) + R"(,"requiredPoints":)" +
           std::to_string(required) + R"(,"rewardResponse":{"components":[{"type":"COINS","value":500}]}})";
}

std::string Tracked(const std::string& quest, bool doubling = false) {
    return R"({"quest":)" + quest + R"(,"canClaimDailyAdReward":)" + (doubling ? "true" : "false") + "}";
}

class QuestBoard : public slotuitest::SlotUiTest {
protected:
    void SetUp() override {
        GameData::WasProperlyLaunched() = true;
        server.On("GET", kTracked, Reply::Ok(Tracked(QuestJson(1, 2, 10))));
        server.On("GET", "/rest/quest-pass/state", Reply::Ok("{}"));
        Build();
        ASSERT_TRUE(GameData::CurrentSlot());  // the test machine
        GameData::CurrentSlot()->icon = "slot_icon";
        auto managers = platform::GameObject::Create("QuestPassManagers");
        auto data = managers->AddComponent<QuestPassDataSource>();
        data->endpoint = std::make_shared<QuestPassWS>();
        board = AddQuestPassBoardButton(machineRoot, ui);
        board->endpoint = data->endpoint;
        view = board->button;
        TickUntil([&] { return board->ButtonInitialized() && !board->Loading(); }, "the tracked quest");
        // The pass's own first load is answered too: a later load asked while it ran would be dropped.
        TickStillUntil([data] { return data->LastPublishedState() && !data->IsRefreshingData().Value(); },
                       "the pass's state");
    }
    void Round(const std::string& tracked) {
        server.On("POST", "/rest/slot/spin", Reply::Ok(AnswerJson(slotuitest::kStartCoins, slotuitest::kStartLevel, tracked)));
        const int before = roundsCompleted;
        controller->TryToSpin(nullptr);
        TickUntil([&] { return roundsCompleted == before + 1; }, "the round");
    }
    std::string ProgressText() const { return view->progress->progressText->text(); }
    std::size_t RequestsFor(const std::string& method, const std::string& path) const {
        std::size_t count = 0;
        for (const auto& request : server.Requests())
            if (request.method == method && request.path == path) ++count;
        return count;
    }

    platform::Ref<QuestPassQuestFollowController> board;
    platform::Ref<QuestFollowingQuestPassButton> view;
};

}  // namespace

// Catches a jump for the same quest's progress, an animation into another quest, the emblem missing
// when nothing is tracked any more, or the machine's icon on a quest of any machine.
TEST_F(QuestBoard, TheSameQuestAnimatesAnotherJumpsAndNoQuestShowsTheEmblem) {
    EXPECT_EQ(ProgressText(), "2/10");
    EXPECT_EQ(view->questIcon->sprite(), "slot_icon");
    EXPECT_FALSE(view->LoadingState());

    Round(Tracked(QuestJson(1, 3, 10)));
    EXPECT_TRUE(view->progress->IsAnimating());
    frames.Advance(1);
    EXPECT_EQ(ProgressText(), "3/10");

    Round(Tracked(QuestJson(2, 5, 20, "DAILY", "ANY_SLOT_SPIN")));
    EXPECT_FALSE(view->progress->IsAnimating());
    EXPECT_EQ(ProgressText(), "5/20");
    EXPECT_EQ(view->questIcon->sprite(), view->anySlotIcon);

    Round(Tracked("null"));
    EXPECT_TRUE(view->questPassIcon->activeSelf());
    EXPECT_FALSE(view->progressUi->activeSelf());
    EXPECT_FALSE(board->TrackedQuest()->quest);
    Round(Tracked("null"));
    EXPECT_TRUE(view->questPassIcon->activeSelf());
    EXPECT_EQ(ProgressText(), "5/20");
}

// Catches a division by a required amount of 0: the bar must show full, not NaN or empty.
TEST_F(QuestBoard, ARequiredAmountOfZeroShowsAFullBar) {
    Round(Tracked(QuestJson(3, 0, 0)));
    EXPECT_FLOAT_EQ(view->progress->progressBar->Progress(), 1.0f);
    Round(Tracked(QuestJson(3, 5, -1)));
    frames.Advance(1);
    EXPECT_FLOAT_EQ(view->progress->progressBar->Progress(), 1.0f);
}

// Catches a tap that leaves auto play running, a finished weekly quest sent through the advert window,
// and a collection without a claimed reward that opens a window or reloads the pass.
TEST_F(QuestBoard, ATapStopsAutoPlayAndAFinishedWeeklyQuestCollectsAtOnce) {
    Round(Tracked(QuestJson(4, 10, 10)));
    const auto loadsBefore = RequestsFor("GET", "/rest/quest-pass/state");
    server.On("POST", "/rest/quest-pass/quests/4/slots/9001/tracked/collect",
              Reply::Ok(R"({"claimRewardResponse":{"claimedReward":null,"updatedUser":{"id":42,"profile":{"coins":7},)"
                        R"("misc":{},"notificationSettings":{},"gameSettings":{}}},"collectedQuestId":4,"trackedQuest":)" +
                        Tracked(QuestJson(5, 0, 30)) + "}"));
    controller->StartAutoSpins(AutoPlayData{});
    EXPECT_TRUE(controller->AutoSpin());
    board->OnClick();
    EXPECT_FALSE(controller->AutoSpin());
    TickUntil([&] { return board->TrackedQuest() && board->TrackedQuest()->quest->id == 5 && !board->Loading(); },
              "the collection");
    std::string target;
    for (const auto& request : server.Requests())
        if (request.path == "/rest/quest-pass/quests/4/slots/9001/tracked/collect") target = request.target;
    EXPECT_EQ(target, "/rest/quest-pass/quests/4/slots/9001/tracked/collect?isAdReward=False&useAdCoupon=False");
    EXPECT_EQ(ProgressText(), "0/30");
    EXPECT_EQ(Coins(), 7);
    frames.Tick(5);
    EXPECT_TRUE(frames.engine().FindObjectsOfType<RewardsWindow>().empty());
    EXPECT_EQ(RequestsFor("GET", "/rest/quest-pass/state"), loadsBefore);
}

// Catches a finished daily quest collected without offering the advert doubling while it lasts.
TEST_F(QuestBoard, AFinishedDailyQuestOpensTheDeferredRewardsWindowWhileDoublingLasts) {
    Round(Tracked(QuestJson(6, 10, 10, "DAILY"), true));
    const auto requests = server.RequestCount();
    board->OnClick();
    frames.Tick(2);
    auto windows = frames.engine().FindObjectsOfType<RewardsWindow>();
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_TRUE(windows[0]->DeferredMode());
    EXPECT_EQ(server.RequestCount(), requests);
}

// Catches a button that keeps the old quest after UTC midnight instead of loading it again.
TEST_F(QuestBoard, AtUtcMidnightTheButtonLoadsUntilTheQuestReturns) {
    server.On("GET", kTracked, Reply::Ok(Tracked(QuestJson(8, 1, 10))).HeldUntilReleased());
    frames.Advance(12 * 3600 + 2, 1.0);  // the fixture's clock stands at 12:00 UTC
    TickUntil([&] { return RequestsFor("GET", kTracked) == 2; }, "the midnight request");
    EXPECT_TRUE(view->LoadingState());
    EXPECT_EQ(view->progress->progressText->text(), "Loading");
    server.Release("GET", kTracked);
    TickUntil([&] { return !board->Loading(); }, "the quest again");
    EXPECT_EQ(ProgressText(), "1/10");
    EXPECT_FALSE(view->LoadingState());
}

// Catches a badge that counts below "9+" wrongly, or changes while the reels spin.
TEST_F(QuestBoard, TheBadgeReads9PlusFor12ButNotWhileTheReelsSpin) {
    std::string quests;
    for (int i = 0; i < 12; ++i) quests += (i ? "," : "") + QuestJson(100 + i, 10, 10);
    server.On("GET", "/rest/quest-pass/state", Reply::Ok(R"({"quests":[)" + quests + "]}"));
    server.On("POST", "/rest/slot/spin",
              Reply::Ok(AnswerJson(slotuitest::kStartCoins, slotuitest::kStartLevel, Tracked(QuestJson(1, 3, 10))))
                  .HeldUntilReleased());
    controller->TryToSpin(nullptr);
    frames.Tick(2);
    ASSERT_TRUE(ui->IsPlaying);
    QuestPassDataSource::instance()->LoadData();
    TickUntil([&] { return QuestPassDataSource::instance()->LastPublishedState() &&
                           QuestPassDataSource::instance()->LastPublishedState()->quests.size() == 12; },
              "the state");
    EXPECT_FALSE(view->indicator->activeSelf());
    const int before = roundsCompleted;
    server.Release("POST", "/rest/slot/spin");
    TickUntil([&] { return roundsCompleted == before + 1; }, "the round");
    EXPECT_TRUE(view->indicator->activeSelf());
    EXPECT_EQ(view->indicatorText->text(), "9+");
    view->UpdateIndicator(9);
    EXPECT_EQ(view->indicatorText->text(), "9");
    view->UpdateIndicator(0);
    EXPECT_FALSE(view->indicator->activeSelf());
}
