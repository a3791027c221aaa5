// The test machine's scene end to end against the loopback game server: a paid spin from the
// controller's TryToSpin through the report, the reels' stop sequence onto the drawn screens and the
// hit presentation to the merged balance; and a bought bonus game's free spins on their own draw.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "foundation/AccessToken.h"
#include "foundation/GameData.h"
#include "foundation/time/AbsoluteTime.h"
#include "platform/engine/Engine.h"
#include "platform/services/Audio.h"
#include "platform/services/Random.h"
#include "slots/machines/TestMachine/TestMachineScene.h"
#include "slots/presentation/effects/KvSlotEffect.h"
#include "slots/presentation/reels/StandardReel.h"
#include "slots/presentation/stops/DefaultReelsAnimationController.h"
#include "slots/presentation/symbols/KVSlotSymbolView.h"
#include "support/LogCapture.h"
#include "TestMachineFixture.h"
#include "support/game/GameServerFixture.h"

using namespace game;
using platform::Ref;

namespace {

using testmachine::kStartCoins;

class TestMachineSpin : public testmachine::TestMachineSceneTest {
protected:
    // Spins last many game seconds; coarser frames keep the loop short.
    void TickUntilIdle() {
        if (!frames.TickUntil([&] { return completed > 0; }, std::chrono::seconds(30), 1.0 / 30))
            ADD_FAILURE() << "the spin never completed";
    }
    void WatchSpin() {
        auto& events = scene->SlotUI->UiEvents();
        events.OnSpinStarted.Subscribe([&](const SlotFullResult& r) { full = r; });
        events.OnRoundCompleted.Subscribe([&](const BaseSlotUI::RoundCompletedEvent&) { ++completed; });
    }
    std::size_t LineHitsOf(const SlotFullResult& r) const {
        std::size_t n = 0;
        for (const auto& round : r.RoundResult) n += round->LineHitResults.size();
        return n;
    }

    SlotFullResult full;
    int completed = 0;
};

}  // namespace

TEST_F(TestMachineSpin, PaidSpinStopsTheReelsOnTheDrawAndMergesTheServerBalance) {
    ASSERT_TRUE(scene);
    auto& controller = scene->Controller();
    WatchSpin();
    std::size_t presentedHits = 0;
    auto drawer = scene->SlotUI->SlotLineDrawer();
    ASSERT_TRUE(drawer);
    EXPECT_EQ(drawer->SymbolSize(), scene->SlotUI->SymbolSize());  // given on the UI's first frame
    std::size_t mostLines = 0;
    bool othersDimmed = false;
    scene->SlotUI->commonSlotUIConfiguration->lineHitAnimator->OnLineHitObservable().Subscribe([&](const HitInfo&) {
        ++presentedHits;
        mostLines = std::max(mostLines, drawer->CurrentLines().size());
    });

    const std::int64_t bet = controller.Bet;
    ASSERT_GT(bet, 0);
    controller.TryToSpin(nullptr);
    EXPECT_EQ(GameData::User()->profile->coins.Value(), kStartCoins - bet);
    EXPECT_TRUE(controller.DuringSpin());
    if (!frames.TickUntil(
            [&] {
                for (const auto& column : scene->SlotUI->DisplayedSymbols)
                    for (const auto& view : column)
                        if (view && view->canvasGroup().alpha() < 0.5f) othersDimmed = true;
                return completed > 0;
            },
            std::chrono::seconds(30), 1.0 / 30))
        ADD_FAILURE() << "the spin never completed";

    EXPECT_EQ(GameData::User()->profile->coins.Value(), 987654);
    EXPECT_FALSE(controller.DuringSpin());
    // Hits were shown one line at a time over dimmed symbols; afterwards no line is left, nothing is
    // dimmed and every view is back on its reel.
    EXPECT_EQ(mostLines, 1u);
    EXPECT_TRUE(othersDimmed);
    EXPECT_TRUE(drawer->CurrentLines().empty());
    for (const auto& column : scene->SlotUI->DisplayedSymbols)
        for (const auto& view : column) {
            EXPECT_FLOAT_EQ(view->canvasGroup().alpha(), 1.0f);
            EXPECT_NE(view->gameObject().parent()->name(), "FocusedSymbols");
        }
    ASSERT_GT(LineHitsOf(full), 0u);  // the seed draws a winning screen
    EXPECT_EQ(presentedHits, LineHitsOf(full));
    std::size_t lineHitSounds = 0;
    for (const auto& shot : frames.engine().Service<platform::Audio>().oneShots()) lineHitSounds += shot.clip == "line_hit";
    EXPECT_EQ(lineHitSounds, presentedHits);
    ASSERT_FALSE(full.RoundResult.empty());
    const auto& lastDraw = full.RoundResult.back()->FirstDraw;
    const auto& reels = scene->SlotUI->Reels();
    ASSERT_EQ(reels.size(), 5u);
    ASSERT_EQ(scene->SlotUI->DisplayedSymbols.size(), 5u);
    for (std::size_t i = 0; i < reels.size(); ++i) {
        SCOPED_TRACE("reel " + std::to_string(i));
        const auto views = reels[i]->VisibleSymbolViews();
        ASSERT_EQ(views.size(), lastDraw[i].size());
        for (std::size_t row = 0; row < views.size(); ++row) {
            EXPECT_EQ(views[row]->SymbolInstance().Serial(), lastDraw[i][row].Serial());
            EXPECT_EQ(scene->SlotUI->DisplayedSymbols[i][row], views[row]);
        }
    }
    EXPECT_EQ(testsupport::GameServerTest::DecryptSpinReport(server.Requests().back().body).find(R"("sid":9001)"), 1u);
}

