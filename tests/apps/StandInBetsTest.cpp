// The stand-in server's pot-bets tables over real websockets in real time (rounds of three seconds):
// the handshake's token, the tables list, raises booked or ignored (no decimal, past the max bet,
// past the balance, frames above 4 KB), a drawn round against the invented players paid as the
// experience update says, and the availability refused while the player bets at another table. Then
// the mini roulette on the same port (stages of two seconds and one): its token, tables, bets
// validated or refused, and a round drawn, paid and remembered.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <vector>

#include "apps/StandInSession.h"
#include "platform/net/WebSocketClient.h"

namespace {

using Json = nlohmann::json;

// A websocket client that keeps what arrives; waits are bounded.
class Socket {
public:
    Socket(const std::string& url, const std::string& token) {
        platform::WebSocketHandlers handlers;
        handlers.onOpen = [this] { Note([&] { open_ = true; }); };
        handlers.onClose = [this](std::uint16_t) { Note([&] { closed_ = true; }); };
        handlers.onError = [this](const std::string&) { Note([&] { closed_ = true; }); };
        handlers.onMessage = [this](const std::string& text) { Note([&] { messages_.push_back(Json::parse(text)); }); };
        ws_ = std::make_unique<platform::WebSocketClient>(url, std::move(handlers));
        if (!token.empty()) ws_->SetHeaders({{"Authorization", "Bearer " + token}});
        ws_->Connect();
    }
    bool WaitOpen() { return Wait([&] { return open_ || closed_; }) && open_; }
    void Send(const std::string& event, const std::string& data) { ws_->Send(Json{{"event", event}, {"data", data}}.dump()); }
    void SendRaw(std::string text) { ws_->Send(std::move(text)); }
    // The data of the next message of the event after the index (kept in order); none in time.
    std::optional<std::string> Next(const std::string& event, std::size_t& from, std::chrono::seconds timeout = std::chrono::seconds(5)) {
        std::optional<std::string> found;
        Wait(
            [&] {
                for (; from < messages_.size(); ++from)
                    if (messages_[from]["event"] == event) {
                        found = messages_[from++]["data"].get<std::string>();
                        return true;
                    }
                return false;
            },
            timeout);
        return found;
    }

private:
    template <class F>
    void Note(F f) {
        {
            std::lock_guard lock(mutex_);
            f();
        }
        changed_.notify_all();
    }
    template <class P>
    bool Wait(P done, std::chrono::seconds timeout = std::chrono::seconds(5)) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, timeout, done);
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    bool open_ = false;
    bool closed_ = false;
    std::vector<Json> messages_;
    std::unique_ptr<platform::WebSocketClient> ws_;
};

class StandInBets : public standin::StandInSessionTest {
protected:
    void SetUp() override {
        auto options = BaseOptions();
        options.storeDataDir = KV_DATA_DIR;
        options.startingCoins = 100000;
        options.startingLevel = 5;
        options.betsRoundSeconds = 3;
        StartServer(options);
        betsPort = server->StartBets(0);
    }
    std::string Url(const std::string& path) const { return "ws://127.0.0.1:" + std::to_string(betsPort) + path; }
    std::int64_t Coins() { return server->FindPlayer("device-1")->coins; }
    std::int64_t Id() { return server->FindPlayer("device-1")->id; }

    int betsPort = 0;
};

std::int64_t OwnBet(const std::string& list, std::int64_t playerId) {
    for (const auto& bet : Json::parse(list))
        if (bet["user"]["id"] == playerId) return bet["betValue"].get<std::int64_t>();
    return 0;
}

}  // namespace

// Catches a table socket open to anybody, a list without its tables or counters, and availability
// given while the player's bet runs at another table.
TEST_F(StandInBets, TheListNeedsATokenAndRefusesASecondTable) {
    EXPECT_FALSE(Socket(Url("/tables"), "").WaitOpen());
    EXPECT_FALSE(Socket(Url("/table/1"), "not-a-session").WaitOpen());
    EXPECT_FALSE(Socket(Url("/table/99"), token).WaitOpen()) << "no such table";
    Socket list(Url("/tables"), token);
    ASSERT_TRUE(list.WaitOpen());
    std::size_t at = 0;
    const auto tables = list.Next("TABLES_LIST", at);
    ASSERT_TRUE(tables);
    const auto json = Json::parse(*tables);
    ASSERT_EQ(json.size(), 3u);
    EXPECT_FALSE(json[0].contains("maxBet"));
    EXPECT_EQ(json[1]["maxBet"], 50000);
    EXPECT_EQ(json[2]["tableType"], "TOKENS");
    EXPECT_EQ(json[2]["tableLevel"], 5);

    Socket table(Url("/table/1"), token);
    ASSERT_TRUE(table.WaitOpen());
    std::size_t seen = 0;
    ASSERT_TRUE(table.Next("QUEUE_STATE_UPDATE", seen));
    ASSERT_TRUE(table.Next("ROUND_STATE", seen));
    table.Send("PLACE_BET", "1000");
    std::size_t bets = 0;
    std::optional<std::string> list1;
    while ((list1 = table.Next("UPDATE_BETS_LIST", bets)) && OwnBet(*list1, Id()) == 0) {
    }
    ASSERT_TRUE(list1);
    list.Send("CHECK_AVAILABILITY", "2");
    EXPECT_EQ(list.Next("CHECK_AVAILABILITY", at), "false");
    list.Send("CHECK_AVAILABILITY", "1");
    EXPECT_EQ(list.Next("CHECK_AVAILABILITY", at), "true");
}

