// The mini-roulette sockets against a real loopback websocket server: their addresses, what goes out
// for a bet and an availability check, every incoming event decoded to its stream (amounts past 32
// bits whole), the colour lookup of the bets list, and the envelopes that are dropped: a BET from the
// server silently, a record that does not parse logged, the socket staying open.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>
#include <vector>

#include "bets/roulette/RouletteService.h"
#include "bets/roulette/RouletteTablesService.h"
#include "bets/support/TableSockets.h"

using namespace game;
using platform::LogLevel;

namespace {

const char* kBetsList =
    R"({"greenBets":{"allBetsCount":0},)"
    R"("redBets":{"topBets":[{"userId":5,"username":"Ana","avatarId":2,"betValue":600,"betType":"RED"}],)"
    R"("allBetsSum":900,"allBetsCount":2,"trimmedBetsCount":1,"trimmedBetsSum":300,"userBet":100},)"
    R"("blackBets":{"allBetsSum":50,"allBetsCount":1,"userBet":50}})";

class RouletteSockets : public betstest::TableSocketsTest {};

}  // namespace

// Catches a wrong address, a handshake without the token, a bet written with its colour as a number
// or its stake as text, and a check sent as anything but the id in decimal.
TEST_F(RouletteSockets, AddressesAndWhatGoesOut) {
    RouletteTablesService list;
    EXPECT_EQ(list.address(), ws.Url("/mini-roulette/tables"));
    Open(list);
    list.CheckTableAvailability(4);
    ASSERT_TRUE(ws.WaitForFrames(1));
    EXPECT_EQ(ws.Frames()[0], R"({"event":"CHECK_AVAILABILITY","data":"4"})");
    list.Disconnect();
    ASSERT_TRUE(ws.WaitForOpenConnections(0));

    RouletteService table(3);
    EXPECT_EQ(table.address(), ws.Url("/mini-roulette/tables/3"));
    Open(table);
    table.PlaceBet(100, MiniRouletteBetType::RED);
    ASSERT_TRUE(ws.WaitForFrames(2));
    const auto sent = nlohmann::json::parse(ws.Frames()[1]);
    EXPECT_EQ(sent["event"], "BET");
    EXPECT_EQ(sent["data"], R"({"betValue":100,"betType":"RED"})");
    for (const auto& handshake : ws.Handshakes()) EXPECT_EQ(handshake.Header("Authorization"), "Bearer player-token");
}

