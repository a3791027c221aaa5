// Quillon's scene played against the loopback game server: a paid spin to the merged balance with the
// jackpot texts at the bet's multiples; a rigged jackpot shown as the six-cell middle line and then
// its overlay, waited for until it is gone; a screen of cleared reels; and the shop window, logged
// when it opens, whose button opens the partner's address.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "../../common/MachineSceneFixture.h"
#include "platform/services/Analytics.h"
#include "platform/services/Browser.h"
#include "platform/toolkit/EventSystem.h"
#include "slots/machines/Quillon/QuillonSlotController.h"
#include "slots/machines/Quillon/ui/QuillonScene.h"
#include "slots/machines/Quillon/ui/QuillonSlotUI.h"

using namespace game;
using machinescenes::MachineSceneTest;

namespace {

// Searches every event in the service's list for an exact name, so a match says neither when nor
// how often it was logged. A check that an event is absent therefore has to run before the step
// that logs it.
bool Logged(platform::Engine& engine, const std::string& name) {
    const auto& events = engine.Service<platform::Analytics>().events();
    return std::any_of(events.begin(), events.end(), [&](const platform::AnalyticsEvent& e) { return e.name == name; });
}

// Sends only a point, the centre of the button's world rectangle, through the current event system
// instead of calling the button directly. The button needs a RectTransform.
void Tap(const platform::Ref<platform::Button>& button) {
    platform::EventSystem::current().Tap(button->GetComponent<platform::RectTransform>()->WorldRect().center());
}

}  // namespace

TEST_F(MachineSceneTest, QuillonPlaysAPaidSpinWithItsJackpotTextsAtTheBetsMultiples) {
    Load(RegisterQuillonScene, kQuillonSceneName);
    ASSERT_TRUE(scene);
    auto* controller = dynamic_cast<QuillonSlotController*>(&scene->Controller());
    ASSERT_NE(controller, nullptr);
    // Read before the spin because the later figures derive from it: at a bet of 100 the texts
    // must show 2500 and 25000, and the tap must take 100 coins.
    const std::int64_t bet = controller->Bet;
    frames.Advance(1.0);
    EXPECT_EQ(controller->miniJackpotValueText->CurrentValue(), 25 * bet);
    EXPECT_EQ(controller->jackpotValueText->CurrentValue(), 250 * bet);
    TapSpinButton();
    // Checked before the wait for completion, so the bet has to leave the balance at the tap and
    // not with the result.
    EXPECT_EQ(Coins(), machinescenes::StartCoins - bet);
    ASSERT_TRUE(TickUntilCompleted()) << "the spin never completed";
    EXPECT_EQ(Coins(), machinescenes::ServerCoins);
    ExpectDisplayedSymbolsShow(full.RoundResult.at(0)->FirstDraw, 6);
}

