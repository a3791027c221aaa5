// One paid spin's life cycle against the loopback game server: the charge, the report, the wait for
// the answer, the presentation of every round with the spin events, the win overlay, the level-up
// effect, the merge of the server's record, and what closing the machine does at each stage.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <mutex>
#include <string>
#include <vector>

#include "foundation/time/AbsoluteTime.h"
#include "platform/engine/Engine.h"
#include "platform/services/Analytics.h"
#include "platform/toolkit/EventSystem.h"
#include "platform/toolkit/RectTransform.h"
#include "slots/presentation/effects/CompoundWinEffect.h"
#include "ui/levelup/LevelUpEffect.h"
#include "slots/presentation/reels/StandardReel.h"
#include "slots/presentation/ui/SlotUiFixture.h"
#include "slots/presentation/ui/TreasureHuntDataSource.h"
#include "ui/dialogs/DialogWindow.h"
#include "ui/loading/LoadingScreenManager.h"
#include "ui/windows/UiRoot.h"

using namespace game;
using platform::GameObject;
using platform::LogLevel;
using platform::Ref;

namespace slotuitest {
namespace {

using Json = nlohmann::ordered_json;

Json DecryptedReport(const testsupport::RecordedRequest& request) {
    return Json::parse(testsupport::GameServerTest::DecryptSpinReport(request.body));
}

template <class T>
std::vector<Ref<T>> Live(platform::Engine& engine) {
    return engine.FindObjectsOfType<T>(true);
}

}  // namespace

// The price leaves the balance the moment the spin starts, and nothing else moves it until the
// server's record is merged: the winnings never reach the balance locally. A bought bonus game costs
// its package price, not the bet, and is reported with that cost beside the bet.
TEST_F(SlotUiTest, ChargesThePriceAtOnceAndTakesTheBalanceOnlyFromTheAnswer) {
    struct Case {
        const char* name;
        bool bonus;
        std::int64_t price;
    };
    for (const Case c : {Case{"plain spin", false, 100}, Case{"bought bonus game", true, 100 * 50}}) {
        SCOPED_TRACE(c.name);
        GameData::User()->profile->coins.SetValue(kStartCoins);
        if (!ui) Build();
        ServeAnswer(123'456, kStartLevel, true);
        controller->script = {{700, 0, 1, 0}};
        std::vector<std::int64_t> balances;
        auto watch = GameData::User()->profile->coins.Subscribe([&](std::int64_t v) { balances.push_back(v); });
        balances.clear();

        if (c.bonus)
            controller->OnBonusGamePurchasePackageSelected(0);
        else
            controller->TryToSpin(nullptr);
        EXPECT_EQ(Coins(), kStartCoins - c.price);
        EXPECT_TRUE(ui->IsPlaying);

        const auto before = Reports().size();
        const int completedBefore = roundsCompleted;
        TickUntil([&] { return Reports().size() > before; }, "the report");
        frames.Advance(1.0);
        EXPECT_EQ(roundsCompleted, completedBefore);  // nothing is presented while the answer is out
        EXPECT_EQ(Coins(), kStartCoins - c.price);
        server.Release("POST", "/rest/slot/spin");
        TickUntilRoundCompleted();
        watch.Dispose();

        EXPECT_EQ(balances, (std::vector<std::int64_t>{kStartCoins - c.price, 123'456}));
        EXPECT_FALSE(ui->IsPlaying);
        const auto report = DecryptedReport(Reports().back());
        EXPECT_EQ(report["b"], 100);
        EXPECT_EQ(report["bpc"], c.bonus ? c.price : 0);
        EXPECT_EQ(completed.back().first.GamePrice, c.price);
    }
}

// The server reads the summary's short keys in a fixed order; the statistics cover every round of the
// chain, not only the paid one, and "h" is always empty.
TEST_F(SlotUiTest, ReportDecryptsToThePayloadWithStatisticsOverTheWholeChain) {
    Build();
    ServeAnswer(kStartCoins);
    // Paid round: 2 free spins, 2 line hits (1 with a wild); then two free-spin rounds.
    controller->script = {{600, 2, 2, 1}, {500, 0, 3, 2}, {0, 0, 0, 0}};
    controller->TryToSpin(nullptr);
    TickUntilRoundCompleted();

    ASSERT_EQ(Reports().size(), 1u);
    const auto request = Reports().front();
    EXPECT_EQ(request.Header("Authorization"), "Bearer tok-spin");
    const auto report = DecryptedReport(request);
    std::vector<std::string> keys;
    for (const auto& [key, value] : report.items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"sid", "b", "bpc", "wc", "st", "h", "mb", "s"}));
    EXPECT_EQ(report["sid"], 9001);
    EXPECT_EQ(report["b"], 100);
    EXPECT_EQ(report["bpc"], 0);
    EXPECT_EQ(report["wc"], 1100);
    EXPECT_GE(report["st"].get<std::int64_t>(), kServerTime);
    EXPECT_LE(report["st"].get<std::int64_t>(), AbsoluteTime::GetUTCTimeMillis());
    EXPECT_EQ(report["h"], "");
    EXPECT_EQ(report["mb"], 1000);  // the largest bet at level 5
    EXPECT_EQ(report["s"].dump(), R"({"lh":5,"wmt":1,"hww":3})");
    EXPECT_TRUE(logs.Contains(LogLevel::Info, "<color=green>RESULT WON: 1100, RESULT BET: 100, FREE SPINS: True</color>"));
}

// A paid round that wins 10 free spins: the events come in their fixed order, each as often as it should,
// the free spins left are reported from the first free-spin round on, and the round-completed event
// carries the tracked quest of the answer.
TEST_F(SlotUiTest, SpinEventsFireInOrderWithTheirCountsOverTenFreeSpins) {
    Build();
    server.On("POST", "/rest/slot/spin",
              testsupport::Reply::Ok(AnswerJson(kStartCoins, kStartLevel,
                                                R"({"canClaimDailyAdReward":true,"nextClaimAdRewardCounterResetTime":123,)"
                                                R"("quest":{"id":77}})")));
    std::vector<std::string> timeline;
    ui->timeline = &timeline;
    const auto& e = Events();
    e.OnSpinStarted.Subscribe([&](const SlotFullResult&) { timeline.push_back("spin started"); });
    e.OnReelsStopTriggered.Subscribe([&](platform::Unit) { timeline.push_back("reels stop"); });
    e.OnFreeSpinsStarted.Subscribe([&](platform::Unit) { timeline.push_back("free spins started"); });
    e.OnEverySpinStarted.Subscribe([&](platform::Unit) { timeline.push_back("every spin"); });
    e.OnFreeSpinsCountUpdated.Subscribe([&](std::int64_t n) { timeline.push_back("left " + std::to_string(n)); });
    e.OnSpinCompleted.Subscribe([&](const BaseSlotUI::SpinCompletedEvent& p) {
        timeline.push_back("spin completed " + std::to_string(p.first) + "/" + std::to_string(p.second));
    });
    e.OnRoundCompleted.Subscribe([&](const BaseSlotUI::RoundCompletedEvent&) { timeline.push_back("round completed"); });

    controller->script = {{0, 10, 0, 0}};
    for (int i = 0; i < 10; ++i) controller->script.push_back({10, 0, 0, 0});
    controller->TryToSpin(nullptr);
    TickUntilRoundCompleted();

    std::vector<std::string> expected{"spin started", "reels stop", "every spin", "present 0"};
    for (int f = 10; f >= 1; --f) {
        expected.push_back("reels stop");
        if (f == 10) expected.push_back("free spins started");
        expected.push_back("every spin");
        expected.push_back("present " + std::to_string(f));
        expected.push_back("left " + std::to_string(f - 1));
    }
    expected.push_back("spin completed 100/100");
    expected.push_back("round completed");
    EXPECT_EQ(timeline, expected);
    EXPECT_FALSE(ui->DuringFreeSpins);
    EXPECT_FALSE(controller->DuringSpin());

    ASSERT_EQ(completed.size(), 1u);
    const auto& quest = completed.front().second;
    ASSERT_TRUE(quest);
    EXPECT_TRUE(quest->canClaimDailyAdReward);
    EXPECT_EQ(quest->nextClaimAdRewardCounterResetTime, 123);
    ASSERT_TRUE(quest->quest);
    EXPECT_EQ(quest->quest->id, 77);
}

// The overlay's stage counts the thresholds (10, 20, 30 × the bet) the win reaches, compared exactly at
// the threshold; below the first there is none. The round completes only once the overlay is gone,
// and a double tap during it cannot raise the speed.
TEST_F(SlotUiTest, WinOverlayStageFollowsTheThresholdsAndHoldsTheRoundUntilGone) {
    Build();
    ServeAnswer(kStartCoins);
    struct Case {
        std::int64_t won;
        int stage;  // -1: no overlay
    };
    for (const Case c : {Case{3000, 2}, Case{2999, 1}, Case{1000, 0}, Case{999, -1}, Case{0, -1}}) {
        SCOPED_TRACE(c.won);
        controller->script = {{c.won, 0, 0, 0}};
        int seenStage = -1;
        bool overlayWhenCompleted = false;
        auto sub = Events().OnRoundCompleted.Subscribe([&](const BaseSlotUI::RoundCompletedEvent&) {
            overlayWhenCompleted = !Live<CompoundWinEffect>(frames.engine()).empty();
        });
        controller->TryToSpin(nullptr);
        TickUntil(
            [&] {
                auto overlays = Live<CompoundWinEffect>(frames.engine());
                if (!overlays.empty() && seenStage < 0) {
                    seenStage = overlays.front()->Stage();
                    EXPECT_EQ(overlays.front()->WonCoins(), c.won);
                    ui->SetFastAnimation();
                    EXPECT_EQ(platform::Time::timeScale(), 1);
                }
                return !ui->IsPlaying;
            },
            "the spin's end");
        sub.Dispose();
        EXPECT_EQ(seenStage, c.stage);
        EXPECT_FALSE(overlayWhenCompleted);
    }
}

// Fast speed only while a round is presented: a double tap then doubles the speed (a second changes
// nothing), the next round starts at the normal speed, and quick-spin auto play switches it on at every
// round start.
TEST_F(SlotUiTest, FastSpeedOnlyDuringRoundsAndBackToNormalAfterEach) {
    Build();
    ServeAnswer(kStartCoins);
    std::vector<double> atRoundStart;
    Events().OnEverySpinStarted.Subscribe([&](platform::Unit) { atRoundStart.push_back(platform::Time::timeScale()); });
    controller->script = {{0, 1, 0, 0}, {0, 0, 0, 0}};
    controller->TryToSpin(nullptr);
    TickUntil([&] { return atRoundStart.size() == 1; }, "the first round");
    ui->SetFastAnimation();
    EXPECT_EQ(platform::Time::timeScale(), 2);
    ui->SetFastAnimation();
    EXPECT_EQ(platform::Time::timeScale(), 2);
    TickUntilRoundCompleted();
    EXPECT_EQ(atRoundStart, (std::vector<double>{1, 1}));
    EXPECT_EQ(platform::Time::timeScale(), 1);

    // Two quick auto spins of two rounds each, the second started from the first one's end.
    controller->script = {{0, 1, 0, 0}, {0, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 0, 0}};
    AutoPlayData quick;
    quick.QuickSpin = true;
    quick.NumberOfSpins = 2;
    std::vector<double> afterRoundStart;
    auto sub = Events().OnEverySpinStarted.Subscribe([&](platform::Unit) { afterRoundStart.push_back(platform::Time::timeScale()); });
    const int before = roundsCompleted;
    controller->StartAutoSpins(quick);
    TickUntil([&] { return roundsCompleted == before + 2 && !controller->DuringSpin(); }, "two auto spins");
    EXPECT_EQ(afterRoundStart, (std::vector<double>{2, 2, 2, 2}));
    EXPECT_FALSE(controller->AutoSpin());
    EXPECT_EQ(Reports().size(), 3u);
    EXPECT_EQ(platform::Time::timeScale(), 1);
}

// A record with a higher level shows the level-up effect before the merge raises the level, and the
// round-completed event waits until the player closes the effect.
TEST_F(SlotUiTest, LevelUpEffectPlaysBeforeTheMergeAndHoldsTheRoundCompletedEvent) {
    Build();
    ServeAnswer(kStartCoins, kStartLevel + 1);
    controller->script = {{0, 0, 0, 0}};
    bool effectWhenLevelRose = false;
    int oldLevelWhenRose = 0;
    auto sub = GameData::User()->profile->level.Subscribe([&](std::int32_t level) {
        if (level != kStartLevel + 1) return;
        effectWhenLevelRose = !Live<LevelUpEffect>(frames.engine()).empty();
        oldLevelWhenRose = GameData::User()->profile->oldLevel;
    });
    controller->TryToSpin(nullptr);
    TickUntil([&] { return !Live<LevelUpEffect>(frames.engine()).empty(); }, "the level-up effect");
    auto effect = Live<LevelUpEffect>(frames.engine()).front();
    EXPECT_EQ(effect->Level(), kStartLevel + 1);
    EXPECT_TRUE(effectWhenLevelRose);
    EXPECT_EQ(oldLevelWhenRose, kStartLevel);

    frames.Advance(2.0);
    EXPECT_EQ(roundsCompleted, 0);
    EXPECT_TRUE(ui->IsPlaying);
    effect->Close();
    TickUntilRoundCompleted();
    EXPECT_EQ(GameData::User()->profile->level.Value(), kStartLevel + 1);
}

// Another feature's profile update that lands after the spin's answer is newer: the spin's record must
// not overwrite it, neither at the end of the spin nor when the machine closes.
TEST_F(SlotUiTest, NewerProfileUpdateKeepsTheSpinRecordFromBeingMerged) {
    Build();
    ServeAnswer(55'555);
    controller->script = {{0, 0, 0, 0}};
    bool answered = false;
    Events().OnReelsStopTriggered.Subscribe([&](platform::Unit) { answered = true; });
    controller->TryToSpin(nullptr);
    TickUntil([&] { return answered; }, "the answer");
    frames.Advance(0.1);
    User other;
    other.id = 42;
    other.profile.emplace();
    other.profile->coins.SetValue(777);
    other.profile->level.SetValue(kStartLevel);
    other.misc.emplace();
    other.gameSettings.emplace();
    ASSERT_TRUE(GameData::User()->UpdateAll(other));

    TickUntilRoundCompleted();
    EXPECT_EQ(Coins(), 777);
    CloseMachine();
    EXPECT_EQ(Coins(), 777);
}

// Closing the machine: during the answer wait the charge comes back (a bought bonus game's cost, not
// only its bet) and the answer that comes later is never applied; after the answer the server's record
// is merged; once the spin is over nothing is credited.
TEST_F(SlotUiTest, ClosingTheMachineCreditsTheChargeOrMergesTheAnswer) {
    struct Case {
        const char* name;
        bool bonus;
        bool waitForAnswer;
        bool waitForEnd;
        std::int64_t coinsAfterClose;
    };
    for (const Case c : {Case{"waiting, plain spin", false, false, false, kStartCoins},
                         Case{"waiting, bought bonus game", true, false, false, kStartCoins},
                         Case{"answered, presenting", false, true, false, 44'444},
                         Case{"idle after the spin", false, true, true, 44'444}}) {
        SCOPED_TRACE(c.name);
        GameData::User()->profile->coins.SetValue(kStartCoins);
        roundsCompleted = 0;
        Build();
        ServeAnswer(44'444, kStartLevel, !c.waitForAnswer);
        controller->script = {{300, 0, 0, 0}};
        bool answered = false;
        Events().OnReelsStopTriggered.Subscribe([&](platform::Unit) { answered = true; });
        if (c.bonus)
            controller->OnBonusGamePurchasePackageSelected(0);
        else
            controller->TryToSpin(nullptr);
        const auto before = Reports().size();
        TickUntil([&] { return Reports().size() > before; }, "the report");
        if (c.waitForAnswer) TickUntil([&] { return answered; }, "the answer");
        if (c.waitForEnd) TickUntilRoundCompleted();

        CloseMachine();
        EXPECT_EQ(Coins(), c.coinsAfterClose);
        EXPECT_FALSE(GameData::CurrentSlot());
        server.Release("POST", "/rest/slot/spin");
        frames.Advance(1.0);
        EXPECT_EQ(Coins(), c.coinsAfterClose);  // a late answer is dropped with the machine
        ui = {};
        controller.reset();
    }
}

// The game tutorial's spin is neither charged nor reported and ends without a merge; closing the
// machine during it gives back nothing, since nothing was taken.
TEST_F(SlotUiTest, TutorialSpinIsNotChargedNorReportedAndClosingItCreditsNothing) {
    Build();
    tutorial.available = true;
    controller->script = {{500, 0, 1, 0}};
    controller->TryToSpin(nullptr);
    EXPECT_TRUE(ui->IsPlaying);
    EXPECT_EQ(Coins(), kStartCoins);
    TickUntilRoundCompleted();
    EXPECT_EQ(Coins(), kStartCoins);
    EXPECT_TRUE(Reports().empty());

    controller->script = {{500, 0, 1, 0}};
    controller->TryToSpin(nullptr);
    frames.Tick(3);
    CloseMachine();
    EXPECT_EQ(Coins(), kStartCoins);
    EXPECT_TRUE(Reports().empty());
}

// A report that fails: the error is logged and counted, the dialog titled "INFORMATION" with
// "ERROR_OCCURRED" opens, and its button takes the player through the loading screen to the lobby,
// which closes the machine and gives the charge back.
TEST_F(SlotUiTest, FailedReportShowsTheDialogWhoseButtonReturnsToTheLobby) {
    bool lobbyBuilt = false;
    frames.engine().scenes().Register("MainMenu", [&] {
        BuildUiRoot();
        lobbyBuilt = true;
    });
    Build();
    server.On("POST", "/rest/slot/spin", testsupport::Reply::Status(500, R"({"message":"down","hash":"h1"})"));
    controller->script = {{300, 0, 0, 0}};
    controller->TryToSpin(nullptr);
    EXPECT_EQ(Coins(), kStartCoins - 100);
    TickUntil([&] { return !Live<DialogWindow>(frames.engine()).empty(); }, "the dialog");

    auto dialog = Live<DialogWindow>(frames.engine()).front();
    ASSERT_NE(dialog->data(), nullptr);
    EXPECT_EQ(dialog->data()->title, "Information");
    EXPECT_EQ(dialog->data()->message, "Something went wrong. Please try again.");
    EXPECT_TRUE(dialog->data()->showCloseButton);
    EXPECT_EQ(dialog->data()->type, DialogType::SIMPLE);
    EXPECT_TRUE(dialog->data()->neutralButtonText.empty());
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "The spin report failed"));
    std::vector<std::string> events;
    for (const auto& event : frames.engine().Service<platform::Analytics>().events()) events.push_back(event.name);
    EXPECT_EQ(events, (std::vector<std::string>{"post_slot_results_error_retry", "post_slot_results_error"}));
    EXPECT_TRUE(ui->IsPlaying);  // the spin is never told: it waits until the lobby replaces it

    frames.Advance(0.5);
    auto rect = dialog->neutralButton->gameObject().GetComponent<platform::RectTransform>();
    platform::EventSystem::current().Tap(rect->WorldRect().center());
    TickUntil([&] { return frames.engine().scenes().ActiveSceneName() == "MainMenu"; }, "the lobby");
    EXPECT_TRUE(lobbyBuilt);
    EXPECT_TRUE(LoadingScreenManager::IsShown());
    EXPECT_FALSE(ui);
    EXPECT_EQ(Coins(), kStartCoins);
    controller.reset();
}

// Catches a spin charged twice: the server books the first report, then its connection (kept alive
// from an earlier call) is reset before the answer. Were the report resent, the server would book it
// again. The machine closes (the charge comes back on the device), a new one spins, and after that
// answer the server's balance and the client's agree, each spin booked once.
TEST_F(SlotUiTest, SpinWhoseAnswerIsLostAfterBookingIsChargedOnce) {
    auto& alive = KeptAliveServer();
    std::mutex booking;
    std::int64_t balance = kStartCoins;
    int booked = 0;
    alive.OnRequest("POST", "/rest/slot/spin", [&](const testsupport::RecordedRequest& request) {
        const auto report = Json::parse(DecryptSpinReport(request.body));
        std::lock_guard lock(booking);
        balance += report.at("wc").get<std::int64_t>() - report.at("b").get<std::int64_t>();
        return ++booked == 1 ? testsupport::Reply::Reset() : testsupport::Reply::Ok(AnswerJson(balance));
    });
    WarmUpKeptAliveConnection();  // so the report goes out on a reused connection

    Build();
    controller->script = {{300, 0, 0, 0}};
    controller->TryToSpin(nullptr);
    TickUntil([&] { return !Live<DialogWindow>(frames.engine()).empty(); }, "the failed report's dialog");
    frames.Advance(5);
    CloseMachine();
    EXPECT_EQ(Coins(), kStartCoins);  // the device gives the charge back; the server keeps the spin
    ui = {};
    controller.reset();

    Build();
    controller->script = {{50, 0, 0, 0}};
    controller->TryToSpin(nullptr);
    TickUntilRoundCompleted();

    std::lock_guard lock(booking);
    EXPECT_EQ(booked, 2);
    EXPECT_EQ(balance, kStartCoins - 100 + 300 - 100 + 50);
    EXPECT_EQ(Coins(), balance);
    const auto requests = alive.Requests();
    EXPECT_EQ(requests.at(1).connection, requests.at(0).connection) << "the first report reuses the connection";
}

// Catches a failed-spin dialog closed other than by its button leaving the machine waiting for ever:
// its close button and a tap beside it lead to the lobby too, which gives the charge back.
class FailedReportDialog : public SlotUiTest {
protected:
    void CloseItAndReachTheLobby(bool besideIt) {
        frames.engine().scenes().Register("MainMenu", [] { BuildUiRoot(); });
        Build();
        server.On("POST", "/rest/slot/spin", testsupport::Reply::Status(500, R"({"message":"down","hash":"h1"})"));
        controller->script = {{300, 0, 0, 0}};
        controller->TryToSpin(nullptr);
        TickUntil([&] { return !Live<DialogWindow>(frames.engine()).empty(); }, "the dialog");
        auto dialog = Live<DialogWindow>(frames.engine()).front();
        frames.Advance(0.5);

        const auto target = besideIt ? dialog->backgroundButton : dialog->closeButton;
        const auto rect = target->gameObject().GetComponent<platform::RectTransform>()->WorldRect();
        platform::EventSystem::current().Tap(besideIt ? platform::Vector2{rect.xMin() + 5, rect.yMin() + 5}
                                                      : rect.center());
        TickUntil([&] { return frames.engine().scenes().ActiveSceneName() == "MainMenu"; }, "the lobby");
        EXPECT_FALSE(ui);
        EXPECT_EQ(Coins(), kStartCoins);
        controller.reset();
    }
};

TEST_F(FailedReportDialog, ItsCloseButtonReturnsToTheLobby) { CloseItAndReachTheLobby(false); }
TEST_F(FailedReportDialog, ATapBesideItReturnsToTheLobby) { CloseItAndReachTheLobby(true); }

// A round that cannot be computed (a machine's failure, an empty or all-zero weight table) stops the
// spin before the charge: the error is logged, the machine is free for the next spin, nothing is sent.
TEST_F(SlotUiTest, RoundComputationFailureStopsTheSpinBeforeTheCharge) {
    Build();
    ServeAnswer(kStartCoins);
    struct Case {
        const char* name;
        std::function<void()> breakIt;
    };
    const std::vector<Case> cases{
        {"machine failure", [&] { controller->failRounds = true; }},
        {"all-zero weights",
         [&] {
             for (auto& w : provider->symbolDrawWeights) std::fill(w.WeightPerReel.begin(), w.WeightPerReel.end(), 0);
             provider->ResetCache();
         }},
        {"empty weight table",
         [&] {
             provider->symbolDrawWeights.clear();
             provider->ResetCache();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        logs.Clear();
        c.breakIt();
        controller->TryToSpin(nullptr);
        EXPECT_EQ(Coins(), kStartCoins);
        EXPECT_FALSE(ui->IsPlaying);
        EXPECT_FALSE(controller->DuringSpin());
        EXPECT_EQ(ui->RunningBet(), 0);
        EXPECT_TRUE(logs.Contains(LogLevel::Error, "The spin could not be computed and was not started"));
        frames.Tick(5);
        EXPECT_TRUE(Reports().empty());
        controller->failRounds = false;
    }
}

// The answer hands the coin safe on at once, and a granted compass reloads the treasure hunt.
TEST_F(SlotUiTest, AnswerPublishesTheSafeAndAGrantedCompassReloadsTheTreasureHunt) {
    auto holder = GameObject::Create("TreasureHunt")->AddComponent<TreasureHuntDataSource>();
    Build();
    server.On("POST", "/rest/slot/spin", testsupport::Reply::Ok(AnswerJson(kStartCoins, kStartLevel, "null", true)));
    std::vector<std::string> safes;
    ui->OnResultsSent().Subscribe([&](const OpaqueJson& safe) { safes.push_back(safe.Value().dump()); });
    controller->script = {{0, 0, 0, 0}};
    controller->TryToSpin(nullptr);
    TickUntilRoundCompleted();
    EXPECT_EQ(safes, (std::vector<std::string>{R"({"balance":120})"}));
    EXPECT_EQ(holder->LoadRequests(), 1);
    EXPECT_FALSE(completed.back().second);  // no tracked quest in this answer
}

}  // namespace slotuitest

namespace slotuitest {

// The editing aids: the symbol size from the first reel's rectangle and reel 0's rows, the message
// without a reel, and the reel count against the configuration's.
TEST_F(SlotUiTest, SymbolSizeAidAndReelCountCheck) {
    Build();
    auto& wiring = *ui->commonSlotUIConfiguration;
    wiring.CalculateSymbolSize();
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "To calculate symbol size you must provide at least 1 reel rect transform reference"));
    auto reelObject = GameObject::Create("Reel");
    reelObject->AddComponent<platform::RectTransform>()->SetSizeDelta({200, 540});
    wiring.reels = {reelObject->AddComponent<StandardReel>()};
    wiring.CalculateSymbolSize();
    EXPECT_EQ(wiring.symbolSize, (platform::Vector2{200, 180}));
    EXPECT_FALSE(wiring.IsReelsCountValid());
    wiring.slotController = nullptr;
    EXPECT_TRUE(wiring.IsReelsCountValid());
}

}  // namespace slotuitest