// Catches events routed to the wrong stream, a lenient or strict availability answer, a max bet made
// 0 when absent, the validation's tokens narrowed to 32 bits, and the colour lookup of the bets list
// answering another colour or a value that is no colour.
TEST_F(RouletteSockets, EveryEventIsDecodedToItsStream) {
    RouletteTablesService list;
    std::vector<std::vector<RouletteTableModel>> tables;
    std::vector<bool> answers;
    auto a = list.OnTableListResponse().Subscribe([&](auto v) { tables.push_back(v); });
    auto b = list.OnAvailabilityCheck().Subscribe([&](bool v) { answers.push_back(v); });
    Open(list);
    ws.Push(Envelope("TABLE_LIST", R"([{"id":4,"name":"Gold","betCurrency":"TOKENS","level":5,"maxBet":8000000000,)"
                                   R"("availableBets":[1,5,10]},{"id":5,"name":"Open","betCurrency":"COINS"}])"));
    for (const char* answer : {" TRUE\n", "yes", "false"}) ws.Push(Envelope("CHECK_AVAILABILITY", answer));
    TickUntil([&] { return answers.size() == 3; }, "every answer");
    ASSERT_EQ(tables.size(), 1u);
    ASSERT_EQ(tables[0].size(), 2u);
    EXPECT_EQ(tables[0][0].betCurrency, BetCurrency::TOKENS);
    EXPECT_EQ(tables[0][0].maxBet, 8000000000);
    EXPECT_EQ(tables[0][0].availableBets, (std::vector<std::int64_t>{1, 5, 10}));
    EXPECT_FALSE(tables[0][1].maxBet) << "no max bet is no limit";
    EXPECT_EQ(answers, (std::vector<bool>{true, false, false}));
    list.Disconnect();
    ASSERT_TRUE(ws.WaitForOpenConnections(0));

    RouletteService table(4);
    std::vector<MiniRouletteStateResponse> stages;
    std::vector<MiniRouletteBetsList> lists;
    std::vector<MiniRouletteResultResponse> results;
    std::vector<std::int64_t> profiles;
    std::vector<MiniRouletteBetValidationResponse> validations;
    auto c = table.OnRoundStateChanged().Subscribe([&](const auto& v) { stages.push_back(v); });
    auto d = table.OnBetsListChanged().Subscribe([&](const auto& v) { lists.push_back(v); });
    auto e = table.OnResults().Subscribe([&](const auto& v) { results.push_back(v); });
    auto f = table.OnUserUpdate().Subscribe([&](const UserProfile& p) { profiles.push_back(p.coins.Value()); });
    auto g = table.OnBetValidation().Subscribe([&](const auto& v) { validations.push_back(v); });
    Open(table);
    ws.Push(Envelope("BETTING_STAGE", std::string(R"({"roundId":9,"goldenRound":true,"stateTime":{"roundStarted":1800000000000,)"
                                                  R"("roundDuration":15000,"timeLeft":15000},"betsList":)") +
                                          kBetsList + R"(,"roundsHistoryMiniRoulette":[{"drawnNumber":0,"goldenRound":true,"betType":"GREEN"}]})"));
    ws.Push(Envelope("BETS_LIST", kBetsList));
    ws.Push(Envelope("RESULTS", std::string(R"({"result":"RED","multiplier":2,"drawnNumber":4,"betsList":)") + kBetsList + "}"));
    ws.Push(Envelope("UPDATE_USER", R"({"nick":"Me","coins":7000000000})"));
    ws.Push(Envelope("BET_VALIDATION", R"({"bet":100,"betType":"BLACK","success":false,"coins":5,"tokens":6000000000})"));
    TickUntil([&] { return validations.size() == 1; }, "the validation");
    ASSERT_EQ(stages.size(), 1u);
    EXPECT_TRUE(stages[0].goldenRound);
    EXPECT_EQ(stages[0].stateTime.roundDuration, 15000);
    ASSERT_EQ(stages[0].roundsHistoryMiniRoulette.size(), 1u);
    EXPECT_TRUE(stages[0].roundsHistoryMiniRoulette[0].goldenRound);
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_EQ(lists[0].redBets.topBets[0].username, "Ana");
    EXPECT_EQ(lists[0].redBets.trimmedBetsSum, 300);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].result, MiniRouletteBetType::RED);
    EXPECT_EQ(results[0].drawnNumber, 4);
    EXPECT_EQ(profiles, (std::vector<std::int64_t>{7000000000}));
    EXPECT_FALSE(validations[0].success);
    EXPECT_EQ(validations[0].betType, MiniRouletteBetType::BLACK);
    EXPECT_EQ(validations[0].tokens, 6000000000) << "tokens are taken whole";

    const auto& bets = lists[0];
    EXPECT_EQ(bets.GetSumOfUserBetsByBetType(MiniRouletteBetType::BLACK), 50);
    EXPECT_EQ(bets.GetSumOfUserBetsByBetType(MiniRouletteBetType::RED), 100);
    EXPECT_EQ(bets.GetBetsByColorType(MiniRouletteBetType::GREEN).allBetsCount, 0);
    try {
        bets.GetSumOfUserBetsByBetType(static_cast<MiniRouletteBetType>(3));
        ADD_FAILURE() << "a value that is no colour is refused";
    } catch (const std::out_of_range& error) {
        EXPECT_NE(std::string(error.what()).find("betType"), std::string::npos);
    }
}

// Catches a BET from the server reaching a stream or the log as an error, a RESULTS that does not
// parse reaching the screen or going unlogged, and either one closing the socket.
TEST_F(RouletteSockets, ABetFromTheServerAndABadResultAreDropped) {
    RouletteService table(4);
    int results = 0, stages = 0;
    bool closed = false;
    auto a = table.OnResults().Subscribe([&](const auto&) { ++results; });
    auto b = table.OnRoundStateChanged().Subscribe([&](const auto&) { ++stages; });
    auto c = table.OnDisconnectedObservable().Subscribe([&](std::int32_t) { closed = true; });
    Open(table);
    ws.Push(Envelope("BET", R"({"betValue":100,"betType":"RED"})"));
    ws.Push(Envelope("RESULTS", "{not json"));
    ws.Push(Envelope("RESULTS", R"({"result":"PURPLE"})"));
    ws.Push(Envelope("BETTING_STAGE", R"({"roundId":1})"));
    TickUntil([&] { return stages == 1; }, "the good message after the dropped ones");
    EXPECT_EQ(results, 0);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "MiniRouletteResultResponse: "));
    EXPECT_FALSE(log.Contains(LogLevel::Error, "BET\"")) << "a BET from the server is dropped silently";
    EXPECT_FALSE(closed);
    EXPECT_TRUE(table.IsAlive());
}