// Only the jackpot line's symbols, reel by reel, and no reel cleared: every spin wins the jackpot.
TEST_F(MachineSceneTest, QuillonShowsTheSixCellLineThenTheOverlayUntilItIsGone) {
    Rig(kQuillonConfigFile, [](nlohmann::json& file) {
        file["machine"]["emptySymbolProbability"] = 0;
        ClearWeights(file, "base");
        // One weight per reel: reels 0 and 5 can draw only SEVEN_GOLD and reels 1 to 4 only
        // QUILLON. The clearing above has to come first, or other symbols could still be drawn.
        SetWeights(file, "base", "SEVEN_GOLD", {1, 0, 0, 0, 0, 1});
        SetWeights(file, "base", "QUILLON", {0, 1, 1, 1, 1, 0});
    });
    Load(RegisterQuillonScene, kQuillonSceneName);
    ASSERT_TRUE(scene);
    auto* ui = dynamic_cast<QuillonSlotUI*>(scene->SlotUI.get());
    ASSERT_NE(ui, nullptr);
    std::vector<HitInfo> hits;
    // Subscribed before the tap so that no hit of the round is missed.
    ui->commonSlotUIConfiguration->lineHitAnimator->OnLineHitObservable().Subscribe([&](const HitInfo& hit) { hits.push_back(hit); });
    bool overlaySeen = false, overlayBeforeLine = false;
    TapSpinButton();
    // The overlay exists for only part of the round, so it is looked for on each tick while the
    // spin runs, not afterwards.
    ASSERT_TRUE(frames.TickUntil(
        [&] {
            if (ui->JackpotOverlay()) {
                overlaySeen = true;
                // Latches: once the overlay is seen with no hit reported yet, or with a last hit
                // that has a symbol, the flag stays true. The jackpot line is recognised by its
                // null symbol.
                overlayBeforeLine = overlayBeforeLine || hits.empty() || hits.back().HitSymbol() != nullptr;
            }
            return completed > 0;
        },
        std::chrono::seconds(60), 1.0 / 30));
    const auto& round = dynamic_cast<const QuillonRoundResult&>(*full.RoundResult.at(0));
    EXPECT_TRUE(round.IsJackpot);
    EXPECT_EQ(round.JackpotReward, 250 * round.Bet());
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits.back().HitSymbol(), nullptr) << "the jackpot line has no symbol";
    EXPECT_EQ(hits.back().HitPositions().size(), 6u);
    // Order matters too: the cells must run (0,1), (1,1) up to (5,1).
    for (std::int32_t reel = 0; reel < 6; ++reel) EXPECT_EQ(hits.back().HitPositions()[static_cast<std::size_t>(reel)], SlotPosition(reel, 1));
    EXPECT_TRUE(overlaySeen);
    EXPECT_FALSE(overlayBeforeLine) << "the overlay came before the jackpot line";
    // No frame runs between completion and this check, so the overlay must already be gone when
    // the round reports its end.
    EXPECT_FALSE(ui->JackpotOverlay()) << "the round ended before the overlay was gone";
    EXPECT_EQ(SoundsPlayed("quillon_jackpot"), 1u);
    EXPECT_EQ(Coins(), machinescenes::ServerCoins);
}

// Every reel cleared: the reels rest showing nothing, and the round wins nothing.
TEST_F(MachineSceneTest, QuillonPlaysAScreenOfClearedReels) {
    Rig(kQuillonConfigFile, [](nlohmann::json& file) { file["machine"]["emptySymbolProbability"] = 1; });
    Load(RegisterQuillonScene, kQuillonSceneName);
    ASSERT_TRUE(scene);
    TapSpinButton();
    ASSERT_TRUE(TickUntilCompleted()) << "the spin never completed";
    const auto& round = *full.RoundResult.at(0);
    // A cleared reel is an empty list of cells, not a column of blank symbols.
    for (const auto& reel : round.FirstDraw) EXPECT_TRUE(reel.empty());
    EXPECT_EQ(round.WonCoins(), 0);
    EXPECT_EQ(Coins(), machinescenes::ServerCoins);
}

TEST_F(MachineSceneTest, QuillonShopWindowIsLoggedAndItsButtonOpensThePartnersPage) {
    Load(RegisterQuillonScene, kQuillonSceneName);
    ASSERT_TRUE(scene);
    auto* ui = dynamic_cast<QuillonSlotUI*>(scene->SlotUI.get());
    ASSERT_TRUE(ui->quillonStoreButton);
    Tap(ui->quillonStoreButton);
    frames.Tick(30);
    auto windows = frames.engine().FindObjectsOfType<QuillonShopWindow>();
    // Exactly one window, which also makes the front element below valid to use.
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_TRUE(Logged(frames.engine(), QuillonShopWindow::DialogOpenEvent));
    // Has to stand before the second tap, which is what logs this event.
    EXPECT_FALSE(Logged(frames.engine(), QuillonShopWindow::PageOpenEvent));
    Tap(windows.front()->visitButton);
    frames.Tick();
    const auto& opened = frames.engine().Service<platform::Browser>().openedUrls();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened.front(), "https://shop.quillon.example/slots");
    EXPECT_TRUE(Logged(frames.engine(), QuillonShopWindow::PageOpenEvent));
}
