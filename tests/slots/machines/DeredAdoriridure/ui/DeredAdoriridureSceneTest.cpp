// DeredAdoriridure's scene played against the loopback game server: paid spins from the board's spin
// button to the merged balance until both a respin chain and free spins have played; the reels show
// line mystery symbols with the machine's mystery view, and no sticky view outlives its chain or the
// free spins.
#include <gtest/gtest.h>

#include "../../common/MachineSceneFixture.h"
#include "slots/machines/DeredAdoriridure/DeredAdoriridureRoundResult.h"
#include "slots/machines/DeredAdoriridure/ui/DeredAdoriridureScene.h"
#include "slots/machines/DeredAdoriridure/ui/DeredAdoriridureSlotUI.h"

using namespace game;
using machinescenes::MachineSceneTest;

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
    for (int spin = 0; spin < 40 && !(respinsPlayed && freeSpinsPlayed); ++spin) {
        completed = 0;
        const std::int64_t before = Coins();
        TapSpinButton();
        EXPECT_EQ(Coins(), before - scene->Controller().Bet);
        ASSERT_TRUE(TickUntilCompleted(1.0 / 20)) << "spin " << spin << " never completed";
        EXPECT_EQ(Coins(), machinescenes::ServerCoins);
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
