// The bottom board's views and their binding to the controller: the spin button's looks, taps, long
// press and double click; the bet buttons' rules and steps; the last win; the auto-play count; the
// compass drop-chance bar's show, fill, hold and hide; and the board's visibility with its blocker.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "slots/presentation/board/BoardFixture.h"

using namespace game;
using platform::Unit;

namespace boardtest {
namespace {

struct TutorialState final : ISlotGameTutorial {
    bool available = false;
    bool betIncreased = false;
    bool GameTutorialAvailable() const override { return available; }
    bool GameTutorialSlotBetIncreased() const override { return betIncreased; }
    void OnSpinStarted(std::int64_t) override {}
};

bool Shown(const platform::Ref<platform::GameObject>& object) { return object && object->activeSelf(); }

}  // namespace

TEST_F(BoardTest, SpinButtonHasOneLookPerModeAppliedOnlyOnChange) {
    auto& spin = *board.spinButton;
    ASSERT_EQ(spin.CurrentMode(), SpinButtonMode::NORMAL);
    EXPECT_EQ(spin.SpriteState(), (ButtonSpriteState{"", "spin_button_pressed", "", ""}));

    struct Case {
        SpinButtonMode mode;
        const char* face;
        const char* pressed;
        bool label, stopIcon, freeSpins;
    };
    const Case cases[] = {
        {SpinButtonMode::AUTO_SPINS, "spin_button_auto", "spin_button_auto_pressed", false, true, false},
        {SpinButtonMode::FREE_SPINS, "spin_button_auto", "spin_button_auto_pressed", false, false, true},
        {SpinButtonMode::NORMAL, "spin_button", "spin_button_pressed", true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        spin.UpdateButtonState(c.mode);
        EXPECT_EQ(spin.CurrentMode(), c.mode);
        EXPECT_EQ(spin.buttonImage->sprite(), c.face);
        EXPECT_EQ(spin.SpriteState(), (ButtonSpriteState{"", c.pressed, "", ""}));
        EXPECT_EQ(Shown(spin.spinTextContainer), c.label);
        EXPECT_EQ(Shown(spin.stopAutoSpinIcon), c.stopIcon);
        EXPECT_EQ(Shown(spin.freeSpinsTextContainer), c.freeSpins);
    }

    // The same mode again resets nothing.
    spin.buttonImage->SetSprite("edited");
    spin.SetCurrentMode(SpinButtonMode::NORMAL);
    EXPECT_EQ(spin.buttonImage->sprite(), "edited");

    // The free spins left are written only in free-spins mode.
    spin.UpdateFreeSpinsCount(7);
    EXPECT_EQ(spin.freeSpinsText->text(), "");
    spin.UpdateButtonState(SpinButtonMode::FREE_SPINS);
    spin.UpdateFreeSpinsCount(7);
    EXPECT_EQ(spin.freeSpinsText->text(), "7");
    spin.UpdateButtonState(SpinButtonMode::AUTO_SPINS);
    spin.UpdateFreeSpinsCount(3);
    EXPECT_EQ(spin.freeSpinsText->text(), "7");
}

// A tap spins; a press held 1.5 s starts unlimited auto play, and lifting the finger afterwards does
// not count as a tap that would stop it again; the next tap stops it.
TEST_F(BoardTest, SpinButtonTapSpinsAndLongPressStartsAutoPlayThatTheReleaseKeeps) {
    auto& c = Bind();
    auto& spin = board.spinButton->gameObject();
    Tap(spin);
    EXPECT_EQ(ui.paidStarts, 1);
    EXPECT_TRUE(c.DuringSpin());
    ui.Complete();

    platform::EventSystem::current().Press(CentreOf(spin));
    frames.Advance(1.4);
    EXPECT_FALSE(c.AutoSpin());
    frames.Advance(0.15);
    EXPECT_TRUE(c.AutoSpin());
    platform::EventSystem::current().Release();
    frames.Tick();
    EXPECT_TRUE(c.AutoSpin());
    EXPECT_EQ(ui.paidStarts, 2);
    EXPECT_EQ(board.spinButton->CurrentMode(), SpinButtonMode::AUTO_SPINS);
    EXPECT_EQ(board.autoPlayButton->buttonText->text(), "\u221E");
    EXPECT_TRUE(board.autoPlayButton->buttonText->gameObject().activeSelf());

    ui.Complete();  // auto play goes on with the next spin
    EXPECT_EQ(ui.paidStarts, 3);
    Tap(spin);
    EXPECT_FALSE(c.AutoSpin());
    EXPECT_EQ(board.spinButton->CurrentMode(), SpinButtonMode::NORMAL);
    EXPECT_TRUE(Shown(board.autoPlayButton->icon));
    EXPECT_FALSE(board.autoPlayButton->buttonText->gameObject().activeSelf());
}

TEST_F(BoardTest, DoubleClickNeedsTwoTapsWithinTheInterval) {
    Bind();
    int doubles = 0;
    board.spinButton->SpinButtonDoubleClickListener().Subscribe([&](Unit) { ++doubles; });
    auto& spin = board.spinButton->gameObject();
    Tap(spin);
    frames.Advance(0.2);
    Tap(spin);
    EXPECT_EQ(doubles, 1);
    Tap(spin);  // a completed pair starts no new one
    frames.Advance(0.5);
    Tap(spin);
    EXPECT_EQ(doubles, 1);
    Tap(spin);
    EXPECT_EQ(doubles, 2);
}

// During the game tutorial a tap plays the tutorial's spin; double tap and long press do nothing,
// and the bet choice is not offered.
TEST_F(BoardTest, GameTutorialLeavesOnlyTheTapAndKeepsTheBetChoiceClosed) {
    tutorial.available = true;
    auto& c = Bind();
    int choices = 0;
    board.binder->OnBetSelectionRequested().Subscribe([&](std::int32_t) { ++choices; });
    auto& spin = board.spinButton->gameObject();
    Tap(spin);
    EXPECT_EQ(ui.tutorialStarts, 1);
    EXPECT_EQ(tutorial.spins.size(), 1u);
    ui.Complete();
    Tap(spin);
    ui.Complete();
    EXPECT_EQ(ui.fastAnimations, 0) << "the double tap does nothing";
    LongPress(spin);
    ui.Complete();
    EXPECT_FALSE(c.AutoSpin());
    Tap(board.betScreen->BetChoiceButton()->gameObject());
    EXPECT_EQ(choices, 0);
}

TEST_F(BoardTest, BetButtonsFollowTheLimitsAndTheTutorial) {
    TutorialState state;
    auto& increase = *board.betScreen->IncreaseBetButton();
    auto& decrease = *board.betScreen->DecreaseBetButton();
    increase.tutorial = &state;
    decrease.tutorial = &state;
    struct Case {
        std::int64_t bet;
        bool tutorial, raised, onBetText;
        bool increaseOn, decreaseOn;
    };
    const Case cases[] = {
        {100, false, false, false, true, false},  {500, false, false, false, true, true},
        {1000, false, false, false, false, true}, {500, true, false, false, true, false},
        {500, true, true, false, true, true},     {500, true, true, true, true, false},
        {500, true, false, true, true, false},    {1000, false, false, true, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bet << " tutorial " << c.tutorial << " raised " << c.raised << " text "
                                        << c.onBetText);
        state.available = c.tutorial;
        state.betIncreased = c.raised;
        increase.SetInteractable(!c.increaseOn);
        decrease.SetInteractable(!c.decreaseOn);
        if (c.onBetText)
            board.betScreen->UpdateCurrentBetValue("x", 100, 1000, c.bet);
        else
            board.betScreen->UpdateBetButtonsState(100, 1000, c.bet);
        EXPECT_EQ(IncreaseOn(), c.increaseOn);
        EXPECT_EQ(DecreaseOn(), c.decreaseOn);
    }
}

// Taps step the bet and show it; a long press on increase picks the largest affordable bet and a
// second the largest available one, and the release after a long press is no extra step.
TEST_F(BoardTest, BetButtonsStepTheBetAndLongPressesJumpToTheEnds) {
    auto& c = Bind(15'000);  // 15000 / 75 affords a start at 200
    EXPECT_EQ(BetText(), "200");
    auto& up = board.betScreen->IncreaseBetButton()->gameObject();
    auto& down = board.betScreen->DecreaseBetButton()->gameObject();
    Tap(up);
    Tap(up);
    EXPECT_EQ(c.Bet, 1000);
    EXPECT_EQ(BetText(), "1K");
    EXPECT_FALSE(IncreaseOn());
    Tap(up);
    EXPECT_EQ(c.Bet, 1000);
    for (int i = 0; i < 3; ++i) Tap(down);
    EXPECT_EQ(c.Bet, 100);
    EXPECT_FALSE(DecreaseOn());
    EXPECT_TRUE(IncreaseOn());

    Coins(600);
    LongPress(up);
    EXPECT_EQ(c.Bet, 500);
    LongPress(up);
    EXPECT_EQ(c.Bet, 1000);
    EXPECT_FALSE(IncreaseOn());
    LongPress(down);
    EXPECT_EQ(c.Bet, 100);
    EXPECT_FALSE(DecreaseOn());

    // A change during a spin shows the running stake beside the new bet until the spin completes.
    Tap(board.spinButton->gameObject());
    Tap(up);
    EXPECT_EQ(BetText(), "200 (100)");
    ui.Complete();
    EXPECT_EQ(BetText(), "200");
}

TEST_F(BoardTest, LastWinStartsAtZeroAndKeepsTheLastWinAboveZero) {
    auto& c = Bind();
    EXPECT_EQ(board.lastWinScreen->lastWinText->text(), "0");
    c.script = {{1'500'000}, {0}, {999}};
    const char* const shown[] = {"1.5M", "1.5M", "999"};
    for (const char* text : shown) {
        Tap(board.spinButton->gameObject());
        ui.Complete();
        EXPECT_EQ(board.lastWinScreen->lastWinText->text(), text);
    }
    board.lastWinScreen->DisplayLastWinValue(-5);
    EXPECT_EQ(board.lastWinScreen->lastWinText->text(), "999");
}

// The count shows while auto play runs and counts down as spins start; the auto-play button stops a
// running auto play and otherwise asks for the auto-play window.
TEST_F(BoardTest, AutoPlayButtonShowsTheCountAndStopsOrAsksForTheWindow) {
    auto& c = Bind();
    int windows = 0;
    std::vector<std::int32_t> choices;
    board.binder->OnAutoPlayWindowRequested().Subscribe([&](Unit) { ++windows; });
    board.binder->OnBetSelectionRequested().Subscribe([&](std::int32_t index) { choices.push_back(index); });
    auto& autoPlay = *board.autoPlayButton;
    EXPECT_TRUE(Shown(autoPlay.icon));
    EXPECT_FALSE(autoPlay.buttonText->gameObject().activeSelf());

    AutoPlayData settings;
    settings.NumberOfSpins = 3;
    c.StartAutoSpins(settings);
    EXPECT_EQ(autoPlay.buttonText->text(), "2");  // the first of three has started
    EXPECT_TRUE(autoPlay.buttonText->gameObject().activeSelf());
    EXPECT_FALSE(Shown(autoPlay.icon));
    ui.Complete();
    EXPECT_EQ(autoPlay.buttonText->text(), "1");

    Tap(autoPlay.gameObject());
    EXPECT_FALSE(c.AutoSpin());
    EXPECT_TRUE(Shown(autoPlay.icon));
    EXPECT_EQ(windows, 0);
    ui.Complete();
    Tap(autoPlay.gameObject());
    EXPECT_EQ(windows, 1);
    EXPECT_FALSE(c.AutoSpin());

    Tap(board.betScreen->BetChoiceButton()->gameObject());
    EXPECT_EQ(choices, (std::vector<std::int32_t>{c.CurrentBetIndex()}));
}

// Free spins put the spin button in free-spins mode with the count; the round's end brings it back.
TEST_F(BoardTest, FreeSpinsCountShowsOnTheSpinButtonUntilTheRoundCompletes) {
    auto& c = Bind();
    Tap(board.spinButton->gameObject());
    c.OnFreeSpinsStarted();
    c.OnFreeSpinsCountUpdated(10);
    EXPECT_EQ(board.spinButton->CurrentMode(), SpinButtonMode::FREE_SPINS);
    EXPECT_EQ(board.spinButton->freeSpinsText->text(), "10");
    c.OnFreeSpinsCountUpdated(1);
    EXPECT_EQ(board.spinButton->freeSpinsText->text(), "1");
    ui.Complete();
    EXPECT_EQ(board.spinButton->CurrentMode(), SpinButtonMode::NORMAL);
}

TEST_F(BoardTest, CompassBarFadesInFillsHoldsAndHides) {
    frames.Tick();
    auto& bar = *board.compassDropChance;
    auto group = bar.GetComponent<platform::CanvasGroup>();
    EXPECT_FALSE(bar.Visible());
    EXPECT_EQ(bar.Progress(), 0);

    bar.UpdateProgress(0.5f, true, false, false);
    EXPECT_TRUE(bar.Visible());
    EXPECT_EQ(Played("compass_chance_up"), 1);
    frames.Advance(0.25);
    EXPECT_NEAR(bar.Progress(), 0.25f, 0.02f);
    EXPECT_FLOAT_EQ(group->alpha(), 1);
    frames.Advance(3.2);  // 3.45 s: filled and held
    EXPECT_FLOAT_EQ(bar.Progress(), 0.5f);
    EXPECT_FLOAT_EQ(group->alpha(), 1);
    EXPECT_TRUE(bar.Visible());
    frames.Advance(0.5);  // fading out
    EXPECT_GT(group->alpha(), 0);
    EXPECT_LT(group->alpha(), 1);
    frames.Advance(0.6);
    EXPECT_FALSE(bar.Visible());
    EXPECT_EQ(bar.compassShiny->plays(), 0);

    // Silent: no sound, the same show and hide; the compass shines once the fill reaches the maximum.
    bar.UpdateProgress(1, true, true, true);
    EXPECT_TRUE(bar.Visible());
    frames.Advance(0.45);
    EXPECT_EQ(bar.compassShiny->plays(), 0);
    frames.Advance(0.1);
    EXPECT_EQ(bar.compassShiny->plays(), 1);
    frames.Advance(3.5);  // in the fade-out
    const float alpha = group->alpha();
    ASSERT_GT(alpha, 0);
    ASSERT_LT(alpha, 1);

    // A new update restarts from the current fill and opacity.
    bar.UpdateProgress(0.2f, false, false, false);
    EXPECT_EQ(Played("compass_chance_up"), 1);
    EXPECT_EQ(Played("compass_chance_down"), 1);
    frames.Tick();
    EXPECT_GE(group->alpha(), alpha);
    EXPECT_GT(bar.Progress(), 0.9f);
    frames.Advance(0.6);
    EXPECT_FLOAT_EQ(bar.Progress(), 0.2f);
    EXPECT_FLOAT_EQ(group->alpha(), 1);
    EXPECT_EQ(bar.compassShiny->plays(), 1);
    frames.Advance(4.5);
    EXPECT_FALSE(bar.Visible());

    bar.InstantUpdate(0.7f);
    EXPECT_FLOAT_EQ(bar.Progress(), 0.7f);
    EXPECT_FALSE(bar.Visible());
}

// Bet changes show the chance (bet over the largest bet) with a rising or falling sound; a level that
// raises the largest bet updates it silently while the bar shows, or sets it unseen while hidden.
TEST_F(BoardTest, ControllerDrivesTheCompassBarWithBetsAndLevels) {
    global.UpdateBetsList({{100, 1}, {200, 1}, {500, 1}, {1000, 1}, {5000, 20}, {10000, 30}});
    auto& c = Bind(15'000);
    auto& bar = *board.compassDropChance;
    EXPECT_FALSE(bar.Visible());
    Tap(board.betScreen->IncreaseBetButton()->gameObject());
    Tap(board.betScreen->IncreaseBetButton()->gameObject());
    EXPECT_TRUE(bar.Visible());
    EXPECT_EQ(Played("compass_chance_up"), 2);
    frames.Advance(0.6);
    EXPECT_FLOAT_EQ(bar.Progress(), 1);
    EXPECT_EQ(bar.compassShiny->plays(), 1);
    EXPECT_FALSE(IncreaseOn());
    Tap(board.betScreen->DecreaseBetButton()->gameObject());
    EXPECT_EQ(Played("compass_chance_down"), 1);
    Tap(board.betScreen->IncreaseBetButton()->gameObject());
    frames.Advance(0.6);

    game::GameData::User()->profile->level.SetValue(20);  // the largest bet is now 5000
    EXPECT_EQ(c.Bet, 1000);
    EXPECT_TRUE(IncreaseOn());
    frames.Advance(0.6);
    EXPECT_FLOAT_EQ(bar.Progress(), 0.2f);
    EXPECT_EQ(Played("compass_chance_up") + Played("compass_chance_down"), 4);

    frames.Advance(5);
    ASSERT_FALSE(bar.Visible());
    game::GameData::User()->profile->level.SetValue(30);  // 10000
    EXPECT_FALSE(bar.Visible());
    EXPECT_FLOAT_EQ(bar.Progress(), 0.1f);
    EXPECT_EQ(Played("compass_chance_up") + Played("compass_chance_down"), 4);
}

// Hidden, the board lies exactly one canvas height below its place; from the hide until the show has
// finished the blocker takes the board's taps.
TEST_F(BoardTest, HiddenBoardSitsOneCanvasHeightLowerAndTakesNoTapsUntilShown) {
    auto& c = Bind(15'000);
    auto& visibility = *board.visibility;
    auto rect = board.root->GetComponent<platform::RectTransform>();
    EXPECT_FALSE(Shown(visibility.uiBlocker));
    EXPECT_FLOAT_EQ(visibility.TranslationDistance(), canvas->GetComponent<platform::RectTransform>()->rect().height);

    auto hide = visibility.HideBoard(0.5f);
    EXPECT_TRUE(Shown(visibility.uiBlocker));
    frames.Advance(0.6);
    EXPECT_FALSE(hide.IsActive());
    EXPECT_EQ(rect->anchoredPosition().y, -visibility.TranslationDistance());
    auto show = visibility.ShowBoard(0.5f);
    frames.Advance(0.6);
    EXPECT_EQ(rect->anchoredPosition().y, 0);
    EXPECT_FALSE(Shown(visibility.uiBlocker));

    // Fading leaves the board in place, so the blocker is what keeps taps off it.
    visibility.animationType = BoardAnimationType::FADE;
    auto group = board.root->GetComponent<platform::CanvasGroup>();
    auto& up = board.betScreen->IncreaseBetButton()->gameObject();
    visibility.HideBoard(0.5f);
    Tap(up);
    frames.Advance(0.6);
    EXPECT_FLOAT_EQ(group->alpha(), 0);
    Tap(up);
    visibility.ShowBoard(0.5f);
    frames.Advance(0.25);
    Tap(up);
    EXPECT_EQ(c.Bet, 200);
    frames.Advance(0.35);
    EXPECT_FLOAT_EQ(group->alpha(), 1);
    EXPECT_FALSE(Shown(visibility.uiBlocker));
    Tap(up);
    EXPECT_EQ(c.Bet, 500);
}

}  // namespace boardtest
