// The mini-roulette table against a loopback websocket server, on the test clock, the pointer driven
// frame by frame: tokens enabled by balance and max bet, a token dragged onto a colour and the
// server's validation, the wheel's spin onto the drawn number timed to the stage's end, the effects
// and win streaks, the gold rounds, the score table, the history, and the profile that lands when
// the wheel stops.
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "bets/common/RouletteData.h"
#include "bets/roulette/RouletteController.h"
#include "bets/roulette/RouletteScenes.h"
#include "bets/support/BetsFixture.h"
#include "foundation/time/AbsoluteTime.h"
#include "platform/toolkit/EventSystem.h"
#include "startup/scenes/StartupScenes.h"

using namespace game;
using nlohmann::json;

namespace {

// The player's own totals per colour, each a lone bet of his.
json Bets(std::int64_t green, std::int64_t red, std::int64_t black) {
    auto colour = [](std::int64_t own, const char* type) {
        json top = json::array();
        if (own > 0) top.push_back({{"userId", 17}, {"username", "Me"}, {"betValue", own}, {"betType", type}});
        return json{{"topBets", top}, {"allBetsSum", own}, {"allBetsCount", own > 0 ? 1 : 0}, {"userBet", own}};
    };
    return {{"greenBets", colour(green, "GREEN")}, {"redBets", colour(red, "RED")}, {"blackBets", colour(black, "BLACK")}};
}

class RouletteTableScreen : public betstest::BetsFixture {
protected:
    void Open(std::vector<std::int64_t> stakes = {100, 500, 1000}, std::optional<std::int64_t> maxBet = std::nullopt) {
        RouletteData::SetTableData(4, maxBet, BetCurrency::COINS, std::move(stakes));
        OpenScene(kMiniRouletteTableSceneName);
        ASSERT_TRUE(controller());
    }
    platform::Ref<RouletteController> controller() { return Find<RouletteController>(); }
    Roulette& wheel() { return *controller()->roulette; }
    static std::int64_t Now() { return AbsoluteTime::GetUTCTimeMillis(); }
    // A stage that started a second ago and ends endsIn milliseconds from now.
    static json StateTime(std::int64_t endsIn) {
        return {{"roundStarted", Now() - 1000}, {"roundDuration", endsIn + 1000}, {"timeLeft", endsIn}};
    }
    std::string Stage(std::int64_t roundId, bool golden = false, json bets = Bets(0, 0, 0), json history = json::array(),
                      std::int64_t endsIn = 15000) {
        return Envelope("BETTING_STAGE", json{{"roundId", roundId}, {"goldenRound", golden}, {"stateTime", StateTime(endsIn)},
                                              {"betsList", bets}, {"roundsHistoryMiniRoulette", history}}
                                             .dump());
    }
    std::string Result(int number, json bets, bool golden = false, std::int64_t endsIn = -1) {
        const char* colour = number == 0 ? "GREEN" : number % 2 ? "BLACK" : "RED";
        return Envelope("RESULTS", json{{"result", colour}, {"multiplier", number == 0 ? 14 : 2}, {"drawnNumber", number},
                                        {"goldenRound", golden}, {"stateTime", StateTime(endsIn)}, {"betsList", bets},
                                        {"roundsHistoryMiniRoulette", json::array()}}
                                       .dump());
    }
    platform::Ref<RouletteToken> Token(std::int64_t value) {
        for (auto& token : controller()->tokens())
            if (token->Bet == value) return token;
        return {};
    }
    static platform::Vector2 Centre(const platform::GameObject& o) {
        return o.GetComponent<platform::RectTransform>()->WorldRect().center();
    }
    // Presses the token, moves over a few frames onto the point and releases there.
    void Drop(const platform::Ref<RouletteToken>& token, platform::Vector2 to) {
        auto& pointer = platform::EventSystem::current();
        const auto from = Centre(token->gameObject());
        pointer.Press(from);
        frames.Tick();
        for (int i = 1; i <= 4; ++i) {
            pointer.MoveTo({from.x + (to.x - from.x) * i / 4, from.y + (to.y - from.y) * i / 4});
            frames.Tick();
        }
        pointer.Release();
        frames.Tick(2);
    }
    platform::Ref<RouletteTokensDropArea> Area(MiniRouletteBetType type) { return controller()->footer->Area(type); }
    std::vector<bool> Enabled() {
        std::vector<bool> enabled;
        for (auto& token : controller()->tokens()) enabled.push_back(token->IsTokenEnabled);
        return enabled;
    }
};

}  // namespace

