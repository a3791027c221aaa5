// Zer81's scene played against the loopback game server: paid spins from the board's spin button to
// the merged balance until one wins free spins, which play to the merged balance too; every wild of a
// presented hit shows "X" and its hit's multiplier, and shows nothing once it is bound again.
#include <gtest/gtest.h>

#include "../../common/MachineSceneFixture.h"
#include "slots/machines/Zer81/Zer81SlotController.h"
#include "slots/machines/Zer81/ui/Zer81Scene.h"
#include "slots/machines/Zer81/ui/Zer81SlotUI.h"
#include "slots/machines/Zer81/ui/Zer81WildSymbolView.h"

using namespace game;
using machinescenes::MachineSceneTest;

// Reels 1 to 3 hold dragons and wilds, so every round has one dragon hit crossing its wilds; reels 4
// and 5 hold scatters and jacks, and exactly three scatters win one free spin (about a third of the
// rounds), so free spins come within a few paid spins and their chains end.
TEST_F(MachineSceneTest, Zer81PlaysPaidAndFreeSpinsToTheMergedBalanceAndItsWildsShowTheirMultiplier) {
    Rig(kZer81ConfigFile, [](nlohmann::json& file) {
        ClearWeights(file, "base");
        SetWeights(file, "base", "DRAGON", {1, 1, 1, 0, 0});
        SetWeights(file, "base", "WILD", {0, 1, 1, 0, 0});
        SetWeights(file, "base", "JACK", {0, 0, 0, 1, 1});
        SetWeights(file, "base", "SCATTER", {0, 0, 0, 1, 1});
        for (auto& symbol : file["symbols"])
            if (symbol["symbolName"] == "SCATTER") symbol["payouts"] = "0,0,1,0";
    });
    Load(RegisterZer81Scene, kZer81SceneName);
    ASSERT_TRUE(scene);
    auto* ui = dynamic_cast<Zer81SlotUI*>(scene->SlotUI.get());
    ASSERT_NE(ui, nullptr);
    const auto& config = dynamic_cast<const Zer81SlotController&>(scene->Controller()).Configuration();

    bool freeSpinsPlayed = false;
    for (int spin = 0; spin < 40 && !freeSpinsPlayed; ++spin) {
        completed = 0;
        const std::int64_t before = Coins();
        TapSpinButton();
        EXPECT_EQ(Coins(), before - scene->Controller().Bet);
        ASSERT_TRUE(TickUntilCompleted(1.0 / 20)) << "spin " << spin << " never completed";
        EXPECT_EQ(Coins(), machinescenes::ServerCoins);
        freeSpinsPlayed = full.RoundResult.size() > 1;

        // The last round's one dragon hit: each wild on screen shows its multiplier.
        const auto& round = *full.RoundResult.back();
        ASSERT_EQ(round.LineHitResults.size(), 1u);
        const auto expected = "X" + std::to_string(config.GetLineMultiplierByWildsCount(round.LineHitResults[0].WildHits));
        int wilds = 0;
        for (const auto& reel : ui->DisplayedSymbols)
            for (const auto& view : reel) {
                auto* wild = dynamic_cast<Zer81WildSymbolView*>(view.get());
                if (view->Symbol() == nullptr || view->Symbol()->symbolName != "WILD") continue;
                ASSERT_NE(wild, nullptr) << "the wild is not shown with its own view";
                ++wilds;
                EXPECT_TRUE(wild->MultiplierShown());
                EXPECT_EQ(wild->multiplierText->text(), expected);
            }
        EXPECT_EQ(wilds, round.LineHitResults[0].WildHits);
    }
    EXPECT_TRUE(freeSpinsPlayed) << "no paid spin won free spins";

    // Bound again (the reels' pools reuse views), a wild shows nothing until its next hit.
    for (const auto& reel : ui->DisplayedSymbols)
        for (const auto& view : reel)
            if (auto* wild = dynamic_cast<Zer81WildSymbolView*>(view.get())) {
                wild->Init(view->SymbolInstance());
                EXPECT_FALSE(wild->MultiplierShown());
            }
}