// Catches raises booked when they are no decimal, pass the max bet or the balance or come in huge
// frames, a bet not debited, and a drawn round whose payout and experience update disagree with the
// server's balance.
TEST_F(StandInBets, RaisesAreCheckedAndARoundIsDrawnAndPaid) {
    Socket table(Url("/table/2"), token);
    ASSERT_TRUE(table.WaitOpen());
    std::size_t at = 0;
    ASSERT_TRUE(table.Next("ROUND_STATE", at));
    const auto before = Coins();
    table.Send("PLACE_BET", "1e3");
    table.Send("PLACE_BET", "60000");
    table.Send("PLACE_BET", "-5");
    table.SendRaw(Json{{"event", "PLACE_BET"}, {"data", "1000"}, {"pad", std::string(5000, 'x')}}.dump());
    table.Send("PLACE_BET", "2000");
    std::size_t lists = at;
    std::optional<std::string> list;
    while ((list = table.Next("UPDATE_BETS_LIST", lists)) && OwnBet(*list, Id()) == 0) {
    }
    ASSERT_TRUE(list);
    EXPECT_EQ(OwnBet(*list, Id()), 2000) << "only the good raise";
    EXPECT_EQ(Coins(), before - 2000);

    auto levelsFrom = at;
    const auto result = table.Next("RESULTS_STATE", at, std::chrono::seconds(10));
    ASSERT_TRUE(result);
    const auto winner = Json::parse(*result);
    EXPECT_GE(winner["betsCount"].get<int>(), 2) << "the invented players bet too";
    const auto update = table.Next("UPDATE_LEVEL", levelsFrom);
    ASSERT_TRUE(update);
    const auto level = Json::parse(*update);
    EXPECT_EQ(level["coins"].get<std::int64_t>(), Coins());
    if (winner["userId"] == Id())
        EXPECT_EQ(winner["userProfile"]["coins"].get<std::int64_t>(), Coins());
    else
        EXPECT_EQ(Coins(), before - 2000 + (level.contains("prizeResources") ? level["prizeResources"]["coins"].get<std::int64_t>() : 0));
    ASSERT_TRUE(table.Next("ROUND_STATE", at, std::chrono::seconds(20))) << "the next round, after the results' pause";
}

namespace {

class StandInRoulette : public StandInBets {
protected:
    void SetUp() override {
        auto options = BaseOptions();
        options.storeDataDir = KV_DATA_DIR;
        options.startingCoins = 100000;
        options.startingLevel = 5;
        options.rouletteBettingSeconds = 2;
        options.rouletteResultSeconds = 1;
        StartServer(options);
        betsPort = server->StartBets(0);
    }
    static std::string Bet(std::int64_t value, const std::string& colour) {
        return Json{{"betValue", value}, {"betType", colour}}.dump();
    }
    // The next validation's success.
    static std::optional<bool> Validated(Socket& table, std::size_t& at) {
        const auto v = table.Next("BET_VALIDATION", at);
        if (!v) return std::nullopt;
        return Json::parse(*v)["success"].get<bool>();
    }
};

}  // namespace