// Catches a token enabled that the balance cannot cover or that would take the round's stakes past
// the max bet, and the tokens coming back while the wheel turns.
TEST_F(RouletteTableScreen, TokensFollowBalanceMaxBetAndTheSpin) {
    Open({100, 500, 1000}, 1000);
    Profile().coins.SetValue(600);
    Push({Stage(1, false, Bets(0, 600, 0))});
    EXPECT_EQ(Enabled(), (std::vector<bool>{true, false, false}));
    EXPECT_TRUE(Token(500)->grayscaleEffect->enabled());
    EXPECT_EQ(controller()->betText->text(), "600");
    Profile().coins.SetValue(5000);
    Push({Stage(1, false, Bets(0, 0, 0))});
    EXPECT_EQ(Enabled(), (std::vector<bool>{true, true, true}));

    Push({Result(3, Bets(0, 0, 0), false, 7000)});
    EXPECT_TRUE(wheel().spinning());
    EXPECT_EQ(Enabled(), (std::vector<bool>{false, false, false})) << "no token while the wheel turns";
    Drop(Token(100), Centre(Area(MiniRouletteBetType::RED)->gameObject()));
    EXPECT_TRUE(ws.Frames().empty());
}

// Catches a drop that does not bet on the colour under the pointer, a stake not taken off the balance
// at once, a second drag during the validation, a refusal that leaves the token or the old balance,
// and a drop outside the areas that sends anything.
TEST_F(RouletteTableScreen, ADroppedTokenBetsOnItsColourAndARefusalTakesItBack) {
    Open();
    Push({Stage(1)});
    const auto red = Area(MiniRouletteBetType::RED);
    Drop(Token(100), Centre(red->gameObject()));
    ASSERT_TRUE(ws.WaitForFrames(1));
    EXPECT_EQ(json::parse(ws.Frames()[0])["data"], R"({"betValue":100,"betType":"RED"})");
    EXPECT_EQ(Profile().coins.Value(), 4900);
    EXPECT_EQ(red->BetValue(), 100);
    EXPECT_EQ(red->TokenCount(), 1u);
    EXPECT_FALSE(controller()->selectedToken()) << "the dragged copy goes";
    EXPECT_TRUE(controller()->duringBetValidation());
    Drop(Token(500), Centre(Area(MiniRouletteBetType::BLACK)->gameObject()));
    EXPECT_EQ(Area(MiniRouletteBetType::BLACK)->BetValue(), 0) << "one bet in flight at a time";

    Push({Envelope("BET_VALIDATION", R"({"bet":100,"betType":"RED","success":false,"coins":5000,"tokens":100})")});
    EXPECT_FALSE(controller()->duringBetValidation());
    EXPECT_EQ(red->BetValue(), 0);
    EXPECT_EQ(red->TokenCount(), 0u);
    EXPECT_EQ(Profile().coins.Value(), 5000);

    Drop(Token(500), Centre(Area(MiniRouletteBetType::GREEN)->gameObject()));
    Push({Envelope("BET_VALIDATION", R"({"bet":500,"betType":"GREEN","success":true,"coins":4500,"tokens":100})")});
    EXPECT_EQ(Area(MiniRouletteBetType::GREEN)->TokenCount(), 1u) << "an accepted token stays";
    EXPECT_EQ(Profile().coins.Value(), 4500);

    const auto sent = ws.Frames().size();
    Drop(Token(100), Centre(wheel().gameObject()));
    frames.Advance(0.5);
    EXPECT_EQ(ws.Frames().size(), sent) << "a drop outside the areas sends nothing";
    EXPECT_EQ(Profile().coins.Value(), 4500);

    Push({Stage(2)});
    EXPECT_EQ(Area(MiniRouletteBetType::GREEN)->TokenCount(), 0u) << "a new round clears the areas";
}

