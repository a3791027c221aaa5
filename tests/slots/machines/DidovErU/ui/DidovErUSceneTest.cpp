// DidovErU's scene played against the loopback game server: a paid spin to the merged balance; a wheel
// bonus of three spins, one pressed by itself after 20 s and the others by "SpinWheel", its counters
// 3, 2, 2, 1, 1, 0, 0 and its bet multiples paid into the merged balance; and the wheel view itself:
// segments at 22.5 degrees apart, turns that land on a segment's centre either way round, a press
// during a turn that starts nothing, and ticks as the segment edges pass, pitched by speed.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "../../common/MachineSceneFixture.h"
#include "platform/toolkit/EventSystem.h"
#include "slots/machines/DidovErU/DidovErUConfiguration.h"
#include "slots/machines/DidovErU/DidovErURoundResult.h"
#include "slots/machines/DidovErU/ui/DidovErUScene.h"

using namespace game;
using machinescenes::MachineSceneTest;

namespace {

DidovErUSlotUI* UiOf(const platform::Ref<SlotMachineScene>& scene) { return dynamic_cast<DidovErUSlotUI*>(scene->SlotUI.get()); }

// The angle in 0 to 360.
float Normalised(float degrees) {
    const float r = std::fmod(degrees, 360.0f);
    return r < 0 ? r + 360 : r;
}

}  // namespace

TEST_F(MachineSceneTest, DidovErUPlaysAPaidSpinFromTheBoardToTheMergedBalance) {
    Load(RegisterDidovErUScene, kDidovErUSceneName);
    ASSERT_TRUE(scene);
    auto* ui = UiOf(scene);
    ASSERT_NE(ui, nullptr);
    ASSERT_TRUE(ui->bonusGameUI);
    EXPECT_FALSE(ui->bonusGameUI->gameObject().activeSelf()) << "the bonus screen waits hidden";
    const std::int64_t bet = scene->Controller().Bet;
    TapSpinButton();
    EXPECT_EQ(Coins(), machinescenes::StartCoins - bet);
    ASSERT_TRUE(TickUntilCompleted()) << "the spin never completed";
    EXPECT_EQ(Coins(), machinescenes::ServerCoins);
    ExpectDisplayedSymbolsShow(full.RoundResult.back()->FirstDraw, 5);
}

// Would catch counters published out of step with the turns, a screen that waits for ever without a
// press, and a bonus that never gives the machine back.
TEST_F(MachineSceneTest, DidovErUPlaysAThreeSpinWheelBonusCountingDownWithOnePressOfItsOwn) {
    // Three bonus symbols on the first reel, cherries elsewhere, and no respin segment to draw.
    Rig(kDidovErUConfigFile, [](nlohmann::json& file) {
        ClearWeights(file, "base");
        SetWeights(file, "base", "BONUS", {1, 0, 0, 0, 0});
        SetWeights(file, "base", "CHERRY", {0, 1, 1, 1, 1});
        for (auto& segment : file["machine"]["bonusGame"]["wheelSegments"])
            for (auto& component : segment["rewardComponents"])
                if (component["rewardType"] == "RESPIN") segment["weight"] = 0;
    });
    Load(RegisterDidovErUScene, kDidovErUSceneName);
    ASSERT_TRUE(scene);
    auto* ui = UiOf(scene);
    ASSERT_NE(ui, nullptr);
    std::vector<std::int64_t> spinsShown, multipliers;
    ui->bonusGameUI->OnSpinsCountChangedObservable().Subscribe([&](std::int64_t n) { spinsShown.push_back(n); });
    ui->bonusGameUI->OnMultiplierChangedObservable().Subscribe([&](std::int64_t m) { multipliers.push_back(m); });
    TapSpinButton();
    // The first press: left to the screen, 20 s after the wheel came in.
    ASSERT_TRUE(frames.TickUntilWithin([&] { return spinsShown.size() >= 2; }, 40, 1.0 / 20));
    const auto& round = dynamic_cast<const DidovErURoundResult&>(*full.RoundResult.at(0));
    ASSERT_NE(round.BonusGameResult(), nullptr);
    ASSERT_EQ(round.BonusGameResult()->WheelSpins().size(), 3u);
    EXPECT_TRUE(ui->bonusGameUI->gameObject().activeSelf());
    for (int press = 0; press < 2; ++press) {
        ASSERT_TRUE(frames.TickUntilWithin(
            [&] {
                auto group = ui->bonusGameUI->spinButton->GetComponent<platform::CanvasGroup>();
                return group && group->interactable();
            },
            30, 1.0 / 20));
        platform::EventSystem::current().Tap(
            ui->bonusGameUI->spinButton->GetComponent<platform::RectTransform>()->WorldRect().center());
        frames.Tick();
        EXPECT_TRUE(ui->bonusGameUI->SpinButtonClicked());
    }
    ASSERT_TRUE(frames.TickUntilWithin([&] { return completed > 0; }, 60, 1.0 / 20));
    EXPECT_EQ(spinsShown, (std::vector<std::int64_t>{3, 2, 2, 1, 1, 0, 0}));
    std::int64_t sum = 0;
    std::vector<std::int64_t> expected{0};
    for (const auto& spin : round.BonusGameResult()->WheelSpins()) expected.push_back(sum += spin.SegmentData->WonBetMultiplier());
    EXPECT_EQ(multipliers, expected);
    EXPECT_EQ(round.WonCoins(), CheckedMul(round.WheelMultiplierResult(), round.Bet()));
    EXPECT_FALSE(ui->bonusGameUI->gameObject().activeSelf()) << "the machine is back";
    EXPECT_EQ(ui->BonusGamesShown(), 1);
    EXPECT_EQ(Coins(), machinescenes::ServerCoins);
}

