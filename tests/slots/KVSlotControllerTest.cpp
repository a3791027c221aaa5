// The controller: the free-spin chain and its cap, the big-win stage, the spin guard with the
// coins-short path, auto play, bets, remembered auto-play settings and bonus purchase.
#include <gtest/gtest.h>

#include "ControllerFixture.h"
#include "foundation/i18n/I18n.h"

using namespace game;
using namespace slotstest;

// History holds the free spins left before each round, with 0 for the paid one. Each free round
// takes one off and adds what it wins, so the round at 7 that wins 5 more leads to 7 - 1 + 5 = 11.
// That makes 5 + 11 = 16 rounds in one result.
TEST_F(ControllerTest, FreeSpinChainCountsDownAndRetriggersAddToTheNextCount) {
    auto& c = Make();
    // The scripted rounds are used first; once they run out, this blank round repeats and lets the
    // chain run down to zero.
    c.repeat = ScriptedRound{};
    c.script = {{0, 10}, {}, {}, {}, {0, 5}};  // paid round wins 10; the round with 7 left wins 5 more
    const auto full = c.SimulateFullRound(100, 100, false, nullptr);
    std::vector<std::int64_t> expected{0, 10, 9, 8, 7};
    for (std::int64_t f = 11; f >= 1; --f) expected.push_back(f);
    EXPECT_EQ(full.FreeSpinsHistory, expected);
    EXPECT_EQ(full.RoundResult.size(), expected.size());
    EXPECT_TRUE(full.HasFreeSpins);
    EXPECT_EQ(c.resets, 1);

    // A paid round that wins coins but no free spins ends the chain at once, so the history is
    // just the paid round's 0.
    c.script = {{40, 0}};
    const auto single = c.SimulateFullRound(100, 100, false, nullptr);
    EXPECT_EQ(single.FreeSpinsHistory, (std::vector<std::int64_t>{0}));
    EXPECT_FALSE(single.HasFreeSpins);
}

TEST_F(ControllerTest, AChainThatKeepsRetriggeringStopsAfter5001Rounds) {
    auto& c = Make();
    // Each round wins 1 coin and 1 free spin, so the count goes 1 - 1 + 1 = 1 forever and only the
    // cap can end the loop. The total is the paid round plus 5000 free ones, each worth 1 coin.
    c.repeat = ScriptedRound{1, 1, true};
    const auto full = c.SimulateFullRound(100, 100, false, nullptr);
    EXPECT_EQ(full.RoundResult.size(), 5001u);
    EXPECT_EQ(full.FreeSpinsHistory.back(), 1);
    EXPECT_EQ(full.WonCoins, 5001);
    EXPECT_TRUE(full.HasBonusGame);
}

TEST_F(ControllerTest, BigWinStageCountsTheThresholdsReached) {
    auto& c = Make();
    // With a bet of 100 the stage changes at exactly 1000, 2000 and 3000 coins, that is 10, 20 and
    // 30 times the bet. A win equal to a threshold counts as reached, and wins far above the last
    // one stay at stage 3.
    const std::pair<std::int64_t, std::int32_t> cases[] = {{999, 0}, {1000, 1}, {1999, 1}, {2000, 2}, {2999, 2}, {3000, 3}, {99999, 3}};
    for (const auto& [won, stage] : cases) {
        c.script = {{won, 0}};
        const auto full = c.SimulateFullRound(100, 0, false, nullptr);
        EXPECT_EQ(full.BigWinIndex, stage) << won;
        EXPECT_EQ(full.GamePrice, 0);
        EXPECT_FALSE(full.PurchasedBonusGame);
        EXPECT_EQ(full.CurrentMaxPossibleBet, 1000);
    }
}

// No script or repeat is set here, so the rounds come from the machine's own draws and the totals
// are checked against each other instead of fixed numbers.
TEST_F(ControllerTest, RealRoundsOfTheTestMachineAddUpTheirHits) {
    auto& c = Make();
    std::int64_t won = 0;
    for (int i = 0; i < 200; ++i) {
        const auto full = c.SimulateFullRound(100, 100, false, nullptr);
        std::int64_t sum = 0;
        for (const auto& round : full.RoundResult) {
            ASSERT_EQ(round->FirstDraw.size(), 5u);
            sum += round->WonCoins();
        }
        EXPECT_EQ(sum, full.WonCoins);
        won += full.WonCoins;
    }
    // Without this check, 200 rounds that all won nothing would satisfy every sum above as 0 = 0.
    EXPECT_GT(won, 0);
}

