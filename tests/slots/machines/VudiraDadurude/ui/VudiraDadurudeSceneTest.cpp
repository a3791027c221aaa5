// VudiraDadurude's scene played against the loopback game server: the machine's jackpot progress fills
// reel by reel as the reels stop and runs back to 0 before the next round's reels stop; the gift screen
// reveals the drawn rounds in their order whichever gift is opened, opens a gift by itself after 10 s
// without a tap, ends after a first empty gift, and a gift bonus plays from a spin back to the machine.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "../../common/MachineSceneFixture.h"
#include "foundation/i18n/I18n.h"
#include "platform/engine/Engine.h"
#include "slots/machines/VudiraDadurude/VudiraDadurudeSlotController.h"
#include "slots/machines/VudiraDadurude/ui/VudiraDadurudeScene.h"
#include "slots/machines/VudiraDadurude/ui/VudiraDadurudeSlotUI.h"

using namespace game;
using machinescenes::MachineSceneTest;
using Round = VudiraDadurudeRoundResult::BonusGameRound;

namespace {

platform::Ref<SlotVudiraDadurudeBonusGameGift> GiftNamed(const VudiraDadurudeBonusGameUi& screen, const std::string& name) {
    for (const auto& belt : screen.ConveyorBelts())
        for (const auto& gift : belt->Gifts())
            if (gift->gameObject().name() == name) return gift;
    return {};
}

int JackpotsOn(const SlotGrid& grid, std::size_t reel) {
    int n = 0;
    for (const auto& cell : grid.at(reel)) n += cell.Symbol()->symbolName == "JACKPOT" ? 1 : 0;
    return n;
}

}  // namespace

// Jackpot symbols only on the second and the fifth reel, about two and one of three rows. Would catch
// the progress counted all at once or from another reel, the count of the round before kept, or the
// next round's reels stopping before the progress has run back to 0.
TEST_F(MachineSceneTest, VudiraDadurudeProgressFillsAsTheReelsStopAndRunsBackBeforeTheNextReelsStop) {
    Rig(kVudiraDadurudeConfigFile, [](nlohmann::json& file) {
        file["machine"]["anyJackpotSymbolDrawChanceInPercents"] = 0;
        ClearWeights(file, "base");
        SetWeights(file, "base", "CHERRY", {1, 1, 1, 1, 2});
        SetWeights(file, "base", "JACKPOT", {0, 2, 0, 0, 1});
    });
    Load(RegisterVudiraDadurudeScene, kVudiraDadurudeSceneName);
    ASSERT_TRUE(scene);
    auto* ui = dynamic_cast<VudiraDadurudeSlotUI*>(scene->SlotUI.get());
    ASSERT_NE(ui, nullptr);
    ui->jackpotProgressDecrementAnimationDuration = 1;
    std::vector<std::pair<std::int32_t, std::int32_t>> stops;  // reel, progress after it stopped
    std::vector<double> stopTimes;
    std::vector<platform::Disposable> subscriptions;
    for (const auto& reel : ui->Reels())
        subscriptions.push_back(reel->OnReelAnimationCompletedObservable().Subscribe([&, ui](std::int32_t index) {
            stops.emplace_back(index, ui->jackpotProgress->CurrentProgress());
            stopTimes.push_back(platform::Time::time());
        }));

    bool found = false;
    for (int spin = 0; spin < 40 && !found; ++spin) {
        stops.clear();
        completed = 0;
        TapSpinButton();
        ASSERT_TRUE(TickUntilCompleted()) << "spin " << spin;
        const auto& grid = full.RoundResult.at(0)->FirstDraw;
        found = JackpotsOn(grid, 1) == 2 && JackpotsOn(grid, 4) == 1;
    }
    ASSERT_TRUE(found) << "no spin with two jackpot symbols on the second reel and one on the fifth";
    const std::vector<std::pair<std::int32_t, std::int32_t>> expected = {{0, 0}, {1, 2}, {2, 2}, {3, 2}, {4, 3}};
    EXPECT_EQ(stops, expected);
    EXPECT_EQ(ui->jackpotProgress->ShownProgress(), 3);

    stops.clear();
    stopTimes.clear();
    completed = 0;
    std::vector<std::int32_t> shown;
    double started = -1;
    TapSpinButton();
    ASSERT_TRUE(frames.TickUntilWithin(
        [&] {
            const auto now = ui->jackpotProgress->ShownProgress();
            if (shown.empty() || shown.back() != now) {
                if (shown.size() == 1 && started < 0) started = platform::Time::time();
                shown.push_back(now);
            }
            return completed > 0;
        },
        60, 1.0 / 30));
    ASSERT_FALSE(stopTimes.empty());
    ASSERT_GE(shown.size(), 4u);
    EXPECT_EQ(std::vector<std::int32_t>(shown.begin(), shown.begin() + 4), (std::vector<std::int32_t>{3, 2, 1, 0}));
    // Picture 2 shows as the presentation starts; the first reel stops no sooner than 3 steps later.
    EXPECT_GE(stopTimes.front() - started, 3.0 - 1.0 / 30);
    for (auto& subscription : subscriptions) subscription.Dispose();
}

