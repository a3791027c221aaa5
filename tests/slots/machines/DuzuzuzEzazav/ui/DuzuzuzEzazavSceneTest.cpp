// DuzuzuzEzazav's scene against the loopback game server: paid spins whose grid falls in, cascades
// and ends on the server's balance; a paid round that wins free spins goes in and out through the
// background's transitions with the ladders swapped; the ladder screens light one per pass up to the
// fourth; the background picks its way back by the chain's win; and the hidden code button.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "../../common/MachineSceneFixture.h"
#include "platform/toolkit/Animator.h"
#include "slots/machines/DuzuzuzEzazav/ui/DuzuzuzEzazavCodeButton.h"
#include "slots/machines/DuzuzuzEzazav/ui/DuzuzuzEzazavScene.h"
#include "slots/machines/DuzuzuzEzazav/ui/DuzuzuzEzazavSlotUI.h"
#include "slots/presentation/presenters/KVSlotLineHitAnimator.h"
#include "ui/dialogs/DialogWindow.h"

using namespace game;
using machinescenes::MachineSceneTest;

namespace {

class DuzuzuzEzazavPlay : public MachineSceneTest {
protected:
    DuzuzuzEzazavSlotUI* Ui() const { return dynamic_cast<DuzuzuzEzazavSlotUI*>(scene->SlotUI.get()); }
    platform::Ref<DuzuzuzEzazavBackgroundController> Background() {
        auto found = frames.engine().FindObjectsOfType<DuzuzuzEzazavBackgroundController>();
        return found.empty() ? platform::Ref<DuzuzuzEzazavBackgroundController>() : found.front();
    }
    std::size_t Fired(const char* trigger) {
        const auto& fired = Background()->transitionsAnimator->firedTriggers();
        return static_cast<std::size_t>(std::count(fired.begin(), fired.end(), platform::Animator::StringToHash(trigger)));
    }
    std::vector<std::string> ScreenTexts() const {
        std::vector<std::string> texts;
        for (const auto& screen : Ui()->multipliersScreens) texts.push_back(screen->multiplierText->text());
        return texts;
    }
    std::size_t LitScreens() const {
        std::size_t lit = 0;
        for (const auto& screen : Ui()->multipliersScreens) lit += screen->IsLit();
        return lit;
    }
};

}  // namespace

// Faults caught: the first grid not falling in until the server has answered; a paid spin that never
// completes or ends on another balance than the server's.
TEST_F(DuzuzuzEzazavPlay, PaidSpinsFallInWhileTheAnswerIsAwaitedAndCascadeToTheMergedBalance) {
    server.On("POST", "/rest/slot/spin",
              std::move(testsupport::Reply::Ok(R"({"userResponse":{"id":42,"profile":{"id":42,"coins":987654,"level":10},)"
                                               R"("misc":{},"notificationSettings":{},"gameSettings":{}},"safe":null,)"
                                               R"("quest":null,"treasureMapFreeSpinAdded":false})")
                            .HeldUntilReleased()));
    Load(RegisterDuzuzuzEzazavScene, kDuzuzuzEzazavSceneName);
    ASSERT_TRUE(scene);
    ASSERT_NE(Ui(), nullptr);
    EXPECT_EQ(ScreenTexts(), (std::vector<std::string>{"X1", "X2", "X3", "X5"}));
    TapSpinButton();
    frames.Tick(50, 1.0 / 10);
    ASSERT_FALSE(full.RoundResult.empty());
    const auto& first = dynamic_cast<const DuzuzuzEzazavRoundResult&>(*full.RoundResult.front());
    const auto& fill = first.FallingSymbolsRoundResult.Respins().front().PreHitResultsActions().back();
    const auto& displayed = scene->SlotUI->DisplayedSymbols;
    ASSERT_EQ(displayed.size(), 5u);
    // Every cell the fill made shows its symbol, the last to land included.
    std::size_t filled = 0;
    for (std::int32_t reel = 0; reel < fill.ReelsCount(); ++reel)
        for (const auto& action : fill.GetReelActions(reel))
            if (action.ActionType() == FallingSymbolsAction::Type::CREATE && action.AfterActionPosition()) {
                ++filled;
                const auto row = static_cast<std::size_t>(action.AfterActionPosition()->second);
                const auto& view = displayed[static_cast<std::size_t>(reel)].at(row);
                ASSERT_TRUE(view) << "the first grid did not fall in before the answer: " << reel << "," << row << " is empty";
                EXPECT_EQ(view->GetId(), action.SymbolInstance().InstanceId()) << reel << "," << row;
            }
    EXPECT_EQ(filled, 15u);
    EXPECT_EQ(completed, 0);
    server.Release("POST", "/rest/slot/spin");
    ASSERT_TRUE(TickUntilCompleted(1.0 / 10));
    EXPECT_EQ(Coins(), machinescenes::ServerCoins);
    server.On("POST", "/rest/slot/spin",
              testsupport::Reply::Ok(R"({"userResponse":{"id":42,"profile":{"id":42,"coins":987654,"level":10},)"
                                     R"("misc":{},"notificationSettings":{},"gameSettings":{}},"safe":null,)"
                                     R"("quest":null,"treasureMapFreeSpinAdded":false})"));
    for (int spin = 0; spin < 3; ++spin) {
        completed = 0;
        TapSpinButton();
        ASSERT_TRUE(TickUntilCompleted(1.0 / 10)) << "spin " << spin;
        EXPECT_EQ(Coins(), machinescenes::ServerCoins);
        ExpectDisplayedSymbolsShow(full.RoundResult.back()->FirstDraw, 5);
    }
}

