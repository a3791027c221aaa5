// The test machine's windows against the loopback game server: the auto-play window from the board's
// auto-play button, the bet selection from the bet-choice button, the bonus purchase from "BuyBonus"
// and the info window from "Info", each tapped as a player taps them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "foundation/format/EngineeringNotation.h"
#include "foundation/i18n/I18n.h"
#include "platform/engine/Engine.h"
#include "platform/toolkit/EventSystem.h"
#include "platform/toolkit/TextView.h"
#include "slots/presentation/windows/KVSlotWindows.h"
#include "TestMachineFixture.h"
#include "ui/dialogs/DialogWindow.h"

using namespace game;
using platform::Ref;

namespace {

class TestMachineWindows : public testmachine::TestMachineSceneTest {
protected:
    void TapOn(const platform::Component& c) {
        platform::EventSystem::current().Tap(c.GetComponent<platform::RectTransform>()->WorldRect().center());
        frames.Tick();
    }
    template <class W>
    Ref<W> Opened() {
        auto found = frames.engine().FindObjectsOfType<W>();
        return found.empty() ? Ref<W>{} : found.back();
    }
    // Past the window's entry animation, so its input cover is gone.
    template <class W>
    Ref<W> OpenedAfterEntry() {
        frames.Advance(0.5);
        return Opened<W>();
    }
    double Now() { return static_cast<double>(frames.clock().NowNanos()) / 1e9; }
    Ref<KVSlotWindows> Windows() { return Opened<KVSlotWindows>(); }
};

}  // namespace

// Would catch unlimited settings reopening at 0 spins or saving none.
TEST_F(TestMachineWindows, UnlimitedLastSettingsOpenAtOneAndSaveOne) {
    ASSERT_TRUE(scene);
    auto& controller = scene->Controller();
    controller.SaveSelectedAutoPLaySettings(AutoPlayData{true, false, true, std::nullopt});
    TapOn(*scene->Board.autoPlayButton);
    auto window = OpenedAfterEntry<AutoPlayWindow>();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->spinsAmountText->text(), "1");
    EXPECT_TRUE(window->quickSpinToggle->isOn());
    EXPECT_FALSE(window->decreaseButton->interactable());
    TapOn(*window->saveButton);
    ASSERT_TRUE(controller.AutoPlayData);
    EXPECT_EQ(controller.AutoPlayData->NumberOfSpins, 1);
    EXPECT_TRUE(controller.AutoPlayData->QuickSpin);
    EXPECT_EQ(controller.GetMemorizedAutoPlayData()->NumberOfSpins, 1);
    frames.Advance(0.5);
    EXPECT_FALSE(Opened<AutoPlayWindow>());
}

// Would catch the hold stepping past the maximum, at a wrong pace, or the bounds not disabling the
// buttons.
TEST_F(TestMachineWindows, HoldingIncreaseStepsToTheMaximumEveryFiftiethOfASecond) {
    ASSERT_TRUE(scene);
    TapOn(*scene->Board.autoPlayButton);
    auto window = OpenedAfterEntry<AutoPlayWindow>();
    ASSERT_TRUE(window);
    auto& slider = *window->spinsAmountSlider;
    EXPECT_EQ(slider.maxValue(), 1000.0f);
    auto& events = platform::EventSystem::current();
    events.Press(window->increaseButton->GetComponent<platform::RectTransform>()->WorldRect().center());
    constexpr double dt = AutoPlayWindow::kStepInterval;
    ASSERT_TRUE(frames.TickUntil([&] { return slider.value() > 1; }, std::chrono::seconds(5), dt));
    const double firstStep = Now();
    int steps = 1;
    float last = slider.value();
    while (slider.value() < 1000 && Now() - firstStep < 30) {
        frames.Tick(1, dt);
        if (slider.value() != last) {
            EXPECT_EQ(slider.value(), last + 1);
            ++steps;
            last = slider.value();
        }
    }
    EXPECT_EQ(steps, 999);
    EXPECT_NEAR(Now() - firstStep, 998 * dt, 0.1);
    frames.Tick(10, dt);
    EXPECT_EQ(slider.value(), 1000.0f);
    EXPECT_EQ(window->spinsAmountText->text(), "1000");
    EXPECT_FALSE(window->increaseButton->interactable());
    EXPECT_TRUE(window->decreaseButton->interactable());
    events.Release();
    frames.Tick();
}

// Would catch a record of 0 spins starting auto play, or the window staying open.
TEST_F(TestMachineWindows, ZeroSpinsPublishesNothingButCloses) {
    ASSERT_TRUE(scene);
    TapOn(*scene->Board.autoPlayButton);
    auto window = OpenedAfterEntry<AutoPlayWindow>();
    ASSERT_TRUE(window);
    int saved = 0;
    window->OnSave().Subscribe([&](const AutoPlayData&) { ++saved; }).AddTo(*window);
    window->spinsAmountSlider->SetRange(0, 1000);
    window->spinsAmountSlider->SetValue(0);
    TapOn(*window->saveButton);
    EXPECT_EQ(saved, 0);
    EXPECT_FALSE(scene->Controller().AutoSpin());
    frames.Advance(0.5);
    EXPECT_FALSE(Opened<AutoPlayWindow>());
}

