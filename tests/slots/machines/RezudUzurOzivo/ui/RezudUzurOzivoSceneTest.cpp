// RezudUzurOzivo's scene played against the loopback game server: a paid spin from the board's spin
// button to the merged balance with the jackpot texts counting to the bet's values, and a rigged major
// jackpot whose chain pulses in the effects container before the major effect fades in over 0.5 s,
// stays for its clip and fades out over 0.5 s.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "../../common/MachineSceneFixture.h"
#include "slots/machines/RezudUzurOzivo/RezudUzurOzivoSlotController.h"
#include "slots/machines/RezudUzurOzivo/ui/RezudUzurOzivoScene.h"
#include "slots/machines/RezudUzurOzivo/ui/RezudUzurOzivoSlotUI.h"
#include "platform/services/NumberFormat.h"

using namespace game;
using machinescenes::MachineSceneTest;

TEST_F(MachineSceneTest, RezudUzurOzivoPlaysAPaidSpinWithItsJackpotTextsAtTheBetsValues) {
    Load(RegisterRezudUzurOzivoScene, kRezudUzurOzivoSceneName);
    ASSERT_TRUE(scene);
    auto* controller = dynamic_cast<RezudUzurOzivoSlotController*>(&scene->Controller());
    ASSERT_NE(controller, nullptr);
    const std::int64_t bet = controller->Bet;
    ASSERT_GT(bet, 0);
    frames.Advance(1.0);  // the texts count to the starting bet's values
    ASSERT_TRUE(controller->miniJackpotValueText && controller->majorJackpotValueText);
    EXPECT_EQ(controller->miniJackpotValueText->CurrentValue(), 2500 * (bet / 100));
    EXPECT_EQ(controller->majorJackpotValueText->CurrentValue(), 10000 * (bet / 100));
    EXPECT_EQ(controller->miniJackpotValueText->text->text(), platform::FormatNumber(static_cast<double>(2500 * (bet / 100)), "#,##0"));

    TapSpinButton();
    EXPECT_EQ(Coins(), machinescenes::StartCoins - bet);
    ASSERT_TRUE(TickUntilCompleted()) << "the spin never completed";
    EXPECT_EQ(Coins(), machinescenes::ServerCoins);
    ASSERT_EQ(full.RoundResult.size(), 1u);
    ExpectDisplayedSymbolsShow(full.RoundResult[0]->FirstDraw, 5);
}

// Only diamonds: the middle line's chain is the first (a major line), the other nine pay their lines.
TEST_F(MachineSceneTest, RezudUzurOzivoShowsAMajorJackpotAfterItsChainFadingAroundTheClip) {
    Rig(kRezudUzurOzivoConfigFile, [](nlohmann::json& file) {
        ClearWeights(file, "base");
        SetWeights(file, "base", "DIAMOND", {1, 1, 1, 1, 1});
    });
    Load(RegisterRezudUzurOzivoScene, kRezudUzurOzivoSceneName);
    ASSERT_TRUE(scene);
    auto* ui = dynamic_cast<RezudUzurOzivoSlotUI*>(scene->SlotUI.get());
    ASSERT_NE(ui, nullptr);
    ASSERT_TRUE(ui->majorJackpotEffect && ui->miniJackpotEffect);
    const auto& effect = ui->majorJackpotEffect;
    const double clip = effect->clip.length;
    ASSERT_GT(clip, 1.0);

    constexpr double dt = 1.0 / 50;
    double shownFor = 0, fullyLitFor = 0, fadingInFor = 0;
    bool chainLifted = false, effectBeforeChain = false;
    TapSpinButton();
    ASSERT_TRUE(frames.TickUntil(
        [&] {
            if (!full.RoundResult.empty() && !ui->DisplayedSymbols.empty()) {
                const auto& view = ui->DisplayedSymbols[0][1];
                const auto container = ui->EffectsContainer();
                const bool lifted = view && container && view->gameObject().parent().get() == &container->gameObject();
                chainLifted = chainLifted || lifted;
                if (lifted && effect->gameObject().activeSelf()) effectBeforeChain = true;
            }
            if (effect->gameObject().activeSelf()) {
                shownFor += dt;
                const float alpha = effect->canvasGroup->alpha();
                if (alpha > 0.999f) fullyLitFor += dt;
                if (alpha < 0.999f && fullyLitFor == 0) fadingInFor += dt;
            }
            return completed > 0;
        },
        std::chrono::seconds(60), dt));

    const auto& round = dynamic_cast<const RezudUzurOzivoRoundResult&>(*full.RoundResult.at(0));
    ASSERT_NE(round.JackpotLineHit(), nullptr);
    EXPECT_EQ(round.JackpotLineHit()->LineIndex, 0);
    EXPECT_TRUE(round.IsMajorJackpot);
    EXPECT_EQ(round.LineHitResults.size(), 9u);
    EXPECT_EQ(round.JackpotValue, 10000 * (round.Bet() / 100));
    EXPECT_TRUE(chainLifted) << "the jackpot chain never pulsed in the effects container";
    EXPECT_FALSE(effectBeforeChain) << "the effect showed while the chain still pulsed";
    // In over 0.5 s, lit until the clip ends, out over 0.5 s; then deactivated.
    EXPECT_NEAR(shownFor, clip + RezudUzurOzivoSlotJackpotEffect::FadeDuration, 0.1);
    EXPECT_NEAR(fadingInFor, RezudUzurOzivoSlotJackpotEffect::FadeDuration, 0.1);
    EXPECT_NEAR(fullyLitFor, clip - RezudUzurOzivoSlotJackpotEffect::FadeDuration, 0.1);
    EXPECT_FALSE(effect->gameObject().activeSelf());
    EXPECT_FALSE(ui->miniJackpotEffect->gameObject().activeSelf());
    EXPECT_EQ(SoundsPlayed("rezuduzurozivo_major_jackpot"), 1u);
    EXPECT_EQ(SoundsPlayed("rezuduzurozivo_mini_jackpot"), 0u);
    EXPECT_EQ(Coins(), machinescenes::ServerCoins);
}
