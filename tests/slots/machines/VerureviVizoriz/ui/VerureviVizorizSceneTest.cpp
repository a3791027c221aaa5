// VerureviVizoriz's scene played against the loopback game server: a paid spin to the merged balance
// with the counter at the paid multiplier and both line counts showing the pay lines; and free spins
// whose wilds stick: every line hit is shown once all flights have arrived, with the counter at the
// multiplier that pays it, a line over a sticky cell animates its overlay, and no overlay is left at
// the end.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "../../common/MachineSceneFixture.h"
#include "slots/machines/VerureviVizoriz/VerureviVizorizSlotController.h"
#include "slots/machines/VerureviVizoriz/ui/VerureviVizorizScene.h"
#include "slots/machines/VerureviVizoriz/ui/VerureviVizorizSlotUI.h"

using namespace game;
using machinescenes::MachineSceneTest;

TEST_F(MachineSceneTest, VerureviVizorizPlaysAPaidSpinFromTheBoardToTheMergedBalance) {
    Load(RegisterVerureviVizorizScene, kVerureviVizorizSceneName);
    ASSERT_TRUE(scene);
    auto* ui = dynamic_cast<VerureviVizorizSlotUI*>(scene->SlotUI.get());
    ASSERT_NE(ui, nullptr);
    ASSERT_TRUE(ui->multiplierText && ui->linesAmountLeft && ui->linesAmountRight);
    EXPECT_EQ(ui->multiplierText->text(), "x1");
    EXPECT_EQ(ui->linesAmountLeft->text(), "20");
    EXPECT_EQ(ui->linesAmountRight->text(), "20");
    const std::int64_t bet = scene->Controller().Bet;
    TapSpinButton();
    EXPECT_EQ(Coins(), machinescenes::StartCoins - bet);
    ASSERT_TRUE(TickUntilCompleted()) << "the spin never completed";
    EXPECT_EQ(Coins(), machinescenes::ServerCoins);
    const auto& round = dynamic_cast<const VerureviVizorizRoundResult&>(*full.RoundResult.back());
    EXPECT_EQ(ui->multiplierText->text(), "x" + std::to_string(round.RoundMultiplier));
    ExpectDisplayedSymbolsShow(round.FirstDraw, 5);
}

// Would catch the line hits starting while particles are still flying (one flag the first arrival
// clears), a counter behind the multiplier that pays, overlays that the line presentation passes by,
// and overlays left over after the free spins.
TEST_F(MachineSceneTest, VerureviVizorizFreeSpinsShowEveryHitAfterAllFlightsOverTheStickyOverlays) {
    Rig(kVerureviVizorizConfigFile, [](nlohmann::json& file) {
        for (auto& symbol : file["symbols"])
            if (symbol["symbolName"] == "SCATTER") symbol["payouts"] = "0,0,2,2,2";
        ClearWeights(file, "base");
        SetWeights(file, "base", "SCATTER", {50, 50, 50, 50, 50});
        SetWeights(file, "base", "QUEEN", {1, 1, 1, 1, 1});
        SetWeights(file, "base", "WILD_DOUBLE", {0, 1, 0, 0, 0});
        ClearWeights(file, "freeSpins");
        SetWeights(file, "freeSpins", "QUEEN", {1, 1, 1, 1, 1});
        SetWeights(file, "freeSpins", "WILD_SINGLE", {0, 1, 1, 0, 0});
        SetWeights(file, "freeSpins", "WILD_TRIPLE", {0, 0, 0, 1, 0});
    });
    Load(RegisterVerureviVizorizScene, kVerureviVizorizSceneName);
    ASSERT_TRUE(scene);
    auto* ui = dynamic_cast<VerureviVizorizSlotUI*>(scene->SlotUI.get());
    ASSERT_NE(ui, nullptr);
    int round = -1;
    scene->SlotUI->UiEvents().OnReelsStopTriggered.Subscribe([&](platform::Unit) { ++round; });
    int hits = 0, earlyHits = 0, behindCounter = 0, overOverlays = 0;
    std::size_t mostOverlays = 0;
    scene->SlotUI->commonSlotUIConfiguration->lineHitAnimator->OnLineHitObservable().Subscribe([&](const HitInfo& hit) {
        ++hits;
        const auto& presented = dynamic_cast<const VerureviVizorizRoundResult&>(*full.RoundResult.at(static_cast<std::size_t>(round)));
        earlyHits += ui->FlightsInProgress() > 0 ? 1 : 0;
        behindCounter += ui->multiplierText->text() != "x" + std::to_string(presented.RoundMultiplier) ? 1 : 0;
        for (const auto& [reel, row] : hit.HitPositions()) {
            const auto& shown = ui->DisplayedSymbols.at(static_cast<std::size_t>(reel)).at(static_cast<std::size_t>(row));
            for (const auto& overlay : ui->StickyWilds())
                if (overlay == shown) ++overOverlays;
        }
    });
    TapSpinButton();
    ASSERT_TRUE(frames.TickUntil(
        [&] {
            mostOverlays = std::max(mostOverlays, ui->StickyWilds().size());
            return completed > 0;
        },
        std::chrono::seconds(120), 1.0 / 30));
    ASSERT_EQ(full.RoundResult.size(), 3u);
    std::int32_t newSticky = 0;
    for (std::size_t i = 1; i < 3; ++i)
        newSticky += dynamic_cast<const VerureviVizorizRoundResult&>(*full.RoundResult[i]).NewStickyWilds();
    EXPECT_GT(newSticky, 0);
    EXPECT_EQ(mostOverlays, static_cast<std::size_t>(newSticky));
    EXPECT_GT(hits, 0);
    EXPECT_EQ(earlyHits, 0);
    EXPECT_EQ(behindCounter, 0);
    EXPECT_GT(overOverlays, 0);
    const auto& last = dynamic_cast<const VerureviVizorizRoundResult&>(*full.RoundResult.back());
    EXPECT_EQ(ui->ShownMultiplier(), last.RoundMultiplier);
    frames.Advance(1, 1.0 / 30);
    EXPECT_TRUE(ui->StickyWilds().empty());
    EXPECT_TRUE(ui->stickyLayer->gameObject().childCount() == 0) << "every overlay is destroyed";
    EXPECT_EQ(Coins(), machinescenes::ServerCoins);
}
