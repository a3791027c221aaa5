// DeredAdoriridure's scene played against the loopback game server: paid spins from the board's spin
// button to the merged balance until both a respin chain and free spins have played; the reels show
// line mystery symbols with the machine's mystery view, and no sticky view outlives its chain or the
// free spins.
#include <gtest/gtest.h>

#include <algorithm>

#include "../../common/MachineSceneFixture.h"
#include "slots/machines/DeredAdoriridure/DeredAdoriridureRoundResult.h"
#include "slots/machines/DeredAdoriridure/ui/DeredAdoriridureScene.h"
#include "slots/machines/DeredAdoriridure/ui/DeredAdoriridureSlotUI.h"

using namespace game;
using machinescenes::MachineSceneTest;

namespace {

constexpr const char* kReveal = "deredadoriridure_mystery_reveal";
constexpr const char* kCover = "deredadoriridure_mystery_cover";

// The mystery views a spin's rounds reveal (and cover again): each paid round's new mystery cells;
// every sticky cell so far in a free-spin round; every sticky cell so far on each screen of a chain.
std::size_t MysteryViewsShown(const SlotFullResult& spin) {
    std::size_t shown = 0;
    std::size_t freeSpinSticky = 0;
    for (std::size_t r = 0; r < spin.RoundResult.size(); ++r) {
        const auto& mystery = static_cast<const DeredAdoriridureRoundResult&>(*spin.RoundResult[r]).MysteryRoundResult();
        const std::size_t added = mystery.MysterySymbolsPositions() ? mystery.MysterySymbolsPositions()->size() : 0;
        if (!mystery.Respins().empty()) {
            std::size_t sticky = 0;
            for (const auto& screen : mystery.Respins()) shown += sticky += screen.AddedMysterySymbolsPositions().size();
        } else if (spin.FreeSpinsHistory[r] == 0) {
            shown += added;
        } else {
            freeSpinSticky += added;
            shown += freeSpinSticky;
        }
    }
    return shown;
}

}  // namespace

// The paid draw holds only mystery symbols, scatters and jacks (a line of three mystery symbols, or
// three scatters, comes in most spins); free spins draw no scatter, so their chains end.
TEST_F(MachineSceneTest, DeredAdoriridurePlaysRespinsAndFreeSpinsToTheMergedBalance) {
    Rig(kDeredAdoriridureConfigFile, [](nlohmann::json& file) {
        ClearWeights(file, "base");
        SetWeights(file, "base", "MYSTERY", {1, 1, 1, 1, 1});
        SetWeights(file, "base", "SCATTER", {1, 1, 1, 1, 1});
        SetWeights(file, "base", "JACK", {1, 1, 1, 1, 1});
        SetWeights(file, "freeSpins", "SCATTER", {0, 0, 0, 0, 0});
    });
    Load(RegisterDeredAdoriridureScene, kDeredAdoriridureSceneName);
    ASSERT_TRUE(scene);
    auto* ui = dynamic_cast<DeredAdoriridureSlotUI*>(scene->SlotUI.get());
    ASSERT_NE(ui, nullptr);

    bool respinsPlayed = false;
    bool freeSpinsPlayed = false;
    std::size_t revealsExpected = 0;
    for (int spin = 0; spin < 40 && !(respinsPlayed && freeSpinsPlayed); ++spin) {
        completed = 0;
        const std::int64_t before = Coins();
        TapSpinButton();
        EXPECT_EQ(Coins(), before - scene->Controller().Bet);
        ASSERT_TRUE(TickUntilCompleted(1.0 / 20)) << "spin " << spin << " never completed";
        EXPECT_EQ(Coins(), machinescenes::ServerCoins);
        // Catches a reveal skipped or repeated, or a cover left out.
        revealsExpected += MysteryViewsShown(full);
        EXPECT_EQ(SoundsPlayed(kReveal), revealsExpected) << "spin " << spin;
        EXPECT_EQ(SoundsPlayed(kCover), revealsExpected) << "spin " << spin;
        freeSpinsPlayed = freeSpinsPlayed || full.RoundResult.size() > 1;
        const auto& paid = static_cast<const DeredAdoriridureRoundResult&>(*full.RoundResult.front());
        respinsPlayed = respinsPlayed || !paid.MysteryRoundResult().Respins().empty();
        EXPECT_TRUE(ui->MysterySymbols().empty()) << "spin " << spin << " left mystery views behind";
        // Sticky views fade out over 0.2 s once their chain or the free spins end.
        EXPECT_TRUE(frames.TickUntil([&] { return ui->stickyLayer->gameObject().childCount() == 0; },
                                     std::chrono::seconds(5), 1.0 / 20))
            << "spin " << spin << " left sticky views";

        // Every mystery symbol the reels show uses the machine's mystery view.
        for (const auto& reel : ui->DisplayedSymbols)
            for (const auto& view : reel)
                if (view->Symbol() != nullptr && view->Symbol()->symbolName == "MYSTERY") {
                    EXPECT_NE(dynamic_cast<SlotDeredAdoriridureMysterySymbolView*>(view.get()), nullptr);
                }
    }
    EXPECT_TRUE(respinsPlayed) << "no paid spin played a respin chain";
    EXPECT_TRUE(freeSpinsPlayed) << "no paid spin won free spins";
}

