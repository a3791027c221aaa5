// RovudoraDirOrezader's scene played against the loopback game server: a bought shield stage whose
// first shield opens by itself once and whose taps show the queued results to the finishing one, the
// free-spin count it ends on, the chains over the locked reels; a stage whose first result finishes
// ending at the first tap; sticky wilds merging into columns once and into the large wild with its
// treasury passage once; and nothing of the free spins left on the screen after their exit.
#include <gtest/gtest.h>

#include "../../common/MachineSceneFixture.h"
#include "slots/machines/RovudoraDirOrezader/RovudoraDirOrezaderSlotController.h"
#include "slots/machines/RovudoraDirOrezader/ui/RovudoraDirOrezaderScene.h"
#include "slots/machines/RovudoraDirOrezader/ui/RovudoraDirOrezaderSlotUI.h"

using namespace game;
using machinescenes::MachineSceneTest;

namespace {

class RovudoraDirOrezaderScene : public MachineSceneTest {
protected:
    RovudoraDirOrezaderSlotUI* Ui() const { return dynamic_cast<RovudoraDirOrezaderSlotUI*>(scene->SlotUI.get()); }
    const RovudoraDirOrezaderRoundResult& FirstRound() const {
        return dynamic_cast<const RovudoraDirOrezaderRoundResult&>(*full.RoundResult.front());
    }
    // Buys tier 0 (three bonus symbols) and ticks until the stage's shields can be tapped.
    void BuyAndReachShields() {
        scene->Controller().OnBonusGamePurchasePackageSelected(0);
        frames.Tick();
        ASSERT_TRUE(full.PurchasedBonusGame);
        ASSERT_NE(FirstRound().BonusGameResult(), nullptr);
        ASSERT_TRUE(frames.TickUntil([&] { return Ui()->ClosedShields().size() == 9; }, std::chrono::seconds(60), 1.0 / 20))
            << "the premium reels' shields were never offered";
    }
    void Tap(const platform::Ref<RovudoraDirOrezaderSlotFreeSpinsShieldSymbolView>& shield) {
        platform::EventSystem::current().Tap(shield->rectTransform().WorldRect().center());
        frames.Tick();
    }
    // No sticky view, column or large wild is left, and the multiplier reads x1 again.
    void ExpectFreeSpinsCleared() {
        auto* ui = Ui();
        frames.Advance(3, 1.0 / 20);
        EXPECT_TRUE(ui->StickyWildsOnScreen().empty());
        EXPECT_EQ(ui->stickyLayer->gameObject().childCount(), 4u) << "only the three columns and the large wild stay";
        EXPECT_FALSE(ui->largeStickyWildSymbol->gameObject().activeSelf());
        for (const auto& entry : ui->stickyWildsColumns) EXPECT_FALSE(entry.column->gameObject().activeSelf());
        EXPECT_EQ(ui->roundMultiplier->text(), "x1");
        for (const auto& chain : ui->reelsChains) EXPECT_FALSE(chain->gameObject().activeSelf());
        EXPECT_TRUE(ui->normalGameScreen->activeSelf());
        EXPECT_FALSE(ui->bonusGameScreen->activeSelf());
    }
};

}  // namespace

// Would catch shields of a locked reel offered for taps, unchained locked reels, no shield or more
// than one opening by itself, no hint hand after it, a tap that opens no result or more than one, a
// shown free-spin count other than the one the free spins then count down from, a chain that never
// ends, and sticky views, a multiplier or chains left over after the exit.
TEST_F(RovudoraDirOrezaderScene, BoughtShieldStageOpensOneShieldByItselfThenTheTappedOnesToTheFinishingOne) {
    Load(RegisterRovudoraDirOrezaderScene, kRovudoraDirOrezaderSceneName);
    ASSERT_TRUE(scene);
    auto* ui = Ui();
    ASSERT_NE(ui, nullptr);
    BuyAndReachShields();
    const auto& round = FirstRound();
    const auto& stage = *round.BonusGameResult();
    for (std::int32_t reel = 0; reel < 5; ++reel) {
        const bool locked = std::find(stage.ShieldsPartLockedReels.begin(), stage.ShieldsPartLockedReels.end(), reel) !=
                            stage.ShieldsPartLockedReels.end();
        EXPECT_EQ(ui->reelsChains[static_cast<std::size_t>(reel)]->gameObject().activeSelf(), locked) << reel;
    }
    for (const auto reel : stage.ShieldsPartLockedReels)
        for (const auto& view : ui->Reels()[static_cast<std::size_t>(reel)]->VisibleSymbolViews()) {
            auto* shield = dynamic_cast<RovudoraDirOrezaderSlotFreeSpinsShieldSymbolView*>(view.get());
            ASSERT_NE(shield, nullptr) << reel;
            EXPECT_FALSE(shield->button->IsInteractable()) << "a locked reel's shield can be pressed";
        }
    EXPECT_EQ(ui->ClosedShields().back()->gameObject().name(), "Shield9");
    EXPECT_EQ(ui->ShownFreeSpins(), round.WonFreeSpins() - round.BonusFreeSpins - 1);

    frames.Advance(ui->timeForAutoShieldReveal + 0.2, 1.0 / 20);
    EXPECT_EQ(ui->ShieldsOpenedByThemselves(), 1);
    EXPECT_EQ(ui->ShieldsOpened(), 1);
    if (!stage.FreeSpinsShieldResults.front().isFinishing) {
        EXPECT_TRUE(ui->HintHandShown());
        frames.Advance(ui->timeForAutoShieldReveal * 2, 1.0 / 20);
        EXPECT_EQ(ui->ShieldsOpenedByThemselves(), 1) << "a second shield opened by itself";
        while (ui->ShieldPhase() && ui->QueuedShields() > 0 && !ui->ClosedShields().empty()) {
            const auto queued = ui->QueuedShields();
            Tap(ui->ClosedShields().front());
            EXPECT_EQ(ui->QueuedShields(), queued - 1);
            frames.Advance(2.5, 1.0 / 20);
        }
    }
    ASSERT_TRUE(frames.TickUntil([&] { return !ui->ShieldPhase(); }, std::chrono::seconds(10), 1.0 / 20));
    EXPECT_EQ(ui->ShieldsOpened(), static_cast<int>(stage.FreeSpinsShieldResults.size()));
    EXPECT_FALSE(ui->HintHandShown());
    EXPECT_EQ(ui->ShownFreeSpins(), round.WonFreeSpins() - 1);

    ASSERT_TRUE(frames.TickUntil([&] { return completed > 0; }, std::chrono::seconds(900), 1.0 / 10))
        << "the bought spin never completed";
    ExpectFreeSpinsCleared();
    EXPECT_EQ(Coins(), machinescenes::ServerCoins);
}

