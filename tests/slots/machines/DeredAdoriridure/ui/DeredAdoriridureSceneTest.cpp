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
