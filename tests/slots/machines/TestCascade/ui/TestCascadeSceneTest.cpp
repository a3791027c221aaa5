// The test cascade machine's scene against the loopback game server: paid spins from the board's spin
// button fall, cascade and end on the round's final grid with the server's balance; the info window
// explains symbol groups; three bonus scatters start the card-flip game, whose cards the player taps
// and whose reward window closes before the spin completes.
#include <gtest/gtest.h>

#include "../../common/MachineSceneFixture.h"
#include "foundation/i18n/I18n.h"
#include "platform/toolkit/EventSystem.h"
#include "slots/machines/TestCascade/TestCascadeRoundResult.h"
#include "slots/machines/TestCascade/ui/TestCascadeScene.h"
#include "slots/machines/TestCascade/ui/TestCascadeSlotUI.h"
#include "slots/presentation/windows/KVSlotWindows.h"
#include "slots/presentation/windows/SlotInfoWindow.h"

using namespace game;
using machinescenes::MachineSceneTest;

namespace {

class TestCascadePlay : public MachineSceneTest {
protected:
    void TapOn(const platform::Component& c) {
        platform::EventSystem::current().Tap(c.GetComponent<platform::RectTransform>()->WorldRect().center());
        frames.Tick();
    }
    const TestCascadeRoundResult& Round() const { return static_cast<const TestCascadeRoundResult&>(*full.RoundResult.front()); }
    // Catches a window left with a pooled or stale view: each reel shows the round's final grid.
    void ExpectReelsShowTheFinalGrid() {
        const auto& final = Round().FallingSymbolsRoundResult.FinalSymbolsState();
        const auto& reels = scene->SlotUI->Reels();
        ASSERT_EQ(reels.size(), final.size());
        for (std::size_t r = 0; r < reels.size(); ++r) {
            const auto window = reels[r]->VisibleSymbolViews();
            ASSERT_EQ(window.size(), final[r].size());
            for (std::size_t row = 0; row < window.size(); ++row) {
                ASSERT_TRUE(window[row]) << "reel " << r << " row " << row;
                EXPECT_TRUE(window[row]->gameObject().activeSelf());
                EXPECT_EQ(window[row]->GetId(), final[r][row].InstanceId()) << "reel " << r << " row " << row;
            }
        }
    }
};

}  // namespace

// Spins cascade to the server's balance, their falls and destroys sounding; the reels end on each
// round's final grid.
TEST_F(TestCascadePlay, SpinsCascadeToTheMergedBalance) {
    Load(RegisterTestCascadeScene, kTestCascadeSceneName);
    ASSERT_TRUE(scene);
    bool cascaded = false;
    for (int spin = 0; spin < 12 && !cascaded; ++spin) {
        completed = 0;
        const std::int64_t before = Coins();
        TapSpinButton();
        EXPECT_EQ(Coins(), before - scene->Controller().Bet);
        ASSERT_TRUE(TickUntilCompleted(1.0 / 20)) << "spin " << spin << " never completed";
        EXPECT_EQ(Coins(), machinescenes::ServerCoins);
        ExpectReelsShowTheFinalGrid();
        cascaded = Round().FallingSymbolsRoundResult.Respins().size() > 1;
    }
    EXPECT_TRUE(cascaded) << "no spin destroyed a cluster";
    EXPECT_GT(SoundsPlayed("symbol_fall_1") + SoundsPlayed("symbol_fall_2"), 0u);
    EXPECT_GT(SoundsPlayed("symbol_destroy"), 0u);
}

// Would catch the cascade machine explaining pay lines instead of symbol groups.
TEST_F(TestCascadePlay, InfoWindowExplainsSymbolGroups) {
    Load(RegisterTestCascadeScene, kTestCascadeSceneName);
    ASSERT_TRUE(scene);
    auto windows = frames.engine().FindObjectsOfType<KVSlotWindows>();
    ASSERT_FALSE(windows.empty());
    TapOn(*windows.front()->infoButton);
    frames.Advance(0.5);
    auto opened = frames.engine().FindObjectsOfType<SlotInfoWindow>();
    ASSERT_FALSE(opened.empty());
    EXPECT_EQ(opened.front()->linesType, LinesType::CLUSTERS);
    EXPECT_EQ(opened.front()->linesPage->titleText->text(), I18n::Get("SYMBOL_GROUPS"));
}

// Scatters on every reel start the card game: the player taps cards until the drawn values are
// shown, the reward window counts the bet times the multiplier and closes itself, and the spin pays it.
TEST_F(TestCascadePlay, BonusScattersStartTheCardGameThePlayerTaps) {
    Rig("slots/test_cascade.json", [](nlohmann::json& file) { SetWeights(file, "base", "SCATTER", {400, 400, 400, 400, 400}); });
    Load(RegisterTestCascadeScene, kTestCascadeSceneName);
    ASSERT_TRUE(scene);
    auto* ui = dynamic_cast<TestCascadeSlotUI*>(scene->SlotUI.get());
    ASSERT_NE(ui, nullptr);
    ASSERT_TRUE(ui->cardFlipBonusGame);
    TapSpinButton();
    ASSERT_TRUE(frames.TickUntil([&] { return ui->cardFlipBonusGame->IsShowing() || completed > 0; }, std::chrono::seconds(30),
                                 1.0 / 20));
    ASSERT_TRUE(Round().HasBonusGameResult());
    const auto& game = Round().BonusGame;
    frames.Advance(1.1);  // the view and its cards fade in
    auto& view = *ui->cardFlipBonusGame;
    for (std::size_t i = 0; i < game.DrawnMultiplierValues.size(); ++i) {
        ASSERT_FALSE(view.RemainingCards().empty());
        TapOn(*view.RemainingCards().back());
        ASSERT_EQ(view.RevealedCount(), static_cast<std::int32_t>(i + 1)) << "a tapped card did not turn";
        frames.Advance(0.1);
    }
    ASSERT_TRUE(frames.TickUntil([&] { return static_cast<bool>(view.RewardWindow()); }, std::chrono::seconds(5), 1.0 / 20));
    EXPECT_EQ(view.RewardWindow()->RewardValue(), scene->Controller().Bet * game.MultiplierValue);
    ASSERT_TRUE(TickUntilCompleted(1.0 / 20));
    EXPECT_FALSE(view.IsShowing());
    EXPECT_GE(full.WonCoins, scene->Controller().Bet * game.MultiplierValue);
    EXPECT_EQ(Coins(), machinescenes::ServerCoins);
}