TEST_F(ControllerTest, SpinGuardIgnoresRequestsWhileSpinningAndStartsAtCoinsEqualToTheBet) {
    auto& c = Make();
    // Exactly one bet is the boundary: the spin must start and leave 0 coins, which also shows
    // that the stake is taken at the start and not on completion.
    Coins(c.Bet);
    c.TryToSpin(nullptr);
    EXPECT_EQ(ui.paidStarts, 1);
    EXPECT_TRUE(c.DuringSpin());
    EXPECT_EQ(Coins(), 0);
    // Refills the balance so that the second request can only be refused because a spin is
    // running, not for lack of coins.
    Coins(1'000'000);
    c.TryToSpin(nullptr);
    EXPECT_EQ(ui.paidStarts, 1);
    ui.Complete();
    EXPECT_FALSE(c.DuringSpin());
    c.TryToSpin(nullptr);
    EXPECT_EQ(ui.paidStarts, 2);
}

TEST_F(ControllerTest, CoinsShortStopAutoPlayAndOpenTheStoreOrTheFirstBankruptcyOffer) {
    auto& c = Make();
    c.script = {};
    c.repeat = ScriptedRound{};
    c.StartAutoSpins(AutoPlayData{});
    ASSERT_EQ(ui.paidStarts, 1);
    // One coin below the bet is enough to take the coins-short path on the next request.
    Coins(c.Bet - 1);
    ui.Complete();  // auto play asks for the next spin
    EXPECT_EQ(ui.paidStarts, 1);
    EXPECT_FALSE(c.AutoSpin());
    EXPECT_EQ(dialogs.loadingShown, 1);
    EXPECT_EQ(dialogs.loadingHidden, 1);
    EXPECT_EQ(store.offerWindows, 1);

    // A 400 answer opens the store; other failures ask again, 2 s of game time apart.
    store.failures = {std::nullopt, 503};
    // The first load fails without a status and the second with 503. The list is then empty, so
    // the third load succeeds and opens an offer window: loads go from 1 to 4 and the store stays
    // closed.
    c.TryToSpin(nullptr);
    EXPECT_EQ(store.loads, 2);
    // 1.9 s is just short of the wait and the next 0.2 s passes it, so the retry depends on game
    // time moved by the frames, not on the wall clock.
    frames.Advance(1.9);
    EXPECT_EQ(store.loads, 2);
    frames.Advance(0.2);
    EXPECT_EQ(store.loads, 3);
    frames.Advance(2.1);
    EXPECT_EQ(store.loads, 4);
    EXPECT_EQ(store.offerWindows, 2);
    EXPECT_EQ(store.storeOpened, 0);
    // Three failures in a row end in the store.
    store.failures = {503, 503, 503};
    c.TryToSpin(nullptr);
    // One advance of 4.5 s covers both 2 s waits, giving loads 5, 6 and 7.
    frames.Advance(4.5);
    EXPECT_EQ(store.loads, 7);
    EXPECT_EQ(store.storeOpened, 1);
    // The loading dialog is hidden once per coins-short request, not once per load: three requests
    // so far, seven loads.
    EXPECT_EQ(dialogs.loadingHidden, 3);
    store.failures = {400};
    c.TryToSpin(nullptr);
    EXPECT_EQ(store.loads, 8);
    EXPECT_EQ(store.storeOpened, 2);
    EXPECT_EQ(dialogs.loadingHidden, 4);

    // A player already marked as bankrupt goes straight to the store, so the load count stays at
    // 8.
    GameData::User()->misc->wasBankrupt = true;
    c.TryToSpin(nullptr);
    EXPECT_EQ(store.storeOpened, 3);
    EXPECT_EQ(store.loads, 8);
}

TEST_F(ControllerTest, ADeclinedOrFailedSpinStartLeavesTheControllerUnlocked) {
    auto& c = Make();
    // A start can fail in two ways, by the UI declining it or by throwing. Both must release the
    // spin lock, or every later request would be ignored; the exception still reaches the caller.
    // The accepted start at the end proves that spinning still works.
    ui.accept = false;
    c.TryToSpin(nullptr);
    EXPECT_FALSE(c.DuringSpin());
    ui.accept = true;
    ui.throwOnStart = true;
    EXPECT_THROW(c.TryToSpin(nullptr), std::runtime_error);
    EXPECT_FALSE(c.DuringSpin());
    ui.throwOnStart = false;
    c.TryToSpin(nullptr);
    EXPECT_EQ(ui.paidStarts, 1);
}