// Would catch a wrong bet list, column count or next-stake line, or a re-click of the active bet
// being swallowed.
TEST_F(TestMachineWindows, BetSelectionListsTheLevelsBetsAndTheNextOne) {
    ASSERT_TRUE(scene);
    auto& controller = scene->Controller();
    TapOn(*scene->Board.betScreen->BetChoiceButton());
    auto window = OpenedAfterEntry<BetsSelectorWindow>();
    ASSERT_TRUE(window);
    ASSERT_EQ(window->Items().size(), 6u);  // level 10 unlocks the bets up to level 8
    EXPECT_EQ(window->fixedColumnNumber, 3);
    EXPECT_TRUE(window->nextStakeContainer->activeSelf());
    EXPECT_NE(window->nextLevelText->text().find("12"), std::string::npos) << window->nextLevelText->text();
    ASSERT_TRUE(window->ActiveItem());
    EXPECT_EQ(window->ActiveItem()->BetIndex(), controller.CurrentBetIndex());

    std::vector<std::int32_t> chosen;
    window->OnBetSelected().Subscribe([&](std::int32_t i) { chosen.push_back(i); }).AddTo(*window);
    TapOn(*window->Items()[1]->Button());
    EXPECT_EQ(controller.CurrentBetIndex(), 1);
    TapOn(*window->Items()[1]->Button());
    EXPECT_EQ(chosen, (std::vector<std::int32_t>{1, 1}));
    EXPECT_EQ(window->ActiveItem(), window->Items()[1]);
    EXPECT_EQ(window->Items()[1]->buttonImage->color(), window->Items()[1]->highlightedColor);
    EXPECT_EQ(window->Items()[0]->buttonImage->color(), window->Items()[0]->defaultColor);
    EXPECT_TRUE(Opened<BetsSelectorWindow>());  // the player closes it
}

// Would catch the highest level keeping a next-stake line or 3 columns, and a click with no active
// item (an index outside the list) crashing.
TEST_F(TestMachineWindows, AtTheTopLevelFourColumnsAndAnOutOfRangeIndexIsSafe) {
    ASSERT_TRUE(scene);
    GameData::User()->profile->level.SetValue(50);
    auto window = Windows()->OpenBetsSelectorWindow(99);
    frames.Advance(0.5);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->Items().size(), 10u);
    EXPECT_EQ(window->fixedColumnNumber, 4);
    EXPECT_EQ(window->itemsContainer->constraintCount, 4);
    EXPECT_FALSE(window->nextStakeContainer->activeSelf());
    EXPECT_FALSE(window->ActiveItem());
    TapOn(*window->Items()[0]->Button());
    EXPECT_EQ(window->ActiveItem(), window->Items()[0]);
    EXPECT_EQ(scene->Controller().CurrentBetIndex(), 0);
}

// Would catch an unaffordable package being hidden or refused instead of dimmed and answered with the
// not-enough-coins dialog.
TEST_F(TestMachineWindows, UnaffordableBonusPackageIsDimmedAndGetsTheNotEnoughCoinsDialog) {
    ASSERT_TRUE(scene);
    auto windows = Windows();
    ASSERT_TRUE(windows->bonusGamePurchaseButton->gameObject().activeSelf());
    const std::int64_t bet = scene->Controller().Bet;
    GameData::User()->profile->coins.SetValue(bet * 60);  // covers the 50x package, not the 100x one
    TapOn(*windows->bonusGamePurchaseButton);
    auto window = OpenedAfterEntry<BonusGamePurchaseWindow>();
    ASSERT_TRUE(window);
    ASSERT_EQ(window->Packages().size(), 2u);
    EXPECT_EQ(window->Packages()[0]->canvasGroup->alpha(), 1.0f);
    EXPECT_EQ(window->Packages()[1]->canvasGroup->alpha(), BonusGamePurchasePackage::kUnavailableAlpha);
    EXPECT_EQ(window->Packages()[1]->costText->text(), EngineeringNotation::Convert(static_cast<double>(bet * 100), 4));

    TapOn(*window->Packages()[1]->smallButton);
    frames.Advance(0.5);
    EXPECT_FALSE(Opened<BonusGamePurchaseWindow>());
    auto dialogs = frames.engine().FindObjectsOfType<DialogWindow>();
    ASSERT_FALSE(dialogs.empty());
    EXPECT_EQ(dialogs.back()->messageText->text(), I18n::Get("NOT_ENOUGH_COINS_TO_PURCHASE_BONUS_GAME"));
    EXPECT_FALSE(scene->Controller().DuringSpin());
    EXPECT_EQ(Coins(), bet * 60);
}

// Would catch a second Init adding to the first list of packages.
TEST_F(TestMachineWindows, BonusWindowInitTwiceKeepsOnlyTheSecondList) {
    ASSERT_TRUE(scene);
    auto windows = Windows();
    auto window = windows->OpenBonusGamePurchaseWindow();
    ASSERT_TRUE(window);
    window->Init({{0, 10, true, "a"}});
    frames.Tick();
    EXPECT_EQ(window->packagesContainer->childCount(), 1u);
    EXPECT_EQ(window->Packages().size(), 1u);
}

// Would catch the info button missing or the window not built from the machine's configuration.
TEST_F(TestMachineWindows, InfoButtonOpensThePayTableAndPayLines) {
    ASSERT_TRUE(scene);
    TapOn(*Windows()->infoButton);
    auto window = OpenedAfterEntry<SlotInfoWindow>();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->headersSlotNames.front()->text(), scene->Controller().Config().SlotData().name);
    EXPECT_EQ(window->linesType, LinesType::NORMAL);
    const auto lines = scene->Controller().HitChecker()->LinesManager()->Lines().size();
    EXPECT_EQ(window->linesPage->linesSpawnPlace->gameObject().childCount(), lines);
    EXPECT_GT(window->payTable->valueRows->gameObject().childCount(), 0u);
    const auto screen = platform::RenderTextView();
    EXPECT_NE(screen.find("Info"), std::string::npos) << screen;
}