// Would catch an outcome taken from the gift tapped instead of the drawn order, the automatic opening
// not coming after 10 s or not waiting again after a tap, a timer left running after the last gift,
// and the prize label counted from payout × bet / 100.
TEST_F(MachineSceneTest, VudiraDadurudeGiftsRevealTheDrawnRoundsInOrderAndOpenByThemselvesAfterTenSeconds) {
    Load(RegisterVudiraDadurudeScene, kVudiraDadurudeSceneName);
    ASSERT_TRUE(scene);
    auto* ui = dynamic_cast<VudiraDadurudeSlotUI*>(scene->SlotUI.get());
    ASSERT_NE(ui, nullptr);
    auto screen = ui->bonusGameUi;
    const auto& config = *ui->configuration;
    const std::int64_t bet = 40;
    const std::vector<Round> rounds = {{true, 1, false}, {true, 2, false}, {false, 2, false}};
    screen->StartRoutine(screen->StartBonusGame(rounds, bet));
    const double belts = screen->entryAnimationDuration + screen->conveyorsAnimationDuration;
    frames.Advance(belts + 0.1);
    ASSERT_EQ(screen->OpenedGifts(), 0);
    frames.Advance(9.8);
    EXPECT_EQ(screen->OpenedGifts(), 0) << "opened before 10 s";
    frames.Advance(0.3);
    ASSERT_EQ(screen->OpenedGifts(), 1) << "no gift opened by itself after 10 s";

    frames.Advance(5);
    auto tapped = GiftNamed(*screen, "Gift12");
    ASSERT_TRUE(tapped);
    if (tapped->Opened()) tapped = GiftNamed(*screen, "Gift13");
    screen->OnGiftClick(tapped);
    ASSERT_EQ(screen->OpenedGifts(), 2);
    EXPECT_EQ(tapped->label->text(), I18n::Get("VUDIRADADURUDE_GIFT_JACKPOT")) << "the second round collected";
    screen->OnGiftClick(tapped);
    EXPECT_EQ(screen->OpenedGifts(), 2) << "an opened gift opened again";
    frames.Advance(9.8);
    EXPECT_EQ(screen->OpenedGifts(), 2) << "the wait did not start again after the tap";
    frames.Advance(0.3);
    ASSERT_EQ(screen->OpenedGifts(), 3);
    EXPECT_EQ(screen->jackpotProgress->CurrentProgress(), 2);
    const auto payout = config.JackpotSymbol()->GetPayoutForChainHitLength(2);
    frames.Advance(1);
    EXPECT_EQ(screen->currentJackpotValue->CurrentValue(), bet * (payout / 100));
    int empty = 0;
    for (const auto& belt : screen->ConveyorBelts())
        for (const auto& gift : belt->Gifts()) empty += gift->Opened() && gift->label->text() == I18n::Get("VUDIRADADURUDE_GIFT_EMPTY");
    EXPECT_EQ(empty, 1);
    ASSERT_TRUE(frames.TickUntilWithin([&] { return !screen->Showing(); }, 20));
    EXPECT_EQ(screen->OpenedGifts(), 3);
    for (const auto& belt : screen->ConveyorBelts())
        for (const auto& gift : belt->Gifts()) EXPECT_FALSE(gift->Opened()) << "left opened after the bonus";
    EXPECT_EQ(screen->jackpotProgress->CurrentProgress(), 0);
}