// Catches a roulette socket open to anybody or to a table that does not exist, a tables list without
// its tables, bets booked that are not one of the table's stakes, pass the max bet or the balance or
// name no colour, a booked bet not debited or missing from the player's own total, and availability
// given while the player bets at another roulette table.
TEST_F(StandInRoulette, TheTablesNeedATokenAndBetsAreChecked) {
    EXPECT_FALSE(Socket(Url("/mini-roulette/tables"), "").WaitOpen());
    EXPECT_FALSE(Socket(Url("/mini-roulette/tables/99"), token).WaitOpen()) << "no such table";
    Socket list(Url("/mini-roulette/tables"), token);
    ASSERT_TRUE(list.WaitOpen());
    std::size_t at = 0;
    const auto tables = list.Next("TABLE_LIST", at);
    ASSERT_TRUE(tables);
    const auto json = Json::parse(*tables);
    ASSERT_EQ(json.size(), 3u);
    EXPECT_FALSE(json[0].contains("maxBet"));
    EXPECT_EQ(json[1]["maxBet"], 20000);
    EXPECT_EQ(json[2]["betCurrency"], "TOKENS");

    Socket table(Url("/mini-roulette/tables/2"), token);
    ASSERT_TRUE(table.WaitOpen());
    std::size_t seen = 0;
    // The first player at the table starts a fresh round: every bet is in before its stage ends.
    ASSERT_TRUE(table.Next("BETTING_STAGE", seen));
    std::size_t v = seen;
    const auto before = Coins();
    table.Send("BET", Bet(700, "RED"));      // no stake of the table
    table.Send("BET", Bet(1000, "PURPLE"));  // no colour
    table.Send("BET", "1000");
    table.Send("BET", Bet(10000, "RED"));
    table.Send("BET", Bet(10000, "BLACK"));
    table.Send("BET", Bet(1000, "GREEN"));  // past the max bet of 20000
    EXPECT_EQ(Validated(table, v), false);
    EXPECT_EQ(Validated(table, v), false);
    EXPECT_EQ(Validated(table, v), false);
    const auto booked = table.Next("BET_VALIDATION", v);
    ASSERT_TRUE(booked);
    EXPECT_TRUE(Json::parse(*booked)["success"].get<bool>());
    EXPECT_EQ(Json::parse(*booked)["coins"].get<std::int64_t>(), before - 10000);
    EXPECT_EQ(Validated(table, v), true);
    EXPECT_EQ(Validated(table, v), false) << "past the max bet";
    EXPECT_EQ(Coins(), before - 20000);
    std::size_t lists = seen;
    std::optional<std::string> bets;
    while ((bets = table.Next("BETS_LIST", lists)) && Json::parse(*bets)["redBets"]["userBet"] == 0) {
    }
    ASSERT_TRUE(bets);
    EXPECT_EQ(Json::parse(*bets)["redBets"]["userBet"], 10000);

    list.Send("CHECK_AVAILABILITY", "1");
    const auto answer = list.Next("CHECK_AVAILABILITY", at);
    list.Send("CHECK_AVAILABILITY", "2");
    EXPECT_EQ(list.Next("CHECK_AVAILABILITY", at), "true");
    // Refused while the bet runs; the round may have been drawn by now, which frees the player.
    EXPECT_TRUE(answer == "false" || table.Next("RESULTS", seen, std::chrono::seconds(0)));
}

// Catches a draw outside 0 to 14, a colour or multiplier that is not the pocket's, a winner paid
// other than stake times multiplier (or a loser paid), an UPDATE_USER that disagrees with the
// server's balance, and no history or next betting stage after the result.
TEST_F(StandInRoulette, ARoundIsDrawnPaidAndRemembered) {
    Socket table(Url("/mini-roulette/tables/1"), token);
    ASSERT_TRUE(table.WaitOpen());
    std::size_t at = 0;
    ASSERT_TRUE(table.Next("BETTING_STAGE", at));
    const auto before = Coins();
    table.Send("BET", Bet(500, "RED"));
    std::size_t v = at;
    ASSERT_EQ(Validated(table, v), true);
    const auto result = table.Next("RESULTS", at, std::chrono::seconds(10));
    ASSERT_TRUE(result);
    const auto r = Json::parse(*result);
    const int number = r["drawnNumber"];
    ASSERT_GE(number, 0);
    ASSERT_LE(number, 14);
    const std::string colour = number == 0 ? "GREEN" : number % 2 ? "BLACK" : "RED";
    EXPECT_EQ(r["result"], colour);
    EXPECT_EQ(r["multiplier"], number == 0 ? 14 : 2);
    EXPECT_EQ(r["betsList"]["redBets"]["userBet"], 500);
    ASSERT_FALSE(r["roundsHistoryMiniRoulette"].empty());
    EXPECT_EQ(r["roundsHistoryMiniRoulette"].back()["drawnNumber"], number);
    const auto update = table.Next("UPDATE_USER", at);
    ASSERT_TRUE(update);
    EXPECT_EQ(Coins(), before - 500 + (colour == "RED" ? 1000 : 0));
    EXPECT_EQ(Json::parse(*update)["coins"].get<std::int64_t>(), Coins());
    const auto next = table.Next("BETTING_STAGE", at, std::chrono::seconds(5));
    ASSERT_TRUE(next);
    EXPECT_EQ(Json::parse(*next)["betsList"]["redBets"]["allBetsCount"], 0) << "a fresh round";
}
