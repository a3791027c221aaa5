// RoviraveVovurera's scene played against the loopback game server: paid spins from the board's spin
// button to the merged balance until free spins (one bonus game each) have played; the transitions
// into and out of the bonus game, the sticky sounds of the bonus game's respins, and the multiplier
// pictures of hits.
#include <gtest/gtest.h>

#include <algorithm>

#include "../../common/MachineSceneFixture.h"
#include "slots/machines/RoviraveVovurera/RoviraveVovureraRoundResult.h"
#include "slots/machines/RoviraveVovurera/ui/RoviraveVovureraScene.h"
#include "slots/machines/RoviraveVovurera/ui/RoviraveVovureraSlotUI.h"

using namespace game;
using machinescenes::MachineSceneTest;

namespace {

constexpr const char* kSticky = "roviravevovurera_sticky";

// The cells a bonus game made sticky: those of its last respin's sticky grid.
std::size_t StickyCells(const RoviraveVovureraRoundResult::BonusGameRoundResult& game) {
    std::size_t cells = 0;
    for (const auto& reel : game.Respins.back().StickySymbols)
        for (const auto& cell : reel) cells += cell.IsEmpty() ? 0 : 1;
    return cells;
}

}  // namespace

// The paid draw is rich in free-spins symbols, so free spins come in most spins.
TEST_F(MachineSceneTest, RoviraveVovureraPlaysBonusGamesToTheMergedBalance) {
    Rig(kRoviraveVovureraConfigFile, [](nlohmann::json& file) { SetWeights(file, "base", "SCATTER", {12, 12, 12, 12, 12}); });
    Load(RegisterRoviraveVovureraScene, kRoviraveVovureraSceneName);
    ASSERT_TRUE(scene);
    auto* ui = dynamic_cast<RoviraveVovureraSlotUI*>(scene->SlotUI.get());
    ASSERT_NE(ui, nullptr);
    ASSERT_EQ(ui->StickyReels().size(), 5u);

    bool bonusGamesPlayed = false;
    std::size_t stickyExpected = 0;
    for (int spin = 0; spin < 20 && !bonusGamesPlayed; ++spin) {
        completed = 0;
        const std::int64_t before = Coins();
        const int transitions = ui->TransitionsPlayed();
        TapSpinButton();
        EXPECT_EQ(Coins(), before - scene->Controller().Bet);
        ASSERT_TRUE(TickUntilCompleted(1.0 / 20)) << "spin " << spin << " never completed";
        EXPECT_EQ(Coins(), machinescenes::ServerCoins);
        const bool freeSpins = full.RoundResult.size() > 1;
        // Catches a transition missing after the winning paid round or the last free spin.
        EXPECT_EQ(ui->TransitionsPlayed() - transitions, freeSpins ? 2 : 0) << "spin " << spin;
        // Catches the sticky sound played for cells already sticky, or left out.
        for (const auto& round : full.RoundResult) {
            const auto& own = static_cast<const RoviraveVovureraRoundResult&>(*round);
            if (own.BonusGameRound()) stickyExpected += StickyCells(*own.BonusGameRound());
        }
        EXPECT_EQ(SoundsPlayed(kSticky), stickyExpected) << "spin " << spin;
        // Catches sticky copies left on the overlay after the bonus game.
        for (const auto& reel : ui->StickyReels()) EXPECT_TRUE(reel->StickySymbols().empty() ||
                                                                 std::all_of(reel->StickySymbols().begin(), reel->StickySymbols().end(),
                                                                             [](const auto& copy) { return !copy; }));
        bonusGamesPlayed = freeSpins;
    }
    EXPECT_TRUE(bonusGamesPlayed) << "no paid spin won free spins";
    EXPECT_GT(stickyExpected, 0u) << "no bonus game made a cell sticky";
}

