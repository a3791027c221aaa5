// ZidezirOziz's scene played against the loopback game server: a paid spin to the merged balance; the
// card labels counting to bet × each card's multiplier on every bet change; and a card game whose
// reward window counts the round's card prize and after which the machine comes back.
#include <gtest/gtest.h>

#include <map>

#include "../../common/MachineSceneFixture.h"
#include "slots/machines/ZidezirOziz/ZidezirOzizSlotController.h"
#include "slots/machines/ZidezirOziz/ui/ZidezirOzizScene.h"
#include "slots/machines/ZidezirOziz/ui/ZidezirOzizSlotUI.h"

using namespace game;
using machinescenes::MachineSceneTest;

namespace {

// The index of each bet the player may choose, found by selecting them in turn.
std::map<std::int64_t, std::int32_t> BetIndices(ZidezirOzizSlotController& controller) {
    std::map<std::int64_t, std::int32_t> indices;
    for (std::int32_t i = 0; i < 64; ++i) {
        controller.SetBet(i);
        indices.emplace(controller.Bet, i);
    }
    return indices;
}

}  // namespace

TEST_F(MachineSceneTest, ZidezirOzizPlaysAPaidSpinFromTheBoardToTheMergedBalance) {
    Load(RegisterZidezirOzizScene, kZidezirOzizSceneName);
    ASSERT_TRUE(scene);
    TapSpinButton();
    ASSERT_TRUE(TickUntilCompleted()) << "the spin never completed";
    EXPECT_EQ(Coins(), machinescenes::ServerCoins);
}

// Would catch labels left at an old bet, counted in another order than the cards', or computed from
// another value than bet × multiplier.
TEST_F(MachineSceneTest, ZidezirOzizCardLabelsCountToTheNewBetTimesEachMultiplier) {
    Load(RegisterZidezirOzizScene, kZidezirOzizSceneName);
    ASSERT_TRUE(scene);
    auto* controller = dynamic_cast<ZidezirOzizSlotController*>(&scene->Controller());
    ASSERT_NE(controller, nullptr);
    ASSERT_EQ(controller->jackpotsValues.size(), 3u);
    const auto bets = BetIndices(*controller);
    ASSERT_TRUE(bets.contains(100) && bets.contains(200));
    controller->SetBet(bets.at(100));
    frames.Advance(2);
    controller->SetBet(bets.at(200));
    frames.Advance(2);
    EXPECT_EQ(controller->jackpotsValues[0]->CurrentValue(), 1000);
    EXPECT_EQ(controller->jackpotsValues[1]->CurrentValue(), 2000);
    EXPECT_EQ(controller->jackpotsValues[2]->CurrentValue(), 4000);
}

// Every cell a bonus scatter and only the × 20 card: every round opens a game won at × 20.
// Would catch the card view given another prize than the round pays, or the machine left hidden.
TEST_F(MachineSceneTest, ZidezirOzizGivesTheCardViewTheRoundsPrizeAndShowsTheMachineAfter) {
    Rig(kZidezirOzizConfigFile, [](nlohmann::json& file) {
        ClearWeights(file, "base");
        SetWeights(file, "base", "BONUS", {1, 1, 1, 1, 1});
        for (auto& card : file["machine"]["bonusGameConfig"]["multipliers"]) card["weight"] = card["multiplier"] == 20 ? 1 : 0;
    });
    Load(RegisterZidezirOzizScene, kZidezirOzizSceneName);
    ASSERT_TRUE(scene);
    auto* ui = dynamic_cast<ZidezirOzizSlotUI*>(scene->SlotUI.get());
    auto* controller = dynamic_cast<ZidezirOzizSlotController*>(&scene->Controller());
    ASSERT_TRUE(ui && controller);
    const auto bets = BetIndices(*controller);
    ASSERT_TRUE(bets.contains(500));
    controller->SetBet(bets.at(500));
    std::int64_t counted = 0;
    bool hiddenDuringGame = false;
    TapSpinButton();
    ASSERT_TRUE(frames.TickUntilWithin(
        [&] {
            if (ui->bonusGameUi->IsShowing())
                hiddenDuringGame = hiddenDuringGame || ui->defaultScreenTransition->machineCanvasGroup->alpha() == 0.0f;
            if (const auto& window = ui->bonusGameUi->RewardWindow()) counted = window->RewardValue();
            return completed > 0;
        },
        300, 1.0 / 20));
    EXPECT_EQ(counted, 10000);
    EXPECT_TRUE(hiddenDuringGame);
    EXPECT_EQ(full.WonCoins, 10000);
    EXPECT_FLOAT_EQ(ui->defaultScreenTransition->machineCanvasGroup->alpha(), 1.0f);
    EXPECT_EQ(Coins(), machinescenes::ServerCoins);
}
