// The spin-results handlers around the machine UI: the development substitute answers at once without
// a request, and an answer whose tracked quest does not read still completes the spin.
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "slots/engine/results/EditorDebuggingSlotResultsHandler.h"
#include "slots/engine/results/SlotResultsHandlerFactory.h"
#include "ui/levelup/LevelUpEffect.h"
#include "slots/presentation/ui/SlotUiFixture.h"

using namespace game;

namespace slotuitest {
namespace {

class SpinReportHandlers : public SlotUiTest {
protected:
    ~SpinReportHandlers() override { SlotResultsHandlerFactory::OverrideResultsHandler(nullptr); }
};

}  // namespace

// The substitute's record: level 999 and the coins after the charge plus the winnings; nothing is sent.
TEST_F(SpinReportHandlers, DevelopmentSubstituteAnswersAtOnceWithoutARequest) {
    SlotResultsHandlerFactory::OverrideResultsHandler(std::make_shared<EditorDebuggingSlotResultsHandler>());
    Build();
    controller->script = {{250, 0, 1, 0}};
    controller->TryToSpin(nullptr);
    TickUntil([&] { return !frames.engine().FindObjectsOfType<LevelUpEffect>().empty(); }, "the level-up effect");
    frames.Advance(0.6);  // past its fade-in, which ignores presses
    frames.engine().FindObjectsOfType<LevelUpEffect>().front()->Close();
    TickUntilRoundCompleted();

    EXPECT_EQ(Coins(), kStartCoins - 100 + 250);
    EXPECT_EQ(GameData::User()->profile->level.Value(), 999);
    EXPECT_FALSE(completed.back().second);
    EXPECT_EQ(server.RequestCount(), 0u);
}

// A tracked quest that does not read is logged and left out; the spin's record is still merged.
TEST_F(SpinReportHandlers, UnreadableTrackedQuestIsLoggedAndTheSpinStillCompletes) {
    Build();
    server.On("POST", "/rest/slot/spin",
              testsupport::Reply::Ok(AnswerJson(31'000, kStartLevel, R"({"canClaimDailyAdReward":"maybe"})")));
    controller->script = {{0, 0, 0, 0}};
    controller->TryToSpin(nullptr);
    TickUntilRoundCompleted();

    EXPECT_EQ(Coins(), 31'000);
    EXPECT_FALSE(completed.back().second);
    EXPECT_TRUE(logs.Contains(platform::LogLevel::Error, "The spin answer's tracked quest does not read"));
}

}  // namespace slotuitest
