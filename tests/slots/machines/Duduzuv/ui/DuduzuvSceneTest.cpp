// Duduzuv's scene played against the loopback game server: a paid spin to the merged balance with the
// badge down; a bonus round whose animation shows the drawn multiplier's picture only from 5.3 s on,
// after which the badge comes up with it and goes down after the chain; and the badge's fade, which
// waits for a running line-hit punch and then lasts 0.5 s.
#include <gtest/gtest.h>

#include <string>

#include "../../common/MachineSceneFixture.h"
#include "slots/machines/Duduzuv/PiratesRoundResult.h"
#include "slots/machines/Duduzuv/ui/DuduzuvScene.h"
#include "slots/machines/Duduzuv/ui/PiratesSlotUI.h"

using namespace game;
using machinescenes::MachineSceneTest;

namespace {

PiratesSlotUI* UiOf(const platform::Ref<SlotMachineScene>& scene) { return dynamic_cast<PiratesSlotUI*>(scene->SlotUI.get()); }

}  // namespace

TEST_F(MachineSceneTest, DuduzuvPlaysAPaidSpinFromTheBoardToTheMergedBalance) {
    Load(RegisterDuduzuvScene, kDuduzuvSceneName);
    ASSERT_TRUE(scene);
    auto* ui = UiOf(scene);
    ASSERT_NE(ui, nullptr);
    EXPECT_FALSE(ui->freeSpinsMultiplierEffect->IsShown());
    TapSpinButton();
    ASSERT_TRUE(TickUntilCompleted()) << "the spin never completed";
    EXPECT_EQ(Coins(), machinescenes::ServerCoins);
}

// Would catch the picture revealed before 5.3 s, the badge up before the first animation ends or with
// another value, and a badge left up after the chain.
TEST_F(MachineSceneTest, DuduzuvRevealsTheDrawnMultiplierLateAndKeepsTheBadgeUpThroughTheFreeSpins) {
    Rig(kDuduzuvConfigFile, [](nlohmann::json& file) {
        ClearWeights(file, "base");
        // Three scatters on the first reel (one round in eight) give two spins: chains stay short.
        SetWeights(file, "base", "SCATTER", {1, 0, 0, 0, 0});
        SetWeights(file, "base", "CHERRY", {1, 1, 1, 1, 1});
        for (auto& symbol : file["symbols"])
            if (symbol["symbolName"] == "SCATTER") symbol["payouts"] = "0,0,2";
        for (auto& entry : file["machine"]["multipliers"]) entry["weight"] = entry["multiplierValue"] == 3 ? 1 : 0;
    });
    Load(RegisterDuduzuvScene, kDuduzuvSceneName);
    ASSERT_TRUE(scene);
    auto* ui = UiOf(scene);
    ASSERT_NE(ui, nullptr);
    const std::string x3 = "Slots/Duduzuv/multiplier_x3";
    bool opened = false;
    for (int spin = 0; spin < 60 && !opened; ++spin) {
        completed = 0;
        double shownFor = 0;
        bool revealedEarly = false, revealed = false, badgeDuringAnimation = false, badgeAfter = false;
        TapSpinButton();
        ASSERT_TRUE(frames.TickUntilWithin(
            [&] {
                if (ui->bonusGame->gameObject().activeSelf()) {
                    shownFor += 1.0 / 20;
                    const bool showing = ui->bonusGame->multiplierValueImage->sprite() == x3;
                    if (showing && shownFor < PiratesBonusGameUi::RevealDelay - 0.1) revealedEarly = true;
                    revealed = revealed || showing;
                    // A retrigger's animation plays over the badge already up; the first has none.
                    badgeDuringAnimation = badgeDuringAnimation || (!badgeAfter && ui->freeSpinsMultiplierEffect->IsShown());
                } else if (shownFor > 0 && ui->freeSpinsMultiplierEffect->IsShown()) {
                    badgeAfter = badgeAfter || ui->freeSpinsMultiplierEffect->multiplierImage->sprite() == x3;
                }
                return completed > 0;
            },
            600, 1.0 / 20));
        opened = !full.RoundResult.empty() && full.RoundResult[0]->HasBonusGameResult();
        if (!opened) continue;
        EXPECT_FALSE(revealedEarly);
        EXPECT_TRUE(revealed);
        EXPECT_FALSE(badgeDuringAnimation);
        EXPECT_TRUE(badgeAfter);
        EXPECT_GE(shownFor, ui->bonusGame->AnimationLength() - 0.1);
        ASSERT_GE(full.RoundResult.size(), 2u);
        EXPECT_EQ(dynamic_cast<const PiratesRoundResult&>(*full.RoundResult[1]).CoinsRewardMultiplier, 3);
    }
    ASSERT_TRUE(opened) << "no paid round opened the bonus game";
    frames.Advance(1);
    EXPECT_FALSE(ui->freeSpinsMultiplierEffect->IsShown()) << "down after the last free spin";
    EXPECT_EQ(Coins(), machinescenes::ServerCoins);
}

// Would catch the fade starting over a running punch, or lasting other than 0.5 s.
TEST_F(MachineSceneTest, DuduzuvBadgeFadesOutOnlyAfterTheLastHitsPunch) {
    auto object = platform::GameObject::Create("Badge");
    auto rect = object->AddComponent<platform::RectTransform>();
    auto badge = object->AddComponent<PiratesFreeSpinsMultiplierEffect>();
    badge->canvasGroup = object->AddComponent<platform::CanvasGroup>();
    badge->lineHitAnimation = object->AddComponent<KvSlotRewardMultiplierLineHitAnimation>();
    badge->lineHitAnimation->animationObject = rect;
    object->SetActive(false);
    badge->Show(5);
    ASSERT_TRUE(badge->IsShown());
    EXPECT_FLOAT_EQ(badge->canvasGroup->alpha(), 1.0f);
    badge->ShowHitAnimation();
    ASSERT_TRUE(badge->LastHitTween().IsActive());
    auto runner = platform::GameObject::Create("Runner")->AddComponent<platform::RectTransform>();
    runner->StartRoutine(badge->Hide());
    frames.Advance(0.4, 0.02);
    EXPECT_FLOAT_EQ(badge->canvasGroup->alpha(), 1.0f) << "faded during the punch";
    frames.Advance(0.1, 0.02);  // the punch's 0.45 s are over
    frames.Advance(0.3, 0.02);
    EXPECT_TRUE(badge->IsShown());
    EXPECT_GT(badge->canvasGroup->alpha(), 0.0f);
    EXPECT_LT(badge->canvasGroup->alpha(), 1.0f);
    frames.Advance(0.3, 0.02);
    EXPECT_FALSE(badge->IsShown());
}