// Catches a reveal, cover or wait played for a round without mystery symbols.
TEST_F(MachineSceneTest, DeredAdoriridureRoundsWithoutMysterySymbolsRevealAndCoverNothing) {
    Rig(kDeredAdoriridureConfigFile, [](nlohmann::json& file) {
        SetWeights(file, "base", "MYSTERY", {0, 0, 0, 0, 0});
        SetWeights(file, "base", "SCATTER", {0, 0, 0, 0, 0});
    });
    Load(RegisterDeredAdoriridureScene, kDeredAdoriridureSceneName);
    ASSERT_TRUE(scene);
    for (int spin = 0; spin < 5; ++spin) {
        completed = 0;
        TapSpinButton();
        ASSERT_TRUE(TickUntilCompleted(1.0 / 20)) << "spin " << spin << " never completed";
        EXPECT_EQ(Coins(), machinescenes::ServerCoins);
    }
    EXPECT_EQ(SoundsPlayed(kReveal), 0u);
    EXPECT_EQ(SoundsPlayed(kCover), 0u);
}

namespace {

double SecondsNow(testsupport::FrameDriver& frames) { return static_cast<double>(frames.clock().NowNanos()) / 1e9; }

// Counts hit pulses on mystery views and on the other symbol views, and frames in which a mystery
// view shows another symbol than the line mystery symbol as its own (every view alive is hooked each
// frame, so views the reels make later count too).
struct MysteryViewsWatch {
    std::size_t mysteryPulses = 0;
    std::size_t otherPulses = 0;
    std::size_t overriddenFrames = 0;
    void Frame(platform::Engine& engine) {
        bool overridden = false;
        for (const auto& view : engine.FindObjectsOfType<KVSlotSymbolView>(true)) {
            const bool isMystery = dynamic_cast<SlotDeredAdoriridureMysterySymbolView*>(view.get()) != nullptr;
            view->onSymbolHit = [this, isMystery] { ++(isMystery ? mysteryPulses : otherPulses); };
            overridden = overridden || (isMystery && view->Symbol() != nullptr && view->Symbol()->symbolName != "MYSTERY");
        }
        overriddenFrames += overridden ? 1 : 0;
    }
};

}  // namespace

// Catches the 0.3 s spawn wait played for a respin screen that adds no mystery cell, or left out for
// one that adds cells: from the reels' last stop to the screen's reveal, a screen adding cells takes
// the spawn wait longer than one adding none (which takes only the stop sequence's own settling).
// The paid draw holds only mystery symbols and jacks, so chains come often.
TEST_F(MachineSceneTest, DeredAdoriridureRespinScreensWaitOnlyForAddedMysteryCells) {
    Rig(kDeredAdoriridureConfigFile, [](nlohmann::json& file) {
        ClearWeights(file, "base");
        SetWeights(file, "base", "MYSTERY", {1, 1, 1, 1, 1});
        SetWeights(file, "base", "JACK", {1, 1, 1, 1, 1});
    });
    Load(RegisterDeredAdoriridureScene, kDeredAdoriridureSceneName);
    ASSERT_TRUE(scene);
    auto* ui = dynamic_cast<DeredAdoriridureSlotUI*>(scene->SlotUI.get());
    ASSERT_NE(ui, nullptr);
    double lastStop = 0;
    for (const auto& reel : ui->Reels())
        reel->OnReelAnimationCompletedObservable().Subscribe([&](std::int32_t) { lastStop = SecondsNow(frames); });

    constexpr double dt = 1.0 / 100;
    // From the reels' last stop to the reveal, for the screens after a chain's first (which may show
    // the line that started the chain before its cells spawn).
    std::vector<double> adding;
    std::vector<double> empty;
    for (int spin = 0; spin < 40 && (adding.empty() || empty.empty()); ++spin) {
        completed = 0;
        TapSpinButton();
        std::vector<double> gaps;
        std::size_t reveals = SoundsPlayed(kReveal);
        ASSERT_TRUE(frames.TickUntil(
            [&] {
                if (const std::size_t now = SoundsPlayed(kReveal); now > reveals) {
                    gaps.push_back(SecondsNow(frames) - lastStop);
                    reveals = now;
                }
                return completed > 0;
            },
            std::chrono::seconds(60), dt))
            << "spin " << spin << " never completed";
        const auto& screens =
            static_cast<const DeredAdoriridureRoundResult&>(*full.RoundResult.front()).MysteryRoundResult().Respins();
        if (screens.empty()) continue;
        ASSERT_GE(gaps.size(), screens.size()) << "spin " << spin;
        for (std::size_t i = 1; i < screens.size(); ++i)
            (screens[i].AddedMysterySymbolsPositions().empty() ? empty : adding).push_back(gaps[i]);
    }
    ASSERT_FALSE(adding.empty()) << "no later respin screen added a mystery cell";
    ASSERT_FALSE(empty.empty()) << "no respin screen ended a chain";
    const double settle = *std::min_element(empty.begin(), empty.end());
    for (const double gap : empty) EXPECT_NEAR(gap, settle, 3 * dt) << "screens adding no cell waited unequally";
    for (const double gap : adding)
        EXPECT_NEAR(gap, settle + DeredAdoriridureSlotUI::SpawnWait, 3 * dt) << "a screen adding cells did not wait 0.3 s longer than one adding none";
}

