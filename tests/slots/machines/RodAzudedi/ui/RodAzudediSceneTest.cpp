// RodAzudedi's scene played against the loopback game server: a paid spin to the merged balance with
// the jackpot label at the bet × the jackpot symbol's last payout in bets, the badge down; and a card
// game whose doubled free spins play to the end with the badge up, the machine shown again after.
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

// Three free-spin scatters on the first reel (one paid round in eight) open the cards; the chain is short.
// Would catch the machine left hidden or the chain stalled after the card game, or the badge left up.
TEST_F(MachineSceneTest, RodAzudediPlaysTheCardGameAndItsDoubledFreeSpinsBackToTheMachine) {
    Rig(kRodAzudediConfigFile, [](nlohmann::json& file) {
        ClearWeights(file, "base");
        SetWeights(file, "base", "SCATTER", {1, 0, 0, 0, 0});
        SetWeights(file, "base", "CHERRY", {1, 1, 1, 1, 1});
        for (auto& symbol : file["symbols"])
            if (symbol["symbolName"] == "SCATTER") symbol["payouts"] = "0,0,1";
    });
    Load(RegisterRodAzudediScene, kRodAzudediSceneName);
    ASSERT_TRUE(scene);
    auto* ui = dynamic_cast<RodAzudediSlotUI*>(scene->SlotUI.get());
    ASSERT_NE(ui, nullptr);
    bool opened = false, badgeShown = false;
    for (int spin = 0; spin < 60 && !opened; ++spin) {
        completed = 0;
        TapSpinButton();
        ASSERT_TRUE(frames.TickUntilWithin(
            [&] {
                badgeShown = badgeShown || ui->multiplierIndicator->IsVisible();
                return completed > 0;
            },
            600, 1.0 / 20))
            << "spin " << spin << " never completed";
        opened = !full.RoundResult.empty() && full.RoundResult[0]->HasBonusGameResult();
    }
    ASSERT_TRUE(opened);
    EXPECT_TRUE(badgeShown);
    EXPECT_FALSE(ui->multiplierIndicator->IsVisible());
    EXPECT_FLOAT_EQ(ui->defaultScreenTransition->machineCanvasGroup->alpha(), 1.0f);
    EXPECT_EQ(Coins(), machinescenes::ServerCoins);
}