// Catches a multiplier picture shown on hits without wilds (the paid draw has no wild and no
// free-spins symbol here).
TEST_F(MachineSceneTest, RoviraveVovureraHitsWithoutWildsShowNoMultiplierPicture) {
    Rig(kRoviraveVovureraConfigFile, [](nlohmann::json& file) {
        SetWeights(file, "base", "WILD", {0, 0, 0, 0, 0});
        SetWeights(file, "base", "SCATTER", {0, 0, 0, 0, 0});
        SetWeights(file, "base", "JACK", {60, 60, 60, 60, 60});
    });
    Load(RegisterRoviraveVovureraScene, kRoviraveVovureraSceneName);
    ASSERT_TRUE(scene);
    int hits = 0;
    for (int spin = 0; spin < 5; ++spin) {
        completed = 0;
        TapSpinButton();
        ASSERT_TRUE(TickUntilCompleted(1.0 / 20)) << "spin " << spin << " never completed";
        hits += static_cast<int>(full.RoundResult.front()->LineHitResults.size());
    }
    EXPECT_GT(hits, 0) << "no paid round had a hit";
    for (const auto& view : frames.engine().FindObjectsOfType<RoviraveVovureraSymbolView>(true))
        if (view->multiplierImage) {
            EXPECT_TRUE(view->multiplierImage->sprite().empty());
        }
}

// Catches the bonus transition started before the hits of the paid round that won free spins are
// shown, or while they still play: that round's pulses all come first and none runs when the
// transition starts, nothing pulses during its 6 s, and the bonus game's reels stop only after them.
TEST_F(MachineSceneTest, RoviraveVovureraBonusTransitionFollowsTheWinningRoundsHits) {
    Rig(kRoviraveVovureraConfigFile, [](nlohmann::json& file) { SetWeights(file, "base", "SCATTER", {12, 12, 12, 12, 12}); });
    Load(RegisterRoviraveVovureraScene, kRoviraveVovureraSceneName);
    ASSERT_TRUE(scene);
    auto* ui = dynamic_cast<RoviraveVovureraSlotUI*>(scene->SlotUI.get());
    ASSERT_NE(ui, nullptr);
    const auto now = [this] { return static_cast<double>(frames.clock().NowNanos()) / 1e9; };
    double lastStop = 0;
    for (const auto& reel : ui->Reels()) reel->OnReelAnimationCompletedObservable().Subscribe([&](std::int32_t) { lastStop = now(); });

    constexpr double dt = 1.0 / 50;
    bool bonusGamePlayed = false;
    // Outlives the spins: the hooks stay on the views.
    std::vector<double> pulses;
    for (int spin = 0; spin < 20 && !bonusGamePlayed; ++spin) {
        completed = 0;
        const int transitions = ui->TransitionsPlayed();
        pulses.clear();
        double transitionStart = -1;
        double firstStopAfter = -1;
        bool pulseRunningAtStart = false;
        TapSpinButton();
        ASSERT_TRUE(frames.TickUntil(
            [&] {
                const auto views = frames.engine().FindObjectsOfType<KVSlotSymbolView>(true);
                for (const auto& view : views) view->onSymbolHit = [&] { pulses.push_back(now()); };
                if (transitionStart < 0 && ui->TransitionsPlayed() > transitions) {
                    transitionStart = now();
                    for (const auto& view : views)
                        if (auto rect = view->gameObject().GetComponent<platform::RectTransform>())
                            pulseRunningAtStart = pulseRunningAtStart || rect->localScale().x != 1.0f;
                }
                if (transitionStart >= 0 && firstStopAfter < 0 && lastStop > transitionStart) firstStopAfter = lastStop;
                return completed > 0;
            },
            std::chrono::seconds(60), dt))
            << "spin " << spin << " never completed";
        bonusGamePlayed = full.RoundResult.size() > 1;
        if (!bonusGamePlayed) continue;
        ASSERT_GE(transitionStart, 0) << "spin " << spin;
        ASSERT_FALSE(full.RoundResult.front()->ScatterHitResults.empty()) << "spin " << spin;
        EXPECT_FALSE(pulseRunningAtStart) << "a hit still played when the transition started";
        const auto before = std::count_if(pulses.begin(), pulses.end(), [&](double t) { return t <= transitionStart; });
        EXPECT_GT(before, 0) << "the winning round's hits were not shown before the transition";
        EXPECT_EQ(std::count_if(pulses.begin(), pulses.end(),
                                [&](double t) {
                                    return t > transitionStart &&
                                           t < transitionStart + RoviraveVovureraSlotUI::TransitionWait - dt;
                                }),
                  0)
            << "a hit pulsed during the transition";
        EXPECT_GE(firstStopAfter, transitionStart + RoviraveVovureraSlotUI::TransitionWait - dt);
    }
    EXPECT_TRUE(bonusGamePlayed) << "no paid spin won free spins";
}