// A bought bonus game starts from scatters on the first three reels: its cost is charged, the later
// reels wait under their overlays, the free spins are drawn and spun with the free-spin weights, the
// free-spins effect shows once, and after the last free spin the reels spin with the base draw again.
TEST_F(TestMachineSpin, BoughtBonusGameRunsItsFreeSpinsOnTheirOwnDraw) {
    ASSERT_TRUE(scene);
    auto& controller = scene->Controller();
    WatchSpin();
    const auto& machine = scene->Assets();
    std::vector<KVSlotSymbolsProvider*> providersAtRoundStart;
    scene->SlotUI->UiEvents().OnEverySpinStarted.Subscribe(
        [&](platform::Unit) { providersAtRoundStart.push_back(scene->SlotUI->Reels().front()->SymbolsProvider); });
    auto stops = frames.engine().FindObjectsOfType<DefaultReelsAnimationController>().front();
    int effectsSeen = 0;
    bool overlayShown = false;
    bool effectWasVisible = false;

    const std::int64_t cost = controller.Bet * 50;
    controller.OnBonusGamePurchasePackageSelected(0);
    EXPECT_EQ(GameData::User()->profile->coins.Value(), kStartCoins - cost);
    if (!frames.TickUntil(
            [&] {
                const bool visible = !frames.engine().FindObjectsOfType<KvSlotEffect>().empty();
                if (visible && !effectWasVisible) ++effectsSeen;
                effectWasVisible = visible;
                if (stops->specialSymbolDrawEffectOverlayObjects[2].drawEffect->activeSelf()) overlayShown = true;
                return completed > 0;
            },
            std::chrono::seconds(60), 1.0 / 30))
        FAIL() << "the bonus game never completed";

    ASSERT_GE(full.RoundResult.size(), 11u);
    EXPECT_TRUE(full.PurchasedBonusGame);
    EXPECT_EQ(full.FreeSpinsHistory[1], 10);  // three scatters pay ten free spins
    EXPECT_TRUE(overlayShown);
    EXPECT_GE(effectsSeen, 1);
    ASSERT_EQ(providersAtRoundStart.size(), full.RoundResult.size());
    EXPECT_EQ(providersAtRoundStart.front(), machine.baseProvider.get());
    for (std::size_t i = 1; i < providersAtRoundStart.size(); ++i)
        EXPECT_EQ(providersAtRoundStart[i], machine.freeSpinsProvider.get()) << "round " << i;
    EXPECT_EQ(scene->SlotUI->Reels().front()->SymbolsProvider, machine.baseProvider.get());
    EXPECT_EQ(GameData::User()->profile->coins.Value(), 987654);
    const auto report = testsupport::GameServerTest::DecryptSpinReport(server.Requests().back().body);
    EXPECT_NE(report.find(R"("bpc":)" + std::to_string(cost)), std::string::npos);
}