// Catches a spin that misses the drawn pocket, is not timed to the result stage's end (starting
// from the beginning when the result comes late, or running on past an end already gone), ticks
// other than once per pocket boundary, and a countdown started for a stage already over.
TEST_F(RouletteTableScreen, TheWheelTurnsOntoTheDrawnPocketByTheStageEnd) {
    Open();
    wheel().landingOffset = [] { return 0.0f; };
    wheel().rouletteEase = [](float x) { return x; };
    bool done = false;
    wheel().StartAnimation(5, 7, Now(), 7000, [&] { done = true; });
    EXPECT_FLOAT_EQ(wheel().startFraction(), 0);
    frames.Advance(6.9);
    EXPECT_FALSE(done);
    frames.Advance(0.2);
    ASSERT_TRUE(done);
    EXPECT_NEAR(wheel().rotation(), 1200, 0.01);
    EXPECT_EQ(wheel().PocketUnderMark(), 5);
    EXPECT_EQ(wheel().ticks(), 49) << "pocket boundaries from 0 to 1200 degrees";

    done = false;
    wheel().StartAnimation(0, 7, Now() - 3500, 7000, [&] { done = true; });
    EXPECT_NEAR(wheel().rotation(), 120, 0.01) << "a spin starts from where the last one rests";
    EXPECT_FLOAT_EQ(wheel().startFraction(), 0.5f);
    EXPECT_FLOAT_EQ(wheel().spinSeconds(), 3.5f);
    frames.Advance(3.3);
    EXPECT_FALSE(done);
    frames.Advance(0.3);
    EXPECT_TRUE(done);
    EXPECT_EQ(wheel().PocketUnderMark(), 0);

    done = false;
    wheel().StartAnimation(7, 7, Now() - 9000, 7000, [&] { done = true; });
    EXPECT_TRUE(done) << "a stage already over completes at once";
    EXPECT_EQ(wheel().PocketUnderMark(), 7);

    Push({Stage(1, false, Bets(0, 0, 0), json::array(), -500)});
    EXPECT_FALSE(wheel().timer->DuringCountdown());
    Push({Stage(1, false, Bets(0, 0, 0), json::array(), 9500)});
    EXPECT_TRUE(wheel().timer->DuringCountdown());
    EXPECT_EQ(wheel().timerText->text(), "9");
}

// Catches a streak that does not count the player's wins in a row, the five- and ten-win effects on
// the wrong round, a round without a bet breaking the streak or showing an effect, the green win's
// effect ignoring the golden round, and a last win that is not the stake times the multiplier.
TEST_F(RouletteTableScreen, WinsInARowHaveTheirEffects) {
    Open();
    std::vector<std::string> effects;
    auto round = [&, id = std::int64_t{0}](int number, json bets, bool golden = false) mutable {
        Push({Stage(++id, golden), Result(number, bets, golden)});
        effects.push_back(controller()->lastEffect());
    };
    for (int i = 0; i < 11; ++i) round(2, Bets(0, 100, 0));
    EXPECT_EQ(effects, (std::vector<std::string>{"win", "win", "win", "win", "five wins", "win", "win", "win", "win",
                                                 "endless win", "win"}));
    EXPECT_EQ(controller()->lastWinText->text(), "200");
    round(4, Bets(0, 0, 0));
    EXPECT_EQ(controller()->lastEffect(), "win") << "no bet: no effect";
    EXPECT_EQ(controller()->wonRoundsInRow(), 11);
    EXPECT_EQ(controller()->lastWinText->text(), "0");
    round(0, Bets(50, 0, 0), true);
    EXPECT_EQ(controller()->lastEffect(), "gold win");
    EXPECT_EQ(controller()->lastWinText->text(), "700");
    round(0, Bets(50, 0, 0), false);
    EXPECT_EQ(controller()->lastEffect(), "green win");
    round(1, Bets(0, 100, 0));
    EXPECT_EQ(controller()->lastEffect(), "lose");
    EXPECT_EQ(controller()->wonRoundsInRow(), 0);
}

