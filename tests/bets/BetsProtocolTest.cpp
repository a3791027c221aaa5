// The pot-bets sockets against a real loopback websocket server: their addresses and token, every
// incoming event decoded to its stream (queue states, availability answers, the lists' null), what
// goes out for a raise and an availability check, and the envelopes that are logged and dropped
// (unknown events, PLACE_BET from the server, records that do not parse) while the socket stays.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "bets/betting/BetsTableService.h"
#include "bets/betting/BetsTablesListService.h"
#include "bets/support/TableSockets.h"

using namespace game;
using platform::LogLevel;
using UserState = BetsTableService::UserState;

namespace {

class BetsSockets : public betstest::TableSocketsTest {};

}  // namespace

// Catches a wrong address (a slash too many, the table id missing), a handshake without the
// session's token, and a raise or a check sent as a number rather than text in decimal.
TEST_F(BetsSockets, AddressesTokenAndWhatGoesOut) {
    BetsTablesListService list;
    EXPECT_EQ(list.address(), ws.Url("/tables"));
    Open(list);
    list.CheckAvailability(3);
    ASSERT_TRUE(ws.WaitForFrames(1));
    EXPECT_EQ(ws.Frames()[0], R"({"event":"CHECK_AVAILABILITY","data":"3"})");
    list.Disconnect();
    ASSERT_TRUE(ws.WaitForOpenConnections(0));

    BetsTableService table(7);
    EXPECT_EQ(table.address(), ws.Url("/table/7"));
    Open(table);
    table.PlaceBet(250);
    ASSERT_TRUE(ws.WaitForFrames(2));
    EXPECT_EQ(ws.Frames()[1], R"({"event":"PLACE_BET","data":"250"})");
    const auto handshakes = ws.Handshakes();
    ASSERT_EQ(handshakes.size(), 2u);
    EXPECT_EQ(handshakes[0].target, "/tables");
    EXPECT_EQ(handshakes[1].target, "/table/7");
    for (const auto& handshake : handshakes) EXPECT_EQ(handshake.Header("Authorization"), "Bearer player-token");
}

// Catches queue states read without letter case (or a wrong text taken as seated), an availability
// answer read strictly or leniently, and the list's null dropped instead of published as none.
TEST_F(BetsSockets, TheListSocketDecodesEachEvent) {
    BetsTablesListService list;
    std::vector<std::optional<std::vector<BetsTable>>> tables;
    std::vector<std::optional<std::vector<BetsTableUpdate>>> counters;
    std::vector<bool> answers;
    auto a = list.TablesListObservable().Subscribe([&](auto v) { tables.push_back(v); });
    auto b = list.TablesCountersUpdateObservable().Subscribe([&](auto v) { counters.push_back(v); });
    auto c = list.CheckAvailabilityObservable().Subscribe([&](bool v) { answers.push_back(v); });
    Open(list);
    ws.Push(Envelope("TABLES_LIST",
                     R"([{"tableId":7,"tableType":"TOKENS","tableLevel":5,"maxBet":2500000,"usersOnTable":2,)"
                     R"("usersInQueue":1,"availableBetButtons":[10,20,50,100]},{"tableId":8,"tableType":"COINS"}])"));
    ws.Push(Envelope("TABLES_LIST", "null"));
    ws.Push(Envelope("1", R"([{"tableId":7,"usersOnTable":6,"usersInQueue":3}])"));
    for (const char* answer : {"True", " true \n", "yes", "", "false"}) ws.Push(Envelope("CHECK_AVAILABILITY", answer));
    TickUntil([&] { return answers.size() == 5; }, "every answer");
    ASSERT_EQ(tables.size(), 2u);
    ASSERT_TRUE(tables[0]);
    ASSERT_EQ(tables[0]->size(), 2u);
    EXPECT_EQ((*tables[0])[0].tableType, BetCurrency::TOKENS);
    EXPECT_EQ((*tables[0])[0].maxBet, 2500000);
    EXPECT_EQ((*tables[0])[0].availableBetButtons, (std::vector<std::int64_t>{10, 20, 50, 100}));
    EXPECT_FALSE((*tables[0])[1].maxBet) << "no max bet is no limit";
    EXPECT_FALSE(tables[1]);
    ASSERT_EQ(counters.size(), 1u);
    EXPECT_EQ((*counters[0])[0].usersInQueue, 3);
    EXPECT_EQ(answers, (std::vector<bool>{true, true, false, false, false}));
}

