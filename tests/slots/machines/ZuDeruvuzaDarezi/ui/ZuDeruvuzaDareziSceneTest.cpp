// ZuDeruvuzaDarezi's scene played against the loopback game server: a paid spin whose gnome meets the
// wilds plays its free spins to the merged balance, with the reels on the free-spin draw during them
// and on the base draw after; a bought bonus game plays its free spins too.
#include <gtest/gtest.h>

#include "../../common/MachineSceneFixture.h"
#include "slots/machines/ZuDeruvuzaDarezi/ZuDeruvuzaDareziSlotController.h"
#include "slots/machines/ZuDeruvuzaDarezi/ui/ZuDeruvuzaDareziScene.h"
#include "slots/machines/ZuDeruvuzaDarezi/ui/ZuDeruvuzaDareziSlotUI.h"

using namespace game;
using machinescenes::MachineSceneTest;

// The first reel holds gnomes (and queens, for the bought draw that leaves gnomes out) and the second
// wilds: every paid round is a bonus game hit that reaches
// the first stage with its five wilds (5 + 2 free spins); the free-spin draw holds no wild, so the
// chain ends after seven free spins.
TEST_F(MachineSceneTest, ZuDeruvuzaDareziPlaysAPaidBonusGameAndABoughtOneToTheMergedBalance) {
    Rig(kZuDeruvuzaDareziConfigFile, [](nlohmann::json& file) {
        ClearWeights(file, "base");
        SetWeights(file, "base", "GNOME", {1000, 0, 0, 0, 0});
        SetWeights(file, "base", "WILD", {0, 1, 0, 0, 0});
        SetWeights(file, "base", "QUEEN", {1, 0, 1, 1, 1});
        SetWeights(file, "freeSpins", "WILD", {0, 0, 0, 0, 0});
    });
    Load(RegisterZuDeruvuzaDareziScene, kZuDeruvuzaDareziSceneName);
    ASSERT_TRUE(scene);
    auto* ui = dynamic_cast<ZuDeruvuzaDareziSlotUI*>(scene->SlotUI.get());
    ASSERT_NE(ui, nullptr);
    auto& controller = dynamic_cast<ZuDeruvuzaDareziSlotController&>(scene->Controller());

    const std::int64_t before = Coins();
    TapSpinButton();
    EXPECT_EQ(Coins(), before - controller.Bet);
    ASSERT_TRUE(TickUntilCompleted(1.0 / 20)) << "the paid spin never completed";
    EXPECT_EQ(Coins(), machinescenes::ServerCoins);
    ASSERT_EQ(full.RoundResult.size(), 8u);
    const auto& paid = dynamic_cast<const ZuDeruvuzaDareziRoundResult&>(*full.RoundResult.front());
    EXPECT_TRUE(paid.IsBonusGameHit);
    EXPECT_EQ(paid.WonFreeSpins(), 7);
    EXPECT_EQ(ui->CurrentlyDisplayedFreeSpinsCount(), 0);
    for (const auto& reel : ui->Reels()) EXPECT_EQ(reel->SymbolsProvider, controller.SymbolsProvider());

    completed = 0;
    controller.OnBonusGamePurchasePackageSelected(0);
    frames.Tick();
    ASSERT_TRUE(TickUntilCompleted(1.0 / 20)) << "the bought spin never completed";
    EXPECT_TRUE(full.PurchasedBonusGame);
    EXPECT_GT(full.RoundResult.size(), 1u);
    EXPECT_EQ(Coins(), machinescenes::ServerCoins);
}
