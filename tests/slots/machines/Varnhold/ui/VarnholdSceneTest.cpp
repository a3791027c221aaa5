// Varnhold's scene played against the loopback game server: a paid and a bought spin to the merged
// balance, and the partner button opening the file's address; duel reels getting their overlays one
// after another, left to right, with the reel views hidden behind them and a hit that misses a reel
// dimming only that reel's overlay; the next round fading the overlays out; and a full wall of duels
// celebrated with flashes instead of its lines.
#include <gtest/gtest.h>

#include "../../common/MachineSceneFixture.h"
#include "platform/services/Browser.h"
#include "slots/machines/Varnhold/VarnholdSlotController.h"
#include "slots/machines/Varnhold/ui/VarnholdScene.h"
#include "slots/machines/Varnhold/ui/VarnholdSlotUi.h"

using namespace game;
using machinescenes::MachineSceneTest;

namespace {

void Tap(const platform::Ref<platform::Button>& button) {
    platform::EventSystem::current().Tap(button->GetComponent<platform::RectTransform>()->WorldRect().center());
}

}  // namespace

// Would catch a paid or a bought spin not booked to the server's balance, a bought screen that
// misses its free-spin symbols, and a partner button opening nothing or another address.
TEST_F(MachineSceneTest, VarnholdPlaysAPaidAndABoughtSpinAndItsPartnerButtonOpensTheFilesAddress) {
    Load(RegisterVarnholdScene, kVarnholdSceneName);
    ASSERT_TRUE(scene);
    auto* ui = dynamic_cast<VarnholdSlotUi*>(scene->SlotUI.get());
    ASSERT_NE(ui, nullptr);
    const std::int64_t bet = scene->Controller().Bet;
    TapSpinButton();
    EXPECT_EQ(Coins(), machinescenes::StartCoins - bet);
    ASSERT_TRUE(TickUntilCompleted(1.0 / 20));
    EXPECT_EQ(Coins(), machinescenes::ServerCoins);

    completed = 0;
    scene->Controller().OnBonusGamePurchasePackageSelected(0);
    frames.Tick();
    ASSERT_TRUE(frames.TickUntil([&] { return completed > 0; }, std::chrono::seconds(600), 1.0 / 10))
        << "the bought spin never completed";
    EXPECT_TRUE(full.PurchasedBonusGame);
    int runes = 0;
    for (const auto& reel : full.RoundResult.front()->FirstDraw)
        for (const auto& cell : reel) runes += cell.Symbol()->symbolName == "RUNE" ? 1 : 0;
    EXPECT_EQ(runes, 3);
    EXPECT_GT(full.RoundResult.size(), 1u);
    EXPECT_EQ(Coins(), machinescenes::ServerCoins);

    auto& browser = frames.engine().Service<platform::Browser>();
    browser.Clear();
    Tap(ui->partnerButton);
    frames.Tick();
    EXPECT_EQ(browser.openedUrls(), (std::vector<std::string>{"https://varnhold.example.com/"}));
}

// Would catch overlays made all at once or out of order, reel views left showing under them, a hit
// dimming the overlay of a reel it crosses (or not the one it misses), and overlays kept into the
// next round.
TEST_F(MachineSceneTest, VarnholdLaysTheDuelOverlaysReelByReelAndTheNextRoundFadesThemOut) {
    Rig(kVarnholdConfigFile, [](nlohmann::json& file) {
        ClearWeights(file, "base");
        SetWeights(file, "base", "JACK", {1, 0, 1, 0, 1});
        SetWeights(file, "base", "PVP", {0, 1, 0, 1, 0});
    });
    Load(RegisterVarnholdScene, kVarnholdSceneName);
    ASSERT_TRUE(scene);
    auto* ui = dynamic_cast<VarnholdSlotUi*>(scene->SlotUI.get());
    ASSERT_NE(ui, nullptr);
    TapSpinButton();
    const auto has = [ui](std::size_t reel) { return ui->Overlays().size() > reel && ui->Overlays()[reel]; };
    ASSERT_TRUE(frames.TickUntil([&] { return has(1); }, std::chrono::seconds(60), 1.0 / 30));
    EXPECT_FALSE(has(3)) << "the second overlay came with the first";
    ASSERT_TRUE(frames.TickUntil([&] { return has(3); }, std::chrono::seconds(60), 1.0 / 30));
    EXPECT_FALSE(has(0) || has(2) || has(4));
    ASSERT_TRUE(TickUntilCompleted());
    const auto& round = dynamic_cast<const VarnholdRoundResult&>(*full.RoundResult.at(0));
    EXPECT_TRUE(round.ExpandPvpSymbols);
    EXPECT_EQ(round.DuelsCount(), 2);
    for (const std::size_t reel : {1u, 3u}) {
        const auto& duel = *(*round.ReelsMultipliers())[reel];
        const auto& overlay = *ui->Overlays()[reel];
        const auto& shown = overlay.Winner() == SlotVarnholdPvPSymbolExpandAnimation::WinnerSide::TOP
                                ? overlay.additionalTopMultiplier
                                : overlay.additionalBottomMultiplier;
        EXPECT_EQ(shown->text(), "x" + std::to_string(duel.WinningMultiplier)) << reel;
    }
    EXPECT_EQ(ui->WallCelebrations(), 0);

    // A line over reels 0 to 2 dims reel 3's overlay only.
    const platform::Color before = ui->Overlays()[1]->overlay->color();
    ui->DimOverlaysOutside(HitInfo(nullptr, {{0, 1}, {1, 1}, {2, 1}}, 1.0f));
    frames.Tick(10, 1.0 / 30);
    EXPECT_NE(ui->Overlays()[3]->overlay->color().r, before.r);
    EXPECT_EQ(ui->Overlays()[1]->overlay->color().r, before.r);

    const auto first = ui->Overlays()[1];
    completed = 0;
    TapSpinButton();
    ASSERT_TRUE(frames.TickUntil([&] { return !first; }, std::chrono::seconds(5), 1.0 / 30))
        << "the previous round's overlays stayed";
    ASSERT_TRUE(TickUntilCompleted());
}

// Would catch a full wall presented line by line, or its celebration leaving the fast speed locked.
TEST_F(MachineSceneTest, VarnholdCelebratesAFullWallOfDuelsInsteadOfItsLines) {
    Rig(kVarnholdConfigFile, [](nlohmann::json& file) {
        ClearWeights(file, "base");
        SetWeights(file, "base", "PVP", {1, 1, 1, 1, 1});
    });
    Load(RegisterVarnholdScene, kVarnholdSceneName);
    ASSERT_TRUE(scene);
    auto* ui = dynamic_cast<VarnholdSlotUi*>(scene->SlotUI.get());
    ASSERT_NE(ui, nullptr);
    int linesShown = 0;
    scene->SlotUI->commonSlotUIConfiguration->lineHitAnimator->OnLineHitObservable().Subscribe(
        [&](const HitInfo&) { ++linesShown; });
    TapSpinButton();
    ASSERT_TRUE(TickUntilCompleted());
    const auto& round = dynamic_cast<const VarnholdRoundResult&>(*full.RoundResult.at(0));
    EXPECT_EQ(round.DuelsCount(), 5);
    EXPECT_FALSE(round.LineHitResults.empty());
    EXPECT_EQ(ui->WallCelebrations(), 1);
    EXPECT_EQ(linesShown, 0);
    EXPECT_GE(SoundsPlayed("varnhold_highlight"), 7u);
    EXPECT_TRUE(ui->CanChangeTimeScale);
}
