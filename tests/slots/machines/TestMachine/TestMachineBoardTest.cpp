// The test machine played from its bottom board against the loopback game server: a tap on the
// board's spin button charges the bet, spins, and ends on the server's balance with the board showing
// the bet, the last win and the normal spin button.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "foundation/AccessToken.h"
#include "foundation/GameData.h"
#include "foundation/format/EngineeringNotation.h"
#include "foundation/time/AbsoluteTime.h"
#include "platform/engine/Engine.h"
#include "platform/services/Random.h"
#include "platform/toolkit/EventSystem.h"
#include "platform/toolkit/TextView.h"
#include "slots/machines/TestMachine/TestMachineScene.h"
#include "support/LogCapture.h"
#include "TestMachineFixture.h"
#include "support/game/GameServerFixture.h"

using namespace game;

namespace {

using testmachine::kServerCoins;
using testmachine::kStartCoins;

class TestMachineBoard : public testmachine::TestMachineSceneTest {};

}  // namespace

TEST_F(TestMachineBoard, SpinFromTheBoardsSpinButtonEndsOnTheMergedBalance) {
    ASSERT_TRUE(scene);
    auto& controller = scene->Controller();
    const auto& board = scene->Board;
    SlotFullResult full;
    int completed = 0;
    scene->SlotUI->UiEvents().OnSpinStarted.Subscribe([&](const SlotFullResult& r) { full = r; });
    scene->SlotUI->UiEvents().OnRoundCompleted.Subscribe([&](const BaseSlotUI::RoundCompletedEvent&) { ++completed; });
    const std::int64_t bet = controller.Bet;
    ASSERT_GT(bet, 0);
    EXPECT_EQ(board.betScreen->currentBetText->text(), controller.BetText());
    EXPECT_EQ(board.lastWinScreen->lastWinText->text(), "0");
    const auto screen = platform::RenderTextView();
    EXPECT_NE(screen.find("Spin [Spin]"), std::string::npos) << screen;
    EXPECT_NE(screen.find("BetUp [+]"), std::string::npos) << screen;

    platform::EventSystem::current().Tap(board.spinButton->GetComponent<platform::RectTransform>()->WorldRect().center());
    frames.Tick();
    EXPECT_TRUE(controller.DuringSpin());
    EXPECT_EQ(Coins(), kStartCoins - bet);
    if (!frames.TickUntil([&] { return completed > 0; }, std::chrono::seconds(30), 1.0 / 30))
        FAIL() << "the spin never completed";

    EXPECT_EQ(Coins(), kServerCoins);
    EXPECT_FALSE(controller.DuringSpin());
    ASSERT_GT(full.WonCoins, 0);  // the seed draws a winning screen
    EXPECT_EQ(board.lastWinScreen->lastWinText->text(), EngineeringNotation::Convert(static_cast<double>(full.WonCoins), 4));
    EXPECT_EQ(board.spinButton->CurrentMode(), SpinButtonMode::NORMAL);
    EXPECT_EQ(board.betScreen->currentBetText->text(), controller.BetText());
}