// Catches a profile applied before the wheel stops, an earlier of two updates winning, and the
// balances of the round reaching the player while the pocket is still unknown.
TEST_F(RouletteTableScreen, OnlyTheLastProfileLandsWhenTheWheelStops) {
    Open();
    Push({Stage(1), Result(2, Bets(0, 100, 0), false, 7000)});
    Push({Envelope("UPDATE_USER", R"({"nick":"Me","level":5,"coins":5100})"), Envelope("UPDATE_USER", R"({"nick":"Me","level":5,"coins":5200})")});
    frames.Advance(3);
    EXPECT_EQ(Profile().coins.Value(), 5000) << "the wheel still turns";
    ASSERT_TRUE(controller()->pendingProfileUpdate());
    frames.Advance(4.5);
    EXPECT_FALSE(wheel().spinning());
    EXPECT_EQ(Profile().coins.Value(), 5200);
    EXPECT_FALSE(controller()->pendingProfileUpdate());
}

// Catches the gold effect played once for two golden rounds, the table flashed on every golden round
// instead of the first, the dressing changed before the flash's midpoint, and the first plain round
// not turning it back.
TEST_F(RouletteTableScreen, GoldenRoundsTurnTheTableGold) {
    Open();
    auto& gold = *controller()->goldGameController;
    auto& effects = *controller()->effectsRoot;
    Push({Stage(1, true)});
    ASSERT_TRUE(effects.IsPlaying());
    EXPECT_EQ(effects.playing()->gameObject().name(), "GoldRoundEffect");
    frames.Advance(2.6);
    EXPECT_EQ(gold.flashes(), 1);
    EXPECT_FALSE(gold.gold()) << "the dressing changes at the flash's midpoint";
    frames.Advance(0.6);
    EXPECT_TRUE(gold.gold());
    EXPECT_EQ(wheel().GreenNumberItem()->image->color(), gold.goldNumberColor);
    frames.Advance(1);

    Push({Stage(2, true)});
    EXPECT_TRUE(effects.IsPlaying()) << "the gold effect plays at every golden round";
    frames.Advance(4);
    EXPECT_EQ(gold.flashes(), 1) << "no second flash";

    Push({Stage(3, false)});
    frames.Advance(1.2);
    EXPECT_EQ(gold.flashes(), 2);
    EXPECT_FALSE(gold.gold());
    EXPECT_EQ(wheel().GreenNumberItem()->image->color(), wheel().GreenNumberItem()->green);
}

// Catches a cut-short effect whose completion still runs, and a shade that keeps blocking the table.
TEST_F(RouletteTableScreen, AnEffectStartedDuringAnotherCutsItShort) {
    Open();
    auto& effects = *controller()->effectsRoot;
    bool first = false, second = false;
    effects.StartAnimation(controller()->winEffect, [&] { first = true; });
    frames.Advance(0.5);
    effects.StartAnimation(controller()->loseEffect, [&] { second = true; });
    EXPECT_TRUE(effects.backgroundImage->raycastTarget());
    frames.Advance(3);
    EXPECT_FALSE(first);
    EXPECT_TRUE(second);
    EXPECT_FALSE(effects.IsPlaying());
    EXPECT_FALSE(effects.backgroundImage->raycastTarget());
}

