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
