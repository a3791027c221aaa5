// ZazidoDuRuvav's scene against the loopback game server: the jackpot label follows the bet, paid
// spins fall in and cascade to the server's balance; free spins whose wild count never rises show no
// dragon, a rise plays the whole dragon scene before the pass goes on, and each wild jackpot's overlay
// is gone before the next round starts.
#include <gtest/gtest.h>

#include "../../common/MachineSceneFixture.h"
#include "slots/machines/ZazidoDuRuvav/KOKSlotController.h"
#include "slots/machines/ZazidoDuRuvav/ui/KOKSlotUI.h"
#include "slots/machines/ZazidoDuRuvav/ui/KOKSlotWildSymbolView.h"
#include "slots/machines/ZazidoDuRuvav/ui/ZazidoDuRuvavScene.h"
#include "slots/presentation/presenters/KVSlotLineHitAnimator.h"
#include "slots/presentation/reels/BaseReel.h"

using namespace game;
using machinescenes::MachineSceneTest;

namespace {

class ZazidoDuRuvavPlay : public MachineSceneTest {
protected:
    KOKSlotController& Controller() const { return dynamic_cast<KOKSlotController&>(scene->Controller()); }
    KOKDragonAnimation& Dragon() const { return *dynamic_cast<KOKSlotUI&>(*scene->SlotUI).dragonAnimation; }
    static void WinFreeSpins(nlohmann::json& file) { SetWeights(file, "base", "SCATTER", {1000, 1000, 1000, 0, 0}); }
    bool AnyReelInMotion() const {
        for (const auto& reel : scene->SlotUI->Reels())
            if (reel && reel->IsInMotion()) return true;
        return false;
    }
    std::size_t JackpotOverlays() {
        std::size_t overlays = 0;
        for (const auto& effect : frames.engine().FindObjectsOfType<KvSlotEffect>())
            overlays += effect->gameObject().name() == "WildJackpot";
        return overlays;
    }
};

}  // namespace

// Faults caught: a label that does not follow the starting bet or a bet change; a paid spin that
// never completes or ends on another balance than the server's.
TEST_F(ZazidoDuRuvavPlay, TheJackpotLabelFollowsTheBetAndPaidSpinsCascadeToTheMergedBalance) {
    Load(RegisterZazidoDuRuvavScene, kZazidoDuRuvavSceneName);
    ASSERT_TRUE(scene);
    auto& controller = Controller();
    ASSERT_TRUE(controller.jackpotValueText);
    const std::int64_t multiplier = controller.MachineConfig().WildJackpotMultiplier();
    frames.Advance(2.0);
    EXPECT_EQ(controller.jackpotValueText->CurrentValue(), multiplier * controller.Bet);
    const std::int64_t first = controller.Bet;
    controller.SetBet(1);
    ASSERT_NE(controller.Bet, first);
    frames.Advance(2.0);
    EXPECT_EQ(controller.jackpotValueText->CurrentValue(), multiplier * controller.Bet);

    for (int spin = 0; spin < 3; ++spin) {
        completed = 0;
        TapSpinButton();
        ASSERT_TRUE(TickUntilCompleted(1.0 / 10)) << "spin " << spin;
        EXPECT_EQ(Coins(), machinescenes::ServerCoins);
    }
}

// The free-spin table has neither wilds nor scatters. Fault caught: a dragon scene without a rise.
TEST_F(ZazidoDuRuvavPlay, FreeSpinsWithoutARiseShowNoDragon) {
    Rig(kZazidoDuRuvavConfigFile, [](nlohmann::json& file) {
        WinFreeSpins(file);
        SetWeights(file, "freeSpins", "WILD", {0, 0, 0, 0, 0});
        SetWeights(file, "freeSpins", "SCATTER", {0, 0, 0, 0, 0});
    });
    Load(RegisterZazidoDuRuvavScene, kZazidoDuRuvavSceneName);
    ASSERT_TRUE(scene);
    TapSpinButton();
    ASSERT_TRUE(TickUntilCompleted(1.0 / 10));
    ASSERT_EQ(full.RoundResult.size(), 9u);
    EXPECT_EQ(Dragon().TimesShown(), 0);
    EXPECT_EQ(Coins(), machinescenes::ServerCoins);
}

