// RodAzudedi's scene played against the loopback game server: a paid spin to the merged balance with
// the jackpot label at the bet × the jackpot symbol's last payout in bets, the badge down.
#include <gtest/gtest.h>

#include "../../common/MachineSceneFixture.h"
#include "slots/machines/RodAzudedi/RodAzudediSlotController.h"
#include "slots/machines/RodAzudedi/ui/RodAzudediScene.h"
#include "slots/machines/RodAzudedi/ui/RodAzudediSlotUI.h"

using namespace game;
using machinescenes::MachineSceneTest;

// Would catch the label counted from another payout than the last, or left at an old bet.
TEST_F(MachineSceneTest, RodAzudediPlaysAPaidSpinWithItsJackpotLabelAtTheBet) {
    Load(RegisterRodAzudediScene, kRodAzudediSceneName);
    ASSERT_TRUE(scene);
    auto* controller = dynamic_cast<RodAzudediSlotController*>(&scene->Controller());
    auto* ui = dynamic_cast<RodAzudediSlotUI*>(scene->SlotUI.get());
    ASSERT_TRUE(controller && ui);
    const std::int64_t last = controller->Configuration().JackpotSymbol().Payouts().back();
    ASSERT_EQ(last % 100, 0) << "the label and the pay would disagree";
    controller->BetUp();
    frames.Advance(2);
    EXPECT_EQ(controller->jackpotValueText->CurrentValue(), controller->Bet * (last / 100));
    EXPECT_FALSE(ui->multiplierIndicator->IsVisible());
    TapSpinButton();
    ASSERT_TRUE(TickUntilCompleted()) << "the spin never completed";
    EXPECT_EQ(Coins(), machinescenes::ServerCoins);
}