// Scatters crowd the paid round's grid (free spins won, one per scatter hit) and often the free
// spins' grids too; the test spins until a chain has retriggered.
// Faults caught: the transition into free spins replayed on a retrigger, the bonus ladder not shown
// in free spins or not swapped back, the way back not chosen by the whole chain's win.
TEST_F(DuzuzuzEzazavPlay, FreeSpinsGoInOnceAndBackByTheChainsWin) {
    Rig(kDuzuzuzEzazavConfigFile, [](nlohmann::json& file) {
        SetWeights(file, "base", "SCATTER", {60, 60, 60, 60, 60});
        SetWeights(file, "freeSpins", "SCATTER", {18, 18, 18, 18, 18});
        // One free spin for any scatter hit keeps the chain short.
        for (auto& symbol : file["symbols"])
            if (symbol["symbolName"] == "SCATTER") symbol["payouts"] = "0,0,1,1,1";
    });
    Load(RegisterDuzuzuzEzazavScene, kDuzuzuzEzazavSceneName);
    ASSERT_TRUE(scene);
    std::vector<std::string> textsInFreeSpins;
    Ui()->UiEvents().OnEverySpinStarted.Subscribe([&](platform::Unit) {
        if (Ui()->IsInFreeSpinsState() && textsInFreeSpins.empty()) textsInFreeSpins = ScreenTexts();
    });
    // Spin until a paid round's free spins retrigger.
    std::size_t retriggers = 0;
    std::size_t toBonus = 0;
    std::vector<std::size_t> toStandard(3);
    for (int spin = 0; spin < 30 && retriggers == 0; ++spin) {
        textsInFreeSpins.clear();
        toBonus = Fired(DuzuzuzEzazavBackgroundController::ToBonusGameAnimationTrigger);
        for (std::size_t i = 0; i < 3; ++i) toStandard[i] = Fired(DuzuzuzEzazavBackgroundController::ToNormalGameAnimationTriggers[i]);
        completed = 0;
        TapSpinButton();
        ASSERT_TRUE(TickUntilCompleted(1.0 / 5)) << "spin " << spin;
        for (std::size_t i = 1; i < full.RoundResult.size(); ++i) retriggers += full.RoundResult[i]->WonFreeSpins() > 0;
    }
    ASSERT_GT(retriggers, 0u) << "the draws never retriggered";
    EXPECT_EQ(Fired(DuzuzuzEzazavBackgroundController::ToBonusGameAnimationTrigger) - toBonus, 1u);
    EXPECT_EQ(textsInFreeSpins, (std::vector<std::string>{"X2", "X4", "X6", "X10"}));
    EXPECT_EQ(ScreenTexts(), (std::vector<std::string>{"X1", "X2", "X3", "X5"}));
    std::int64_t chain = 0;
    for (const auto& round : full.RoundResult) chain += round->WonCoins();
    const auto way = DuzuzuzEzazavBackgroundController::StandardTransitionIndex(
        &scene->Controller().Config(), chain, full.RoundResult.front()->Bet());
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(Fired(DuzuzuzEzazavBackgroundController::ToNormalGameAnimationTriggers[i]) - toStandard[i], i == way ? 1u : 0u)
            << i;
    EXPECT_FALSE(Ui()->IsInFreeSpinsState());
    EXPECT_EQ(Ui()->SumOfWonCoins(), 0);
    EXPECT_EQ(Coins(), machinescenes::ServerCoins);
}