// Would catch a first empty gift that leaves the screen waiting for another, or a prize shown for it.
TEST_F(MachineSceneTest, VudiraDadurudeGiftScreenEndsAfterAFirstEmptyGift) {
    Load(RegisterVudiraDadurudeScene, kVudiraDadurudeSceneName);
    ASSERT_TRUE(scene);
    auto* ui = dynamic_cast<VudiraDadurudeSlotUI*>(scene->SlotUI.get());
    ASSERT_NE(ui, nullptr);
    auto screen = ui->bonusGameUi;
    screen->StartRoutine(screen->StartBonusGame({{false, 0, false}}, 100));
    frames.Advance(screen->entryAnimationDuration + screen->conveyorsAnimationDuration + 0.1);
    screen->OnGiftClick(GiftNamed(*screen, "Gift1"));
    EXPECT_EQ(screen->OpenedGifts(), 1);
    screen->OnGiftClick(GiftNamed(*screen, "Gift2"));
    EXPECT_EQ(screen->OpenedGifts(), 1) << "a second gift opened after the last round";
    ASSERT_TRUE(frames.TickUntilWithin([&] { return !screen->Showing(); }, 10));
    EXPECT_EQ(screen->currentJackpotValue->CurrentValue(), 0);
    EXPECT_EQ(SoundsPlayed("vudiradadurude_gift_empty"), 1u);
}

// Bonus scatters on every reel open the gifts on every paid round. Would catch the chain stalled after
// the gift screen or the machine left hidden, and the balance not merged.
TEST_F(MachineSceneTest, VudiraDadurudePlaysAGiftBonusFromASpinBackToTheMachine) {
    Rig(kVudiraDadurudeConfigFile, [](nlohmann::json& file) {
        ClearWeights(file, "base");
        SetWeights(file, "base", "CHERRY", {1, 1, 1, 1, 1});
        SetWeights(file, "base", "BONUS", {1, 0, 0, 0, 0});
        for (auto& symbol : file["symbols"])
            if (symbol["symbolName"] == "BONUS") symbol["payouts"] = "1,1,1";
    });
    Load(RegisterVudiraDadurudeScene, kVudiraDadurudeSceneName);
    ASSERT_TRUE(scene);
    auto* ui = dynamic_cast<VudiraDadurudeSlotUI*>(scene->SlotUI.get());
    ASSERT_NE(ui, nullptr);
    bool opened = false;
    for (int spin = 0; spin < 20 && !opened; ++spin) {
        completed = 0;
        TapSpinButton();
        ASSERT_TRUE(frames.TickUntilWithin([&] { return completed > 0; }, 600, 1.0 / 20)) << "spin " << spin;
        opened = full.RoundResult.at(0)->HasBonusGameResult();
    }
    ASSERT_TRUE(opened);
    EXPECT_FALSE(ui->bonusGameUi->Showing());
    EXPECT_FLOAT_EQ(ui->defaultScreenTransition->machineCanvasGroup->alpha(), 1.0f);
    EXPECT_EQ(Coins(), machinescenes::ServerCoins);
}