// Catches table events routed to the wrong stream, a queue text read loosely, and an experience
// update whose user id or tokens past 32 bits are dropped or wrapped.
TEST_F(BetsSockets, TheTableSocketDecodesEachEvent) {
    BetsTableService table(7);
    std::vector<UserState> states;
    std::vector<std::vector<Bet>> lists;
    std::vector<std::int64_t> rounds;
    std::vector<RoundWinner> results;
    std::vector<std::string> kicks;
    std::vector<BetExperienceUpdate> updates;
    auto a = table.OnUserStateChangedObservable().Subscribe([&](UserState s) { states.push_back(s); });
    auto b = table.OnBetsListChangedObservable().Subscribe([&](auto v) { lists.push_back(v); });
    auto c = table.OnRoundStateObservable().Subscribe([&](RoundState r) { rounds.push_back(r.timeLeft); });
    auto d = table.OnResultStateObservable().Subscribe([&](const RoundWinner& w) { results.push_back(w); });
    auto e = table.OnKickedObservable().Subscribe([&](const std::string& k) { kicks.push_back(k); });
    auto f = table.OnBetExperienceUpdate().Subscribe([&](const BetExperienceUpdate& u) { updates.push_back(u); });
    Open(table);
    for (const char* state : {"ACTIVE", "active", "X", "INACTIVE"}) ws.Push(Envelope("QUEUE_STATE_UPDATE", state));
    ws.Push(Envelope("UPDATE_BETS_LIST", R"([{"user":{"id":5,"nick":"Ana","avatarId":-1,"avatarUrl":"http://a/p.png"},"betValue":900}])"));
    ws.Push(Envelope("ROUND_STATE", R"({"timeLeft":20000})"));
    ws.Push(Envelope("RESULTS_STATE", R"({"userId":5,"userProfile":{"nick":"Ana","coins":1900},"betValue":900,"chance":0.9,"betsCount":2})"));
    ws.Push(Envelope("KICK", "inactive"));
    ws.Push(Envelope("UPDATE_LEVEL", R"({"userId":4294967301,"points":10,"level":3,"coins":7000,"tokens":6000000000,)"
                                     R"("prizeResources":{"coins":500,"tokens":1}})"));
    TickUntil([&] { return updates.size() == 1; }, "the experience update");
    EXPECT_EQ(states, (std::vector<UserState>{UserState::ACTIVE, UserState::IN_QUEUE, UserState::IN_QUEUE,
                                              UserState::INACTIVE}));
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_EQ(lists[0][0].user.avatarUrl, "http://a/p.png");
    EXPECT_EQ(lists[0][0].betValue, 900);
    EXPECT_EQ(rounds, (std::vector<std::int64_t>{20000}));
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].userProfile.coins.Value(), 1900);
    EXPECT_EQ(results[0].betsCount, 2);
    EXPECT_EQ(kicks, (std::vector<std::string>{"inactive"}));
    EXPECT_EQ(updates[0].userId, 4294967301);
    EXPECT_EQ(updates[0].tokens, 6000000000);
    ASSERT_TRUE(updates[0].prizeResources);
    EXPECT_EQ(updates[0].prizeResources->coins, 500);
}

// Catches an envelope that cannot be taken reaching a stream, going unlogged, or closing the socket:
// each is logged naming what failed and the next good message still arrives.
TEST_F(BetsSockets, EnvelopesThatCannotBeTakenAreLoggedAndDropped) {
    BetsTableService table(7);
    BetsTablesListService list;
    int received = 0;
    bool closed = false;
    auto a = table.OnRoundStateObservable().Subscribe([&](RoundState) { ++received; });
    auto b = table.OnBetsListChangedObservable().Subscribe([&](auto) { ++received; });
    auto c = table.OnUserStateChangedObservable().Subscribe([&](UserState) { ++received; });
    auto d = table.OnDisconnectedObservable().Subscribe([&](std::int32_t) { closed = true; });
    auto e = list.TablesListObservable().Subscribe([&](auto) { ++received; });
    Open(table);
    ws.Push(Envelope("HELLO", "{}"));
    ws.Push(Envelope("PLACE_BET", "250"));
    ws.Push(Envelope("9", "{}"));
    ws.Push(Envelope("ROUND_STATE", "not json"));
    ws.Push(Envelope("ROUND_STATE", R"({"timeLeft":"soon"})"));
    ws.Push(Envelope("UPDATE_BETS_LIST", R"([{"user":{"id":"five"},"betValue":1}])"));
    ws.Push(Envelope("QUEUE_STATE_UPDATE", "ACTIVE"));
    TickUntil([&] { return received == 1; }, "the good message after the bad ones");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "event message's type \"HELLO\" does not match any known event!"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "PLACE_BET"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "event 9 is no member"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "RoundState: "));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Bet: "));
    EXPECT_FALSE(closed);
    EXPECT_TRUE(table.IsAlive());
    table.Disconnect();
    ASSERT_TRUE(ws.WaitForOpenConnections(0));

    Open(list);
    ws.Push(Envelope("TABLES_LIST", R"([{"tableId":7,"tableType":"GOLD"}])"));
    ws.Push(Envelope("TABLES_LIST", "[]"));
    TickUntil([&] { return received == 2; }, "the good list after the bad one");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "BetsTable: "));
}