// Catches a hit of another symbol revealing, covering, pulsing or taking over the mystery views:
// mystery symbols come only on the last reel (never a line's start, so no chain) and always turn into
// pharaohs, which the paid draw otherwise lacks, while jacks and queens make the hits.
TEST_F(MachineSceneTest, DeredAdoriridureHitsOfOtherSymbolsLeaveTheMysteryViewsAlone) {
    Rig(kDeredAdoriridureConfigFile, [](nlohmann::json& file) {
        ClearWeights(file, "base");
        SetWeights(file, "base", "MYSTERY", {0, 0, 0, 0, 2});
        SetWeights(file, "base", "JACK", {2, 2, 2, 2, 1});
        SetWeights(file, "base", "QUEEN", {1, 1, 1, 1, 1});
        file["machine"]["mysterySymbolsConfigurationsList"] = {{{"mysterySymbol", "PHARAOH"}, {"weight", 1}}};
    });
    Load(RegisterDeredAdoriridureScene, kDeredAdoriridureSceneName);
    ASSERT_TRUE(scene);
    auto* ui = dynamic_cast<DeredAdoriridureSlotUI*>(scene->SlotUI.get());
    ASSERT_NE(ui, nullptr);

    MysteryViewsWatch watch;
    std::size_t mysteryCells = 0;
    std::size_t hits = 0;
    for (int spin = 0; spin < 8; ++spin) {
        completed = 0;
        TapSpinButton();
        ASSERT_TRUE(frames.TickUntil(
            [&] {
                watch.Frame(frames.engine());
                return completed > 0;
            },
            std::chrono::seconds(60), 1.0 / 20))
            << "spin " << spin << " never completed";
        const auto& paid = static_cast<const DeredAdoriridureRoundResult&>(*full.RoundResult.front());
        ASSERT_TRUE(paid.MysteryRoundResult().Respins().empty()) << "spin " << spin;
        const auto& positions = paid.MysteryRoundResult().MysterySymbolsPositions();
        mysteryCells += positions ? positions->size() : 0;
        hits += paid.LineHitResults.size();
        // One reveal and one cover per mystery cell, none for the hits.
        EXPECT_EQ(SoundsPlayed(kReveal), mysteryCells) << "spin " << spin;
        EXPECT_EQ(SoundsPlayed(kCover), mysteryCells) << "spin " << spin;
        for (const auto& reel : ui->DisplayedSymbols)
            for (const auto& view : reel)
                if (dynamic_cast<SlotDeredAdoriridureMysterySymbolView*>(view.get()) != nullptr) {
                    EXPECT_EQ(view->Symbol()->symbolName, "MYSTERY") << "spin " << spin;
                }
    }
    ASSERT_GT(mysteryCells, 0u) << "no paid round drew a mystery symbol";
    ASSERT_GT(hits, 0u) << "no paid round had a hit";
    EXPECT_GT(watch.otherPulses, 0u) << "no hit pulsed a symbol";
    EXPECT_EQ(watch.mysteryPulses, 0u);
    EXPECT_EQ(watch.overriddenFrames, 0u) << "a mystery view took on a hit's symbol";
}
