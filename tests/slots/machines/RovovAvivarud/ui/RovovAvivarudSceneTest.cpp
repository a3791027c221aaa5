// RovovAvivarud's scene played against the loopback game server: a paid spin to the merged balance
// with the reels showing runs; and a chain of free spins whose free-spin symbols add spins that fly
// one by one to the spin button, each raising the shown count by one as it lands, the ×2 badge
// showing for symbol walls only and hidden after every round.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "../../common/MachineSceneFixture.h"
#include "slots/machines/RovovAvivarud/RovovAvivarudSlotController.h"
#include "slots/machines/RovovAvivarud/ui/RovovAvivarudScene.h"
#include "slots/machines/RovovAvivarud/ui/RovovAvivarudSlotUI.h"
#include "slots/presentation/reels/BaseReel.h"

using namespace game;
using machinescenes::MachineSceneTest;

TEST_F(MachineSceneTest, RovovAvivarudPlaysAPaidSpinOfRunsToTheMergedBalance) {
    Load(RegisterRovovAvivarudScene, kRovovAvivarudSceneName);
    ASSERT_TRUE(scene);
    ASSERT_NE(dynamic_cast<RovovAvivarudSlotUI*>(scene->SlotUI.get()), nullptr);
    const std::int64_t bet = scene->Controller().Bet;
    TapSpinButton();
    EXPECT_EQ(Coins(), machinescenes::StartCoins - bet);
    ASSERT_TRUE(TickUntilCompleted()) << "the spin never completed";
    EXPECT_EQ(Coins(), machinescenes::ServerCoins);
    const auto& draw = full.RoundResult.back()->FirstDraw;
    ExpectDisplayedSymbolsShow(draw, 5);
    // The scene draws runs: every reel shows two equal neighbours but where a one-per-reel scatter
    // stands between two runs.
    for (const auto& reel : draw) {
        bool scatter = false;
        for (const auto& cell : reel) scatter = scatter || cell.Symbol()->isOneInstancePerReel;
        if (!scatter) {
            EXPECT_TRUE(reel[0].Symbol() == reel[1].Symbol() || reel[1].Symbol() == reel[2].Symbol());
        }
    }
}

// Paid rounds of scatters and bells (a one-per-reel scatter shows on about a third of the reels) until
// one wins free spins; in free spins the scatter is likely on the first reel only, so many rounds add
// one spin, which flies to the spin button.
TEST_F(MachineSceneTest, RovovAvivarudFliesAddedFreeSpinsToTheSpinButtonOneByOne) {
    Rig(kRovovAvivarudConfigFile, [](nlohmann::json& file) {
        ClearWeights(file, "base");
        SetWeights(file, "base", "SCATTER", {1000, 1000, 1000, 1000, 1000});
        SetWeights(file, "base", "BELL", {1, 1, 1, 1, 1});
        SetWeights(file, "freeSpins", "SCATTER", {400, 0, 0, 0, 0});
    });
    Load(RegisterRovovAvivarudScene, kRovovAvivarudSceneName);
    ASSERT_TRUE(scene);
    auto* ui = dynamic_cast<RovovAvivarudSlotUI*>(scene->SlotUI.get());
    ASSERT_NE(ui, nullptr);
    int round = -1;
    std::map<int, std::vector<std::int64_t>> published;
    bool badgeAfterPlainRound = false;
    ui->UiEvents().OnEverySpinStarted.Subscribe([&](platform::Unit) {
        if (round >= 0 && ui->multiplierIndicator->IsVisible()) badgeAfterPlainRound = true;
        ++round;
    });
    ui->UiEvents().OnFreeSpinsCountUpdated.Subscribe([&](std::int64_t count) { published[round].push_back(count); });
    std::size_t mostFlying = 0;
    for (int spin = 0; spin < 40 && !full.HasFreeSpins; ++spin) {
        round = -1;
        published.clear();
        completed = 0;
        TapSpinButton();
        ASSERT_TRUE(frames.TickUntil(
            [&] {
                if (const auto container = ui->EffectsContainer())
                    mostFlying = std::max(mostFlying, container->gameObject().childCount());
                return completed > 0;
            },
            std::chrono::seconds(120), 1.0 / 30));
    }
    ASSERT_TRUE(full.HasFreeSpins) << "no paid round won free spins";

    int flown = 0;
    for (std::size_t i = 1; i < full.RoundResult.size(); ++i) {
        const auto& r = dynamic_cast<const RovovAvivarudRoundResult&>(*full.RoundResult[i]);
        const std::int64_t f = full.FreeSpinsHistory[i];
        const auto& counts = published[static_cast<int>(i)];
        ASSERT_FALSE(counts.empty()) << "round " << i;
        EXPECT_EQ(counts.front(), f - 1) << "round " << i;
        if (r.FreeSpinsToAdd > 0 && r.ScatterHitResults.empty()) {
            ++flown;
            // One more on each arrival: F, F + 1, ...
            std::vector<std::int64_t> expected{f - 1};
            for (std::int64_t k = 0; k < r.FreeSpinsToAdd; ++k) expected.push_back(f + k);
            EXPECT_EQ(counts, expected) << "round " << i;
        } else {
            EXPECT_EQ(counts.size(), 1u) << "round " << i;
        }
    }
    EXPECT_GT(flown, 0) << "no free spin was added by its symbols in " << full.RoundResult.size() << " rounds";
    EXPECT_GT(mostFlying, 0u);
    EXPECT_FALSE(badgeAfterPlainRound) << "the badge stayed up after a round";
    EXPECT_FALSE(ui->multiplierIndicator->IsVisible());
    EXPECT_EQ(ui->Reels().front()->SymbolsProvider, scene->Assets().baseProvider.get());
    EXPECT_EQ(Coins(), machinescenes::ServerCoins);
}