// One reel row of three and one line, every cell the same symbol: each pass hits, so the round runs
// to the cascade's limit. Faults caught: a screen lit for pass 0 or past the fourth screen, screens
// lit after their pass's hits, the change sound for the first screen.
TEST_F(DuzuzuzEzazavPlay, TheLadderScreensLightOnePerPassUpToTheFourth) {
    Rig(kDuzuzuzEzazavConfigFile, [](nlohmann::json& file) {
        file["reelsSizes"] = {1, 1, 1};
        file["lines"] = {{0, 0, 0}};
        for (auto& table : file["symbolsProviders"])
            for (auto& entry : table["symbolDrawWeights"])
                entry["weightPerReel"] = std::vector<int>(3, entry["symbolName"] == "SHELL" ? 1 : 0);
    });
    Load(RegisterDuzuzuzEzazavScene, kDuzuzuzEzazavSceneName);
    ASSERT_TRUE(scene);
    frames.Tick(10, 1.0 / 10);
    EXPECT_EQ(LitScreens(), 1u);
    std::vector<std::size_t> litAtHits;
    scene->SlotUI->commonSlotUIConfiguration->lineHitAnimator->OnLineHitObservable().Subscribe(
        [&](const HitInfo&) { litAtHits.push_back(LitScreens()); });
    TapSpinButton();
    ASSERT_TRUE(TickUntilCompleted(1.0 / 5));
    const auto& round = dynamic_cast<const DuzuzuzEzazavRoundResult&>(*full.RoundResult.front());
    ASSERT_GT(round.FallingSymbolsRoundResult.Respins().size(), 5u);
    ASSERT_GE(litAtHits.size(), 5u);
    EXPECT_EQ(std::vector<std::size_t>(litAtHits.begin(), litAtHits.begin() + 5), (std::vector<std::size_t>{1, 2, 3, 4, 4}));
    EXPECT_EQ(SoundsPlayed("duzuzuzezazav_multiplier"), 3u);
    EXPECT_EQ(Ui()->CurrentMultiplierScreenIndex(), 3u);
}

// Faults caught: a win below the first threshold with no way back, an index read past the three
// transitions when the file has more thresholds, a product past 64 bits taken as reached.
TEST_F(DuzuzuzEzazavPlay, TheWayBackIsChosenByTheThresholdsTheWinReaches) {
    Rig(kDuzuzuzEzazavConfigFile, [](nlohmann::json& file) {
        file["winEffectsThresholds"].push_back({{"name", "Epic Win"}, {"threshold", 50}});
    });
    Load(RegisterDuzuzuzEzazavScene, kDuzuzuzEzazavSceneName);
    ASSERT_TRUE(scene);
    auto background = Background();
    ASSERT_TRUE(background);
    struct Case {
        std::int64_t coins;
        std::int64_t bet;
        const char* trigger;
        float length;
    };
    // Thresholds 10, 20, 30 and 50 times the bet.
    const Case cases[] = {
        {0, 100, "BigWinToStandardGameTrigger", 1.0f},
        {999, 100, "BigWinToStandardGameTrigger", 1.0f},
        {2000, 100, "MassiveWinToStandardGameTrigger", 1.5f},
        {3000, 100, "LegendaryWinToStandardGameTrigger", 2.0f},
        {5000, 100, "LegendaryWinToStandardGameTrigger", 2.0f},
        {std::numeric_limits<std::int64_t>::max(), std::numeric_limits<std::int64_t>::max() / 20, "MassiveWinToStandardGameTrigger", 1.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.coins);
        EXPECT_EQ(background->ToStandardGameTransition(c.coins, c.bet), c.length);
        EXPECT_EQ(background->transitionsAnimator->firedTriggers().back(), platform::Animator::StringToHash(c.trigger));
    }
    EXPECT_EQ(background->ToBonusGameTransition(), 1.5f);
    EXPECT_FALSE(logs.Contains(platform::LogLevel::Error, DuzuzuzEzazavBackgroundController::MissingClipError));
}