// Would catch the screen spinning or speeding up for a player who does not play with it, or a tap that
// starts a spin of its own (or stops auto play) while auto play runs.
TEST_F(ControllerTest, TheScreenSpinsAndSpeedsUpOnlyForAPlayerWhoPlaysWithIt) {
    struct Case {
        bool setting, autoPlay, doubleTap;
        int spins, fast;
    };
    // Columns are setting, auto play, double tap, then expected spins and speed-ups. A single tap
    // spins only with the setting on and auto play off; a double tap speeds up with the setting
    // on, whether or not auto play runs, and never spins.
    const Case cases[] = {
        {true, false, false, 1, 0}, {true, false, true, 0, 1},  {true, true, false, 0, 0},  {true, true, true, 0, 1},
        {false, false, false, 0, 0}, {false, false, true, 0, 0}, {false, true, false, 0, 0}, {false, true, true, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "setting " << c.setting << ", auto play " << c.autoPlay << ", double tap "
                                        << c.doubleTap);
        auto& controller = Make();
        GameData::User()->gameSettings.emplace().playingWithTheScreen = c.setting;
        if (c.autoPlay) {  // on, between two of its spins
            // Starting auto play asks for a spin at once. Declining it leaves auto play on with no
            // spin running, which is the state these cases need.
            ui.accept = false;
            controller.StartAutoSpins(AutoPlayData{});
            ui.accept = true;
        }
        // The counters belong to the fixture and would otherwise carry over from the case before.
        ui.paidStarts = ui.fastAnimations = 0;
        if (c.doubleTap)
            controller.OnScreenDoubleTapped();
        else
            controller.OnScreenTapped();
        EXPECT_EQ(ui.paidStarts, c.spins);
        EXPECT_EQ(controller.DuringSpin(), c.spins > 0);
        EXPECT_EQ(ui.fastAnimations, c.fast);
        EXPECT_EQ(controller.AutoSpin(), c.autoPlay);
    }
}

TEST_F(ControllerTest, AutoPlayCountsDownAndStopsAfterTheLastSpin) {
    auto& c = Make();
    c.repeat = ScriptedRound{};
    AutoPlayData three;
    three.NumberOfSpins = 3;
    c.StartAutoSpins(three);
    // The text shows the spins left after the running one, so 3 spins read "2", "1", "0". At "0"
    // the last spin is still running, and auto play ends only when it completes.
    EXPECT_EQ(c.AutoPlayButtonText(), "2");
    EXPECT_EQ(c.SpinButton(), SpinButtonMode::AUTO_SPINS);
    ui.Complete();
    EXPECT_EQ(c.AutoPlayButtonText(), "1");
    ui.Complete();
    EXPECT_EQ(c.AutoPlayButtonText(), "0");
    ui.Complete();
    EXPECT_FALSE(c.AutoSpin());
    EXPECT_EQ(ui.paidStarts, 3);
    EXPECT_EQ(c.SpinButton(), SpinButtonMode::NORMAL);

    // Settings without a number of spins run without limit: the text is the infinity sign and the
    // count left stays empty.
    c.StartAutoSpins(AutoPlayData{});
    EXPECT_EQ(c.AutoPlayButtonText(), "\u221E");
    for (int i = 0; i < 5; ++i) ui.Complete();
    EXPECT_TRUE(c.AutoSpin());
    EXPECT_FALSE(c.AutoSpinsLeft().has_value());
    // While auto play runs, the spin button stops it.
    c.OnSpinButtonClicked();
    EXPECT_FALSE(c.AutoSpin());
}

TEST_F(ControllerTest, AutoPlayStopsOnABigWinOrAFeatureWhenChosen) {
    auto& c = Make();
    AutoPlayData settings;
    settings.StopOnBigWin = true;
    // 9.5 times the bet, just below the 10 times at which the stop applies.
    c.repeat = ScriptedRound{c.Bet * 9 + c.Bet / 2};
    c.StartAutoSpins(settings);
    ui.Complete();
    EXPECT_TRUE(c.AutoSpin());
    c.repeat = ScriptedRound{c.Bet * 10};
    ui.Complete();  // the spin started above now completes with the old result; the next has 10×
    ui.Complete();
    EXPECT_FALSE(c.AutoSpin());

    AutoPlayData features;
    features.StopOnBonusGameWin = true;
    c.repeat.reset();
    // Five entries for two spins: a blank paid round, then one that wins 3 free spins together
    // with its three free rounds. Auto play survives the first completion and stops on the second.
    c.script = {{0, 0}, {0, 3}, {}, {}, {}};
    c.StartAutoSpins(features);
    ui.Complete();
    EXPECT_TRUE(c.AutoSpin());
    ui.Complete();
    EXPECT_FALSE(c.AutoSpin());
}