// Wilds fill the free spins, so the count rises. Faults caught: a dragon scene cut short (the pass
// going on before 0.5 + 4.5 + 0.15 s); the wilds not lit by it.
TEST_F(ZazidoDuRuvavPlay, TheDragonSceneTakesItsWholeTimeAndLightsTheWilds) {
    Rig(kZazidoDuRuvavConfigFile, [](nlohmann::json& file) {
        WinFreeSpins(file);
        SetWeights(file, "freeSpins", "WILD", {6, 6, 6, 6, 6});
        SetWeights(file, "freeSpins", "SCATTER", {0, 0, 0, 0, 0});
    });
    Load(RegisterZazidoDuRuvavScene, kZazidoDuRuvavSceneName);
    ASSERT_TRUE(scene);
    auto& ui = *scene->SlotUI;
    int shown = 0;
    double dragonAt = -1;
    double litAt = -1;
    double nextStepAt = -1;
    std::vector<double> dragonLengths;
    std::vector<platform::Ref<KOKSlotWildSymbolView>> unlit;
    int litScenes = 0;
    const auto stepped = [&] {
        if (dragonAt >= 0 && nextStepAt < 0) nextStepAt = frames.engine().time().time;
    };
    ui.UiEvents().OnEverySpinStarted.Subscribe([&](platform::Unit) { stepped(); });
    ui.commonSlotUIConfiguration->lineHitAnimator->OnLineHitObservable().Subscribe([&](const HitInfo&) { stepped(); });
    TapSpinButton();
    ASSERT_TRUE(frames.TickUntil(
        [&] {
            const double now = frames.engine().time().time;
            if (Dragon().TimesShown() > shown) {
                shown = Dragon().TimesShown();
                dragonAt = now;
                litAt = nextStepAt = -1;
                unlit.clear();
                for (const auto& reel : ui.DisplayedSymbols)
                    for (const auto& view : reel)
                        if (auto* wild = dynamic_cast<KOKSlotWildSymbolView*>(view.get()); wild && !wild->IsLit())
                            unlit.push_back(wild->RefAs<KOKSlotWildSymbolView>());
            }
            if (dragonAt >= 0 && litAt < 0)
                for (const auto& wild : unlit)
                    if (wild && wild->IsLit()) litAt = now;
            if (AnyReelInMotion() || completed > 0) stepped();
            if (dragonAt >= 0 && nextStepAt >= 0) {
                if (!unlit.empty()) {
                    EXPECT_GE(litAt - dragonAt, KOKSlotUI::DragonFireWait + KOKSlotUI::DragonSoundWait - 1e-6);
                    ++litScenes;
                }
                dragonLengths.push_back(nextStepAt - dragonAt);
                dragonAt = -1;
            }
            return completed > 0;
        },
        std::chrono::seconds(120), 1.0 / 20));
    ASSERT_FALSE(dragonLengths.empty()) << "no dragon scene played";
    EXPECT_GT(litScenes, 0) << "no dragon scene lit a wild";
    for (const double length : dragonLengths)
        EXPECT_GE(length, KOKSlotUI::DragonFireWait + KOKSlotUI::DragonSoundWait + KOKSlotUI::LightUpWait - 1e-6);
    EXPECT_EQ(Coins(), machinescenes::ServerCoins);
}

// Three reels of three rows; every free-spin cell draws the wild, so each free spin rises from 0 to
// exactly 9 wilds and wins the jackpot. Faults caught: no overlay for a jackpot round; the next round
// (or the spin's end) starting while the overlay is still shown.
TEST_F(ZazidoDuRuvavPlay, EachJackpotOverlayEndsBeforeTheNextRound) {
    Rig(kZazidoDuRuvavConfigFile, [](nlohmann::json& file) {
        file["reelsSizes"] = {3, 3, 3};
        file["lines"] = nlohmann::json::parse("[[0, 0, 0], [1, 1, 1], [2, 2, 2]]");
        for (auto& table : file["symbolsProviders"])
            for (auto& entry : table["symbolDrawWeights"]) entry["weightPerReel"] = {0, 0, 0};
        SetWeights(file, "base", "COIN", {1, 0, 0});
        SetWeights(file, "base", "JADE", {0, 1, 0});
        SetWeights(file, "base", "FAN", {0, 0, 1});
        SetWeights(file, "base", "SCATTER", {1000, 1000, 1000});
        SetWeights(file, "freeSpins", "WILD", {1, 1, 1});
    });
    Load(RegisterZazidoDuRuvavScene, kZazidoDuRuvavSceneName);
    ASSERT_TRUE(scene);
    std::size_t overlaysAtRoundStarts = 0;
    scene->SlotUI->UiEvents().OnEverySpinStarted.Subscribe([&](platform::Unit) { overlaysAtRoundStarts += JackpotOverlays(); });
    scene->SlotUI->UiEvents().OnSpinCompleted.Subscribe([&](const auto&) { overlaysAtRoundStarts += JackpotOverlays(); });
    std::size_t appearances = 0;
    bool shown = false;
    TapSpinButton();
    ASSERT_TRUE(frames.TickUntil(
        [&] {
            const bool now = JackpotOverlays() > 0;
            appearances += now && !shown;
            shown = now;
            return completed > 0;
        },
        std::chrono::seconds(120), 1.0 / 20));
    ASSERT_EQ(full.RoundResult.size(), 9u);
    std::size_t jackpots = 0;
    for (const auto& round : full.RoundResult) jackpots += dynamic_cast<const KOKSlotRoundResult&>(*round).WildJackpot;
    EXPECT_EQ(jackpots, 8u);
    EXPECT_EQ(appearances, jackpots);
    EXPECT_EQ(overlaysAtRoundStarts, 0u);
    EXPECT_GE(full.WonCoins, static_cast<std::int64_t>(jackpots) * Controller().MachineConfig().WildJackpotMultiplier() * full.Bet);
    EXPECT_EQ(Coins(), machinescenes::ServerCoins);
}