namespace {

class DuzuzuzEzazavCode : public DuzuzuzEzazavPlay {
protected:
    platform::Ref<DuzuzuzEzazavCodeButton> Button() {
        auto found = frames.engine().FindObjectsOfType<DuzuzuzEzazavCodeButton>();
        return found.empty() ? platform::Ref<DuzuzuzEzazavCodeButton>() : found.front();
    }
    // A press held for the given seconds of game time, then a frame for the check.
    void Press(double seconds) {
        auto& pointer = platform::EventSystem::current();
        pointer.Press(Button()->GetComponent<platform::RectTransform>()->WorldRect().center());
        frames.Tick();
        frames.Tick(static_cast<int>(seconds * 20), 1.0 / 20);
        pointer.Release();
        frames.Tick(5);
    }
    std::vector<std::string> Dialogs() {
        std::vector<std::string> texts;
        for (auto& dialog : frames.engine().FindObjectsOfType<DialogWindow>())
            if (dialog->messageText) texts.push_back(dialog->messageText->text());
        return texts;
    }
    void RigPattern(bool withButton) {
        Rig(kDuzuzuzEzazavConfigFile, [withButton](nlohmann::json& file) {
            if (withButton)
                file["machine"]["codeButton"] = {{"pattern", {"SL", "L"}}, {"promotionCode", "PROMO42"}};
            else
                file["machine"].erase("codeButton");
        });
        Load(RegisterDuzuzuzEzazavScene, kDuzuzuzEzazavSceneName);
    }
};

}  // namespace

// Faults caught: a wrong press that keeps the progress, a pattern that opens nothing or opens the
// dialog early, a code that is not the file's.
TEST_F(DuzuzuzEzazavCode, TheFilesPatternOpensTheDialogWithTheCodeAndAWrongPressRestartsIt) {
    RigPattern(true);
    ASSERT_TRUE(scene);
    ASSERT_TRUE(Button());
    const double longPress = Button()->longPressTime + 0.2;
    Press(0.1);
    Press(longPress);
    EXPECT_EQ(Button()->GroupIndex(), 1u);
    Press(0.1);  // the second group wants a long press
    EXPECT_EQ(Button()->GroupIndex(), 0u);
    EXPECT_EQ(Button()->PressIndex(), 0u);
    EXPECT_TRUE(Dialogs().empty());
    Press(0.1);
    Press(longPress);
    Press(longPress);
    ASSERT_EQ(Dialogs().size(), 1u);
    EXPECT_EQ(Dialogs().front(), ":)\n\nPROMO CODE FOR FIRST 3 PLAYERS\nPROMO42\n");
    EXPECT_EQ(Button()->GroupIndex(), 0u);
}

// Fault caught: a button that shows a code the file never gave.
TEST_F(DuzuzuzEzazavCode, WithoutAPatternInTheFileTheButtonDoesNothing) {
    RigPattern(false);
    ASSERT_TRUE(scene);
    for (int i = 0; i < 6; ++i) Press(i % 2 == 0 ? 0.1 : Button()->longPressTime + 0.2);
    EXPECT_TRUE(Dialogs().empty());
    EXPECT_EQ(Button()->GroupIndex(), 0u);
}