TEST_F(ControllerTest, BadThresholdsAreLoggedAndSkipTheBigWinStop) {
    auto& c = Make();
    // With no thresholds a big win cannot be judged, so even a win of 1,000,000 leaves auto play
    // running and the problem shows only in the log.
    machine.config->winEffectsThresholds.clear();
    c.repeat = ScriptedRound{1'000'000};
    AutoPlayData settings;
    settings.StopOnBigWin = true;
    c.StartAutoSpins(settings);
    ui.Complete();
    EXPECT_TRUE(c.AutoSpin());
    EXPECT_TRUE(logs.Contains(platform::LogLevel::Exception, "Bad Win Effects Thresholds configuration!"));
}

TEST(StakeMatcherTest, OptimalBetIndexIsTheLargestBetNotAboveCoinsPerPredictedSpins) {
    const std::vector<KvSlotBet> bets{{100, 1}, {200, 1}, {500, 1}, {1000, 1}};
    // Coins are divided by 75 spins: 15,000 gives exactly 200, index 1, while 37,499 is one coin
    // short of 75 × 500 and stays there. 7,400 gives under 100, below every bet, and falls back to
    // index 0.
    const std::pair<std::int64_t, std::int32_t> cases[] = {{7'400, 0}, {15'000, 1}, {37'499, 1}, {75'000, 3}, {0, 0}, {10'000'000, 3}};
    for (const auto& [coins, index] : cases)
        EXPECT_EQ(KvSlotSmartStakeMatcher::CalculateOptimalBetIndex(75, bets, coins, false), index) << coins;
    EXPECT_EQ(KvSlotSmartStakeMatcher::CalculateOptimalBetIndex(75, bets, 75'000, true), 0);
    // An empty list also gives 0, which is not a usable index into that list.
    EXPECT_EQ(KvSlotSmartStakeMatcher::CalculateOptimalBetIndex(75, {}, 75'000, false), 0);
}

TEST_F(ControllerTest, BetsSelectionLongPressesAndLevelUps) {
    auto& c = Make(15'000);
    EXPECT_EQ(c.Bet, 200);
    // Indexes outside the available bets are ignored and leave the bet as it was.
    c.SetBet(-1);
    c.SetBet(4);
    EXPECT_EQ(c.Bet, 200);
    c.BetUp();
    EXPECT_EQ(c.Bet, 500);
    c.OnDecreaseButtonLongPress();
    EXPECT_EQ(c.Bet, 100);

    Coins(700);
    c.OnIncreaseButtonLongPress();
    EXPECT_EQ(c.Bet, 500);  // the largest affordable
    // The second press goes to 1000 although only 700 coins are there: choosing a bet does not
    // require being able to pay for it.
    c.OnIncreaseButtonLongPress();
    EXPECT_EQ(c.Bet, 1000);  // then the largest available
    Coins(5'000);
    c.SetBet(0);
    // With 5,000 coins the largest available bet is also affordable, so a single press gets there.
    c.OnIncreaseButtonLongPress();
    EXPECT_EQ(c.Bet, 1000);

    // A higher level raises the maximum but leaves the chosen bet alone; the player has to step up
    // to it.
    GameData::User()->profile->level.SetValue(20);
    EXPECT_EQ(c.MaxAvailableStake(), 5000);
    EXPECT_EQ(c.Bet, 1000);
    c.BetUp();
    EXPECT_EQ(c.Bet, 5000);
}

TEST_F(ControllerTest, TheBetTextShowsTheRunningStakeUntilTheRoundCompletes) {
    auto& c = Make(15'000);
    c.repeat = ScriptedRound{};
    c.TryToSpin(nullptr);
    c.BetUp();
    // The new choice comes first, with the stake of the running round in brackets.
    EXPECT_EQ(c.BetText(), "500 (200)");
    ui.Complete();
    EXPECT_EQ(c.BetText(), "500");
}

TEST_F(ControllerTest, AutoPlaySettingsAreStoredPerPlayerAndRestored) {
    auto& c = Make();
    EXPECT_FALSE(c.GetMemorizedAutoPlayData().has_value());
    AutoPlayData settings;
    settings.QuickSpin = true;
    settings.StopOnBonusGameWin = true;
    c.repeat = ScriptedRound{};
    // Saving the settings stores them and starts auto play in one step.
    c.OnAutoPlaySettingsSaved(settings);
    EXPECT_TRUE(c.AutoSpin());
    EXPECT_EQ(KVSlotController::LastAutoPlaySettingsPrefsKey(), "last_auto_play_settings_user_42");
    EXPECT_EQ(preferences->GetString("last_auto_play_settings_user_42"),
              R"({"QuickSpin":true,"StopOnBigWin":false,"StopOnBonusGameWin":true,"NumberOfSpins":null})");
    // A second store over the same file sees only what has been written to disk.
    platform::Preferences reread(temp.path() / "prefs.json");
    EXPECT_TRUE(reread.HasKey("last_auto_play_settings_user_42"));
    EXPECT_EQ(c.GetMemorizedAutoPlayData(), settings);

    // The key is built from the current user's id on each call, so switching players hides the
    // other player's settings.
    GameData::User()->id = 7;
    EXPECT_FALSE(c.GetMemorizedAutoPlayData().has_value());
    // Text that cannot be parsed reads as no settings, and the error is logged instead of thrown.
    preferences->SetString("last_auto_play_settings_user_7", "{not json");
    EXPECT_FALSE(c.GetMemorizedAutoPlayData().has_value());
    EXPECT_FALSE(logs.Entries(platform::LogLevel::Exception).empty());
}

TEST_F(ControllerTest, BonusPurchaseChargesThePackageAndStartsFromItsScreen) {
    auto& c = Make(15'000);  // bet 200; packages × 50 and × 100
    c.repeat = ScriptedRound{};
    c.OnBonusGamePurchasePackageSelected(1);
    EXPECT_EQ(dialogs.messages.size(), 1u);  // 20,000 is more than the coins
    // 50 × 200 = 10,000 is charged from 15,000, which leaves 5,000.
    c.OnBonusGamePurchasePackageSelected(0);
    EXPECT_EQ(ui.purchaseCost, 10'000);
    EXPECT_EQ(Coins(), 5'000);
    EXPECT_TRUE(ui.last.PurchasedBonusGame);
    EXPECT_EQ(ui.last.GamePrice, 10'000);
    ASSERT_FALSE(c.firstDraws.empty());
    EXPECT_NE(c.firstDraws[0], nullptr);
    // The 5,000 coins left would not pay for this package either, yet the message is the one about
    // the spin, so the running spin is checked before the coins.
    c.OnBonusGamePurchasePackageSelected(0);
    ASSERT_EQ(dialogs.messages.size(), 2u);  // during the spin
    EXPECT_EQ(dialogs.messages[0], I18n::Get("NOT_ENOUGH_COINS_TO_PURCHASE_BONUS_GAME"));
    EXPECT_EQ(dialogs.messages[1], I18n::Get("BONUS_GAME_NOT_AVAILABLE_DURING_SPIN"));
    ui.Complete();

    c.useBaseBonusDraw = true;
    // Enough coins to get past the balance check, so the request reaches the bonus draw, which
    // throws; the spin lock must be released then too.
    Coins(1'000'000);
    EXPECT_THROW(c.OnBonusGamePurchasePackageSelected(0), std::logic_error);
    EXPECT_FALSE(c.DuringSpin());
}

TEST_F(ControllerTest, TutorialSpinsAreFreeAndTheSpinButtonTellsTheTutorial) {
    // Must be set before Make(), since the bet is chosen on creation: the tutorial starts at the
    // lowest bet despite 1,000,000 coins.
    tutorial.available = true;
    auto& c = Make();
    EXPECT_EQ(c.CurrentBetIndex(), 0);
    c.repeat = ScriptedRound{};
    c.OnSpinButtonClicked();
    EXPECT_EQ(tutorial.spins, (std::vector<std::int64_t>{100}));
    EXPECT_EQ(ui.tutorialStarts, 1);
    EXPECT_EQ(ui.last.GamePrice, 0);
    EXPECT_EQ(Coins(), 1'000'000);
    c.OnSpinButtonLongPress();
    EXPECT_FALSE(c.AutoSpin());
}

TEST_F(ControllerTest, CreationSetsTheCurrentSlotAndInitialisesOnce) {
    auto& c = Make();
    EXPECT_EQ(c.initializeCalls, 1);
    ASSERT_TRUE(GameData::CurrentSlot().has_value());
    EXPECT_EQ(GameData::CurrentSlot()->id, 9001);
}

TEST_F(ControllerTest, OpeningAMachineRecordsItAsThePlayersLastPlayedMachine) {
    Make();
    // The fallback of -1 differs from the machine's id, so a missing entry fails the check.
    EXPECT_EQ(preferences->GetInt("last_played_slot_42", -1), machine.config->slotData.id);
    // Saved at once: a fresh store over the same file reads it back.
    platform::Preferences reread(temp.path() / "prefs.json");
    EXPECT_EQ(reread.GetInt("last_played_slot_42", -1), machine.config->slotData.id);
}