// Would catch segments laid out at the wrong angles, a turn that stops off the segment's centre or
// turns the wrong way, ticks not tied to the edges, and pitch not following speed.
TEST_F(MachineSceneTest, DidovErUWheelLandsOnTheSegmentCentreEitherWayAndTicksAtEveryEdge) {
    Load(RegisterDidovErUScene, kDidovErUSceneName);
    ASSERT_TRUE(scene);
    auto* ui = UiOf(scene);
    ASSERT_NE(ui, nullptr);
    ui->bonusGameUI->gameObject().SetActive(true);
    frames.Tick();
    auto wheel = ui->bonusGameUI->wheel;
    ASSERT_EQ(wheel->Segments().size(), 16u);
    for (std::size_t i = 0; i < 16; ++i)
        EXPECT_FLOAT_EQ(wheel->Segments()[i]->GetComponent<platform::RectTransform>()->localRotationZ(),
                        22.5f * static_cast<float>(i));
    EXPECT_EQ(wheel->Segments()[1]->rewardComponentUis[0].multiplierText->text(), "x5");
    EXPECT_FALSE(wheel->Segments()[8]->rewardComponentUis[0].root->activeSelf()) << "the scam segment has no reward";
    EXPECT_EQ(wheel->Segments()[11]->rewardComponentUis[0].multiplierText->text(), "+ 1");
    EXPECT_FLOAT_EQ(std::fmod(Normalised(wheel->Body()->rotation()) - 11.25f, 22.5f), 0.0f) << "a centre under the pointer";

    const std::size_t ticksBefore = SoundsPlayed("didoveru_wheel_tick");
    float start = wheel->Body()->rotation();
    EXPECT_FLOAT_EQ(wheel->RotateToIndex(5), 11.0f);
    frames.Advance(12, 1.0 / 30);
    const float end = wheel->Body()->rotation();
    EXPECT_NEAR(Normalised(-end), 5 * 22.5f + 11.25f, 0.01f);
    EXPECT_LT(end, std::fmod(start, 360.0f) + 360 - 720) << "the normal way round is the negative one";
    // One tick per edge passed: the turn ran from the normalised start to its end.
    const float travelled = std::fmod(start, 360.0f) + 360 - end;
    const auto ticks = SoundsPlayed("didoveru_wheel_tick") - ticksBefore;
    EXPECT_NEAR(static_cast<double>(ticks), travelled / 22.5, 1.0);
    const auto& shots = frames.engine().Service<platform::Audio>().oneShots();
    float first = 0, last = 0;
    for (const auto& shot : shots)
        if (shot.clip == "didoveru_wheel_tick") {
            if (first == 0) first = shot.pitch;
            last = shot.pitch;
        }
    EXPECT_GT(first, last) << "fast ticks are higher";
    EXPECT_GE(last, wheel->pitchRange.x);
    EXPECT_LE(first, wheel->pitchRange.y);
    EXPECT_FLOAT_EQ(wheel->PitchAt(-1e6f), wheel->pitchRange.y);
    EXPECT_FLOAT_EQ(wheel->PitchAt(0), wheel->pitchRange.x);

    wheel->reverseAnimationDirection = true;
    start = wheel->Body()->rotation();
    wheel->RotateToIndex(5);
    frames.Advance(12, 1.0 / 30);
    const float reversed = wheel->Body()->rotation();
    EXPECT_NEAR(Normalised(-reversed), 5 * 22.5f + 11.25f, 0.01f) << "the same segment";
    EXPECT_GT(reversed, std::fmod(start, 360.0f) - 360 + 720) << "turned the positive way";
}

// A press while the wheel turns must not start the next spin: the flag is cleared at the next wait.
TEST_F(MachineSceneTest, DidovErUPressDuringATurnStartsNothing) {
    Load(RegisterDidovErUScene, kDidovErUSceneName);
    ASSERT_TRUE(scene);
    auto bonus = UiOf(scene)->bonusGameUI;
    bonus->gameObject().SetActive(true);
    frames.Tick();
    DidovErUBonusGameResult game;
    const auto& segments = dynamic_cast<const DidovErUConfiguration&>(scene->Controller().Config()).BonusGame().WheelSegments();
    game.Add(1, 2, segments[2]);
    game.Add(0, 4, segments[4]);
    std::vector<std::int64_t> shown;
    bonus->OnSpinsCountChangedObservable().Subscribe([&](std::int64_t n) { shown.push_back(n); });
    bool ended = false;
    bonus->transitionController = {};  // the screen alone
    auto runner = [](DidovErUBonusGameUI& ui, DidovErUBonusGameResult result, bool& done) -> platform::Routine {
        co_await ui.ShowBonusGameResult(std::move(result));
        done = true;
    };
    bonus->StartRoutine(runner(*bonus, game, ended));
    frames.Tick(2);
    bonus->OnSpinButtonClicked();
    frames.Advance(2, 1.0 / 30);  // turning
    ASSERT_EQ(shown, (std::vector<std::int64_t>{2, 1}));
    bonus->OnSpinButtonClicked();  // during the turn
    frames.Advance(15, 1.0 / 30);
    EXPECT_EQ(shown.size(), 3u) << "the second spin waits for its own press";
    EXPECT_FALSE(bonus->SpinButtonClicked());
    frames.TickUntilWithin([&] { return ended; }, 40, 1.0 / 30);
    EXPECT_TRUE(ended) << "the second spin pressed itself";
    EXPECT_EQ(shown, (std::vector<std::int64_t>{2, 1, 1, 0, 0}));
}
