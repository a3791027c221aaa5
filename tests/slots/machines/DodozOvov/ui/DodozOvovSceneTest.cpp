// DodozOvov's scene played against the loopback game server: paid spins from the board's spin button
// to the merged balance until free spins have played (retriggered too); the ways counters of every
// round, the bonus look switched off by every round played with one free spin left, and one sticky
// view (with its sound) for every sticky entry, a cell listed twice giving two.
#include <gtest/gtest.h>

#include "../../common/MachineSceneFixture.h"
#include "slots/machines/DodozOvov/DodozOvovRoundResult.h"
#include "slots/machines/DodozOvov/ui/DodozOvovScene.h"
#include "slots/machines/DodozOvov/ui/DodozOvovSlotUI.h"

using namespace game;
using machinescenes::MachineSceneTest;

namespace {

constexpr const char* kSticky = "dodozovov_sticky";

// The free-spins scatter in each of its sizes.
constexpr const char* kScatters[] = {"SCATTER", "SCATTER_2", "SCATTER_3"};

}  // namespace

TEST_F(MachineSceneTest, DodozOvovPlaysStickyFreeSpinsToTheMergedBalance) {
    Rig(kDodozOvovConfigFile, [](nlohmann::json& file) {
        for (const char* name : kScatters) {
            SetWeights(file, "base", name, std::vector<int>(6, 30));
            SetWeights(file, "freeSpins", name, std::vector<int>(6, 6));
        }
    });
    Load(RegisterDodozOvovScene, kDodozOvovSceneName);
    ASSERT_TRUE(scene);
    auto* ui = dynamic_cast<DodozOvovSlotUI*>(scene->SlotUI.get());
    ASSERT_NE(ui, nullptr);

    bool freeSpinsPlayed = false, retriggered = false;
    std::size_t rounds = 0, stickyExpected = 0;
    int lastFreeSpins = 0;
    for (int spin = 0; spin < 20 && !(freeSpinsPlayed && retriggered); ++spin) {
        completed = 0;
        const std::int64_t before = Coins();
        TapSpinButton();
        EXPECT_EQ(Coins(), before - scene->Controller().Bet);
        ASSERT_TRUE(TickUntilCompleted(1.0 / 4)) << "spin " << spin << " never completed";
        EXPECT_EQ(Coins(), machinescenes::ServerCoins);
        for (std::size_t r = 0; r < full.RoundResult.size(); ++r) {
            const auto& round = static_cast<const DodozOvovRoundResult&>(*full.RoundResult[r]);
            // Catches a round whose ways the counters skip or count wrong.
            std::int64_t ways = 1;
            for (const auto& reel : round.FirstDraw) ways *= static_cast<std::int64_t>(reel.size());
            ASSERT_LT(rounds, ui->WaysCounted().size()) << "spin " << spin;
            EXPECT_EQ(ui->WaysCounted()[rounds], ways);
            ++rounds;
            if (round.StickySymbolsRoundResult())
                for (const auto& respin : round.StickySymbolsRoundResult()->Respins)
                    stickyExpected += respin.AddedStickySymbolsPositions.size();
            if (full.FreeSpinsHistory[r] == 1) {
                ++lastFreeSpins;
                retriggered = retriggered || (round.WonFreeSpins() > 0 && r + 1 < full.RoundResult.size());
            }
        }
        EXPECT_EQ(ui->WaysCounted().size(), rounds);
        EXPECT_EQ(ui->linesLeft->CurrentValue(), ui->WaysCounted().back());
        EXPECT_EQ(ui->linesRight->CurrentValue(), ui->WaysCounted().back());
        // Catches a cell listed twice spawning one view, or views spawned for nothing.
        EXPECT_EQ(SoundsPlayed(kSticky), stickyExpected) << "spin " << spin;
        // Catches the look left on by a retriggered last free spin: every round with one free spin
        // left switches it off, and the next free spin on again.
        EXPECT_EQ(ui->BonusLookSwitches(), 2 * lastFreeSpins) << "spin " << spin;
        EXPECT_FALSE(ui->BonusGameActive());
        EXPECT_TRUE(ui->StickySymbols().empty());
        EXPECT_TRUE(frames.TickUntil([&] { return ui->stickyLayer->gameObject().childCount() == 0; },
                                     std::chrono::seconds(5), 1.0 / 20))
            << "spin " << spin << " left sticky views";
        freeSpinsPlayed = freeSpinsPlayed || full.RoundResult.size() > 1;
    }
    EXPECT_TRUE(freeSpinsPlayed) << "no paid spin won free spins";
    EXPECT_TRUE(retriggered) << "no last free spin won more";
    EXPECT_GT(stickyExpected, 0u);
}