// Catches more than five rows, a missing or miscounted summary row, rows left from the last round
// on a colour with no bets, a nickname taken as markup, and history dots in the wrong order.
TEST_F(RouletteTableScreen, TheScoreTableAndTheHistoryShowTheRound) {
    Open();
    json top = json::array();
    for (int i = 0; i < 5; ++i)
        top.push_back({{"userId", 100 + i}, {"username", i == 0 ? "<b>Bo</b>" : "P"}, {"betValue", 1000 - i}, {"betType", "RED"}});
    auto bets = Bets(0, 0, 0);
    bets["redBets"] = {{"topBets", top}, {"allBetsSum", 6190}, {"allBetsCount", 8}, {"trimmedBetsCount", 3}, {"trimmedBetsSum", 1200}};
    bets["blackBets"] = {{"topBets", {top[1], top[2]}}, {"allBetsSum", 1997}, {"allBetsCount", 2}};
    const json history = {{{"drawnNumber", 3}, {"betType", "BLACK"}},
                          {{"drawnNumber", 4}, {"betType", "RED"}},
                          {{"drawnNumber", 0}, {"goldenRound", true}, {"betType", "GREEN"}}};
    Push({Stage(1, false, bets, history)});
    auto red = controller()->scoreTable->Column(MiniRouletteBetType::RED);
    auto black = controller()->scoreTable->Column(MiniRouletteBetType::BLACK);
    for (const auto& row : red->rows()) EXPECT_TRUE(row->gameObject().activeSelf());
    EXPECT_EQ(red->rows()[0]->nickname->text(), platform::EscapeRichText("<b>Bo</b>"));
    EXPECT_EQ(red->rows()[0]->paymentValue->text(), "1K");
    ASSERT_TRUE(red->aggregatedRow()->gameObject().activeSelf());
    EXPECT_EQ(red->aggregatedRow()->aggregatedPlayersText->text(), "+3 Players");
    EXPECT_EQ(red->aggregatedRow()->betsSum->text(), "1.2K");
    EXPECT_EQ(red->aggregatedRow()->background->color(), red->aggregatedRow()->itemColors[1]);
    EXPECT_EQ(red->playersCount->text(), "8");
    EXPECT_EQ(red->paymentsValue->text(), "6.19K");
    EXPECT_TRUE(black->rows()[1]->gameObject().activeSelf());
    EXPECT_FALSE(black->rows()[2]->gameObject().activeSelf());
    EXPECT_FALSE(black->aggregatedRow()->gameObject().activeSelf());

    const auto& dots = controller()->historyBoard->dots();
    ASSERT_EQ(dots.size(), 10u);
    EXPECT_EQ(dots[0]->image->sprite(), dots[0]->goldDot) << "newest first";
    EXPECT_EQ(dots[1]->image->sprite(), dots[1]->redDot);
    EXPECT_EQ(dots[2]->image->sprite(), dots[2]->blackDot);
    for (std::size_t i = 3; i < dots.size(); ++i) EXPECT_FALSE(dots[i]->gameObject().activeSelf());

    Push({Stage(2)});
    for (const auto& row : red->rows()) EXPECT_FALSE(row->gameObject().activeSelf());
    EXPECT_FALSE(red->aggregatedRow()->gameObject().activeSelf());
    EXPECT_EQ(red->playersCount->text(), "0");
    EXPECT_EQ(red->paymentsValue->text(), "0");
}

// Catches a closed table socket that leaves the player at a dead table or says nothing.
TEST_F(RouletteTableScreen, AClosedSocketIsAKick) {
    Open();
    ws.CloseAll(1000);
    TickStillUntil([&] { return ActiveScene() == kLobbySceneAlias; }, "the lobby after the close");
    EXPECT_EQ(DialogMessage(), "You lost your seat at the table: you did not bet for too long.");
}
