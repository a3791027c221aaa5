// Rozoz27's scene played against the loopback game server: a paid spin to the merged balance; a paid
// round of wilds whose counter rolls from 1 to the cap of 5 in four one-digit steps while exactly the
// four wilds that raised it glow; and the counter itself, which rolls 9 to 12 in three steps, both
// digits at once from 9 to 10.
#include <gtest/gtest.h>

#include <string>

#include "../../common/MachineSceneFixture.h"
#include "slots/machines/Rozoz27/Rozoz27SlotController.h"
#include "slots/machines/Rozoz27/ui/Rozoz27Scene.h"
#include "slots/machines/Rozoz27/ui/Rozoz27SlotUI.h"
#include "slots/machines/Rozoz27/ui/Rozoz27WildSymbolView.h"

using namespace game;
using machinescenes::MachineSceneTest;

TEST_F(MachineSceneTest, Rozoz27PlaysAPaidSpinFromTheBoardToTheMergedBalance) {
    Load(RegisterRozoz27Scene, kRozoz27SceneName);
    ASSERT_TRUE(scene);
    auto* ui = dynamic_cast<Rozoz27SlotUI*>(scene->SlotUI.get());
    ASSERT_NE(ui, nullptr);
    ASSERT_TRUE(ui->multiplierScreen);
    EXPECT_EQ(ui->multiplierScreen->CurrentMultiplier, 1);
    const std::int64_t bet = scene->Controller().Bet;
    TapSpinButton();
    EXPECT_EQ(Coins(), machinescenes::StartCoins - bet);
    ASSERT_TRUE(TickUntilCompleted()) << "the spin never completed";
    EXPECT_EQ(Coins(), machinescenes::ServerCoins);
    const auto& round = dynamic_cast<const Rozoz27RoundResult&>(*full.RoundResult.back());
    EXPECT_EQ(ui->multiplierScreen->CurrentMultiplier, round.Multiplier);
    ExpectDisplayedSymbolsShow(round.FirstDraw, 5);
}

// A screen of wilds: the multiplier is the paid cap, 5, however many wilds there are.
TEST_F(MachineSceneTest, Rozoz27RollsTheCounterTo5InFourStepsWithFourWildsLit) {
    Rig(kRozoz27ConfigFile, [](nlohmann::json& file) {
        ClearWeights(file, "base");
        SetWeights(file, "base", "WILD", {1, 1, 1, 1, 1});
        SetWeights(file, "base", "CHERRY", {1, 0, 0, 0, 0});
    });
    Load(RegisterRozoz27Scene, kRozoz27SceneName);
    ASSERT_TRUE(scene);
    auto* ui = dynamic_cast<Rozoz27SlotUI*>(scene->SlotUI.get());
    ASSERT_NE(ui, nullptr);
    std::size_t mostLit = 0;
    std::size_t wildViews = 0;
    TapSpinButton();
    ASSERT_TRUE(frames.TickUntil(
        [&] {
            std::size_t lit = 0, wilds = 0;
            for (const auto& reel : ui->DisplayedSymbols)
                for (const auto& view : reel)
                    if (auto* wild = dynamic_cast<Rozoz27WildSymbolView*>(view.get())) {
                        ++wilds;
                        lit += wild->IsLit() ? 1 : 0;
                    }
            mostLit = std::max(mostLit, lit);
            wildViews = std::max(wildViews, wilds);
            return completed > 0;
        },
        std::chrono::seconds(60), 1.0 / 50));
    const auto& round = dynamic_cast<const Rozoz27RoundResult&>(*full.RoundResult.at(0));
    EXPECT_EQ(round.Multiplier, 5);
    EXPECT_GE(wildViews, 10u) << "every wild uses the machine's wild view";
    EXPECT_EQ(mostLit, 4u);
    EXPECT_EQ(SoundsPlayed("rozoz27_multiplier_tick"), 4u);  // 1 -> 5, the units digit only
    EXPECT_EQ(ui->multiplierScreen->CurrentMultiplier, 5);
    EXPECT_EQ(ui->multiplierScreen->multiplierParts[1]->mainValueText->text(), "5");
    EXPECT_EQ(Coins(), machinescenes::ServerCoins);
}

TEST_F(MachineSceneTest, Rozoz27CounterRolls9To12InThreeStepsBothDigitsFrom9To10) {
    Load(RegisterRozoz27Scene, kRozoz27SceneName);
    ASSERT_TRUE(scene);
    auto counter = dynamic_cast<Rozoz27SlotUI*>(scene->SlotUI.get())->multiplierScreen;
    ASSERT_TRUE(counter);
    EXPECT_EQ(Rozoz27MultiplierScreen::Digits(7), (std::vector<std::int32_t>{0, 7}));
    counter->Init(9);
    EXPECT_EQ(counter->multiplierParts[0]->mainValueText->text(), "0");
    EXPECT_EQ(counter->multiplierParts[1]->mainValueText->text(), "9");
    EXPECT_EQ(counter->ChangeMultiplier(9), 0.0f);

    const float step = counter->singleMultiplierIncreasingAnimationDuration;
    const float duration = counter->ChangeMultiplier(12);
    EXPECT_FLOAT_EQ(duration, 3 * step);
    EXPECT_EQ(counter->CurrentMultiplier, 12);
    // The first step: both digits roll together.
    frames.Advance(step / 2, 1.0 / 100);
    EXPECT_EQ(SoundsPlayed("rozoz27_multiplier_tick"), 2u);
    frames.Advance(duration, 1.0 / 100);
    EXPECT_FALSE(counter->Rolling().IsActive());
    EXPECT_EQ(SoundsPlayed("rozoz27_multiplier_tick"), 4u);
    EXPECT_EQ(counter->multiplierParts[0]->mainValueText->text(), "1");
    EXPECT_EQ(counter->multiplierParts[1]->mainValueText->text(), "2");

    // Down again: 12 -> 10 rolls the units digit twice, with the downward step's length.
    EXPECT_FLOAT_EQ(counter->ChangeMultiplier(10), 2 * counter->singleMultiplierDecreasingAnimationDuration);
    frames.Advance(1, 1.0 / 100);
    EXPECT_EQ(counter->multiplierParts[1]->mainValueText->text(), "0");
    EXPECT_EQ(SoundsPlayed("rozoz27_multiplier_tick"), 6u);
}