// Would catch a stage that goes on after its finishing result, closed shields still tappable after
// it, a column merged twice or without its three wilds, a large wild before the third column or
// without the treasury passage, and the passage or merges replayed by later free rounds.
TEST_F(RovudoraDirOrezaderScene, FirstFinishingShieldEndsTheStageAndFullMiddleReelsMergeOnceIntoTheLargeWild) {
    Rig(kRovudoraDirOrezaderConfigFile, [](nlohmann::json& file) {
        // Only the finishing shield is ever drawn, three free spins are won, and the free rounds fill
        // the middle reels with wilds.
        for (auto& variant : file["machine"]["freeSpinsVariants"])
            if (!variant["isFinishingSymbol"].get<bool>())
                for (auto& weight : variant["weightsByShieldsColumnsAmount"]) weight["weight"] = 0;
        for (auto& symbol : file["symbols"])
            if (symbol["symbolName"] == "BONUS") symbol["payouts"] = "0,0,3,3,3";
        ClearWeights(file, "freeSpins");
        SetWeights(file, "freeSpins", "WILD", {0, 1, 1, 1, 0});
        SetWeights(file, "freeSpins", "JACK", {1, 0, 0, 0, 1});
    });
    Load(RegisterRovudoraDirOrezaderScene, kRovudoraDirOrezaderSceneName);
    ASSERT_TRUE(scene);
    auto* ui = Ui();
    BuyAndReachShields();
    ASSERT_EQ(FirstRound().BonusGameResult()->FreeSpinsShieldResults.size(), 1u);
    auto first = ui->ClosedShields().front();
    auto second = ui->ClosedShields().back();
    Tap(first);
    EXPECT_EQ(ui->ShieldsOpened(), 1);
    EXPECT_FALSE(second->button->IsInteractable());
    Tap(second);
    EXPECT_EQ(ui->ShieldsOpened(), 1) << "a shield opened after the finishing one";
    ASSERT_TRUE(frames.TickUntil([&] { return !ui->ShieldPhase(); }, std::chrono::seconds(5), 1.0 / 20));
    EXPECT_EQ(ui->ShownFreeSpins(), 2);

    ASSERT_TRUE(frames.TickUntil([&] { return ui->LargeWildMerges() == 1; }, std::chrono::seconds(60), 1.0 / 20));
    EXPECT_EQ(ui->ColumnMerges(), 3);
    EXPECT_TRUE(ui->largeStickyWildSymbol->gameObject().activeSelf());
    for (const auto& entry : ui->stickyWildsColumns) EXPECT_FALSE(entry.column->gameObject().activeSelf());
    ASSERT_TRUE(frames.TickUntil([&] { return ui->screenTransition->TreasuryEntries() == 1; }, std::chrono::seconds(10),
                                 1.0 / 20));
    EXPECT_EQ(ui->ShownMultiplier(), 1 + 9 + 3 * 2 + 5);

    ASSERT_TRUE(frames.TickUntil([&] { return completed > 0; }, std::chrono::seconds(300), 1.0 / 10));
    EXPECT_EQ(ui->ColumnMerges(), 3);
    EXPECT_EQ(ui->LargeWildMerges(), 1);
    EXPECT_EQ(ui->screenTransition->TreasuryEntries(), 1);
    ExpectFreeSpinsCleared();
}
