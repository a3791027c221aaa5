// Dizad's scene played against the loopback game server: a paid spin to the merged balance, a chain
// of free spins without retriggers that never shows the multiplier badge and hands the reels the
// free-spin draw and back, and the badge itself: it comes up without being waited for, ignores the
// value it shows, swipes to a new one and, when hidden during a win's punch, waits for the punch
// before fading out over 0.5 s.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../common/MachineSceneFixture.h"
#include "slots/machines/Dizad/DizadSlotController.h"
#include "slots/machines/Dizad/ui/DizadScene.h"
#include "slots/machines/Dizad/ui/DizadSlotUI.h"
#include "slots/presentation/reels/BaseReel.h"

using namespace game;
using machinescenes::MachineSceneTest;

namespace {

platform::Routine Track(platform::Routine routine, bool& done) {
    co_await std::move(routine);
    done = true;
}

}  // namespace

TEST_F(MachineSceneTest, DizadPlaysAPaidSpinFromTheBoardToTheMergedBalance) {
    Load(RegisterDizadScene, kDizadSceneName);
    ASSERT_TRUE(scene);
    ASSERT_NE(dynamic_cast<DizadSlotUI*>(scene->SlotUI.get()), nullptr);
    const std::int64_t bet = scene->Controller().Bet;
    TapSpinButton();
    EXPECT_EQ(Coins(), machinescenes::StartCoins - bet);
    ASSERT_TRUE(TickUntilCompleted()) << "the spin never completed";
    EXPECT_EQ(Coins(), machinescenes::ServerCoins);
    ExpectDisplayedSymbolsShow(full.RoundResult.back()->FirstDraw, 5);
}

// Three scatters in the paid round (8 free spins); the free-spin table has no scatter, so the chain
// never retriggers and its multiplier stays 1.
TEST_F(MachineSceneTest, DizadShowsNoBadgeThroughAChainWithoutRetriggers) {
    Rig(kDizadConfigFile, [](nlohmann::json& file) {
        ClearWeights(file, "base");
        SetWeights(file, "base", "SCATTER", {1000, 1000, 1000, 0, 0});
        SetWeights(file, "base", "BELL", {1, 1, 1, 1, 1});
        SetWeights(file, "freeSpins", "SCATTER", {0, 0, 0, 0, 0});
    });
    Load(RegisterDizadScene, kDizadSceneName);
    ASSERT_TRUE(scene);
    auto* ui = dynamic_cast<DizadSlotUI*>(scene->SlotUI.get());
    ASSERT_NE(ui, nullptr);
    const auto& assets = scene->Assets();
    bool badgeSeen = false;
    std::vector<KVSlotSymbolsProvider*> providers;
    ui->UiEvents().OnEverySpinStarted.Subscribe([&](platform::Unit) { providers.push_back(ui->Reels().front()->SymbolsProvider); });
    TapSpinButton();
    ASSERT_TRUE(frames.TickUntil(
        [&] {
            badgeSeen = badgeSeen || ui->freeSpinsMultiplier->IsActive();
            return completed > 0;
        },
        std::chrono::seconds(60), 1.0 / 20));
    ASSERT_EQ(full.RoundResult.size(), 9u);
    for (const auto& round : full.RoundResult) EXPECT_EQ(dynamic_cast<const DizadRoundResult&>(*round).RoundMultiplier, 1);
    EXPECT_FALSE(badgeSeen);
    ASSERT_EQ(providers.size(), 9u);
    EXPECT_EQ(providers.front(), assets.baseProvider.get());
    for (std::size_t i = 1; i < providers.size(); ++i) EXPECT_EQ(providers[i], assets.freeSpinsProvider.get()) << i;
    EXPECT_EQ(ui->Reels().front()->SymbolsProvider, assets.baseProvider.get());
    EXPECT_EQ(Coins(), machinescenes::ServerCoins);
}

// Would catch a badge entry the round waits for, a repeated value swiped again, a swipe not waited
// for, and a hide that cuts a win's punch short.
TEST_F(MachineSceneTest, DizadBadgeSwipesToNewValuesAndHidesOnlyAfterThePunch) {
    Load(RegisterDizadScene, kDizadSceneName);
    ASSERT_TRUE(scene);
    auto badge = dynamic_cast<DizadSlotUI*>(scene->SlotUI.get())->freeSpinsMultiplier;
    ASSERT_TRUE(badge);
    auto runner = platform::GameObject::Create("runner")->AddComponent<platform::Component>();
    constexpr double dt = 1.0 / 100;
    const auto secondsUntil = [&](const bool& done) {
        double seconds = 0;
        while (!done && seconds < 10) {
            frames.Tick(1, dt);
            seconds += dt;
        }
        return seconds;
    };

    bool shown = false;
    runner->StartRoutine(Track(badge->Show(2), shown));
    EXPECT_LE(secondsUntil(shown), 2 * dt) << "the entry is not waited for";
    EXPECT_TRUE(badge->IsActive());
    EXPECT_EQ(badge->multiplierImage->sprite(), "Slots/Dizad/multiplier_x2");
    frames.Tick(40, dt);
    EXPECT_NEAR(badge->canvasGroup->alpha(), 1.0f, 1e-3);

    bool again = false;
    runner->StartRoutine(Track(badge->Show(2), again));
    EXPECT_LE(secondsUntil(again), 2 * dt);

    bool swiped = false;
    runner->StartRoutine(Track(badge->Show(3), swiped));
    const auto& update = *badge->multiplierUpdateAnimation;
    const double swipe = update.animationDuration + 2 * update.scaleDuration + update.shakeDuration;
    EXPECT_NEAR(secondsUntil(swiped), swipe, 0.05);
    EXPECT_EQ(badge->CurrentMultiplierValue(), 3);
    EXPECT_EQ(badge->multiplierImage->sprite(), "Slots/Dizad/multiplier_x3");

    badge->OnLineHitAnimation();
    ASSERT_TRUE(badge->LastHitTween().IsActive());
    const double punch = badge->lineHitAnimation->shakeDuration;
    bool hidden = false;
    runner->StartRoutine(Track(badge->Hide(), hidden));
    double fadingFrom = -1, seconds = 0;
    while (!hidden && seconds < 10) {
        frames.Tick(1, dt);
        seconds += dt;
        if (fadingFrom < 0 && badge->canvasGroup->alpha() < 0.999f) fadingFrom = seconds;
    }
    EXPECT_NEAR(fadingFrom, punch, 0.05) << "the fade must wait for the punch";
    EXPECT_NEAR(seconds, punch + DizadFreeSpinsMultiplier::HideDuration, 0.06);
    EXPECT_FALSE(badge->IsActive());
    EXPECT_FALSE(badge->CurrentMultiplierValue().has_value());

    // Hidden, another hide is nothing.
    bool idle = false;
    runner->StartRoutine(Track(badge->Hide(), idle));
    EXPECT_LE(secondsUntil(idle), 2 * dt);
}
