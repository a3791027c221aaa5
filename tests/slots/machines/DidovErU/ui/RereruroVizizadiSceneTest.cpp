// RereruroVizizadi's scene played against the loopback game server: a paid spin to the merged balance
// on its own file; its state panel, whose same multiplier published twice plays nothing the second
// time and whose reset to 0 changes the text without particles or sound; and its transition, which
// keeps the wheel off screen until a game and slides it in with the background out.
#include <gtest/gtest.h>

#include "../../common/MachineSceneFixture.h"
#include "slots/machines/DidovErU/DidovErUConfiguration.h"
#include "slots/machines/DidovErU/RereruroVizizadi/RereruroVizizadiBonusGameStateScreen.h"
#include "slots/machines/DidovErU/RereruroVizizadi/RereruroVizizadiBonusGameTransition.h"
#include "slots/machines/DidovErU/RereruroVizizadi/RereruroVizizadiScene.h"
#include "slots/machines/DidovErU/ui/DidovErUSlotUI.h"

using namespace game;
using machinescenes::MachineSceneTest;

TEST_F(MachineSceneTest, RereruroVizizadiPlaysAPaidSpinOnItsOwnFileToTheMergedBalance) {
    Load(RegisterRereruroVizizadiScene, kRereruroVizizadiSceneName);
    ASSERT_TRUE(scene);
    auto* ui = dynamic_cast<DidovErUSlotUI*>(scene->SlotUI.get());
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(scene->Assets().data.file, kRereruroVizizadiConfigFile);
    EXPECT_FALSE(dynamic_cast<const DidovErUConfiguration&>(scene->Controller().Config()).BonusGame().MultiSpinsSupported());
    TapSpinButton();
    ASSERT_TRUE(TickUntilCompleted()) << "the spin never completed";
    EXPECT_EQ(Coins(), machinescenes::ServerCoins);
}

// Would catch a panel that replays its pop for an unchanged value, or celebrates a reset.
TEST_F(MachineSceneTest, RereruroVizizadiPanelCelebratesOnlyARiseAndSlidesTheWheelIn) {
    Load(RegisterRereruroVizizadiScene, kRereruroVizizadiSceneName);
    ASSERT_TRUE(scene);
    auto bonus = dynamic_cast<DidovErUSlotUI*>(scene->SlotUI.get())->bonusGameUI;
    auto& screen = bonus->gameObject();
    auto panel = screen.GetComponentsInChildren<RereruroVizizadiBonusGameStateScreen>(true).at(0);
    auto transition = screen.GetComponent<RereruroVizizadiBonusGameTransition>();
    ASSERT_TRUE(transition);
    const float wheelAt = transition->WheelStartAnchoredPositionX();
    EXPECT_FLOAT_EQ(transition->bonusGameWheel->anchoredPosition().x, wheelAt + transition->CanvasPixelWidth());
    EXPECT_GT(transition->CanvasPixelWidth(), 0.0f);

    panel->OnMultiplierChanged(7);
    frames.Advance(1);
    EXPECT_EQ(panel->multiplierText->text(), "x7");
    EXPECT_EQ(panel->Flights(), 1);
    EXPECT_EQ(SoundsPlayed("rererurovizizadi_multiplier_up"), 1u);
    panel->OnMultiplierChanged(7);
    frames.Advance(1);
    EXPECT_EQ(panel->Flights(), 1);
    EXPECT_EQ(SoundsPlayed("rererurovizizadi_multiplier_up"), 1u);
    panel->OnMultiplierChanged(0);
    frames.Advance(1);
    EXPECT_EQ(panel->multiplierText->text(), "x0");
    EXPECT_EQ(panel->Flights(), 1);
    EXPECT_EQ(SoundsPlayed("rererurovizizadi_multiplier_up"), 1u);
    panel->OnSpinsCountChanged(3);
    frames.Advance(1);
    EXPECT_EQ(panel->spinsText->text(), "3");

    bool done = false;
    auto run = [](RereruroVizizadiBonusGameTransition& t, bool& finished) -> platform::Routine {
        co_await t.StartTransitionToBonusGame();
        finished = true;
    };
    scene->StartRoutine(run(*transition, done));
    ASSERT_TRUE(frames.TickUntilWithin([&] { return done; }, 5, 1.0 / 30));
    EXPECT_FLOAT_EQ(transition->bonusGameWheel->anchoredPosition().x, wheelAt);
    EXPECT_FLOAT_EQ(transition->gameBackground->anchoredPosition().x, -transition->CanvasPixelWidth());
    EXPECT_TRUE(screen.activeSelf());
}
