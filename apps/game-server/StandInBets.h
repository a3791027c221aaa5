// The stand-in server's pot-bets tables on a websocket server of their own: "/tables" (the list with
// live counters, and whether the player may take a table) and "/table/{id}" (a table's rounds), both
// refusing a handshake without a signed-in player's token (401). Tables come from
// data/bets/tables.json. Six seats a table, then the queue. A round gives roundSeconds of betting;
// invented players bet too. PLACE_BET is taken while the round's time runs, within the balance and
// the table's max bet, booked at once (the balance debited) and answered by the bets list. With two
// or more bets the winner is drawn by the pot's shares and paid the pot; the table hears the result
// and each real bettor his experience update; a lone bet comes back; the next round follows after
// kResultsMillis. A table nobody sits at (with no bet in its pot) waits: the first player seated
// starts a round. A seated player without a bet
// for 3 rounds is warned (INACTIVE), for 5 kicked. Availability is refused while the player has a bet
// at another table. Frames above 4 KB and raises that are no decimal are ignored. The rounds run on a
// thread of their own in real time. The mini roulette (StandInRoulette), when given, is served on the
// same port under "/mini-roulette", on the same thread and lock.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "apps/game-server/StandInRoulette.h"
#include "platform/net/WebSocketServer.h"

namespace gameserver {

struct Player;

// Hands each entry of a table games' data file ({"tables": [...]}) to `take` with the file's name;
// nothing without the file. ServerSetupError naming the file when it is no such list, or when `take`
// throws (a JSON error becomes "a table is malformed").
void ReadTablesFile(const std::filesystem::path& file,
                    const std::function<void(const nlohmann::json& entry, const std::string& where)>& take);

// What both table games' sockets share: a frame {"event", "data"}; a decimal whole number and nothing
// else; and a connection's owner, "<table>:7:42" (table 7, player 42) or "<list>:42:3" (player 42).
std::string TableEnvelope(const std::string& event, const std::string& data);
std::optional<std::int64_t> TableDecimal(std::string_view text);
struct TableSocketOwner {
    bool table = false;
    std::int32_t tableId = 0;
    std::int64_t playerId = 0;
};
TableSocketOwner ParseTableSocketOwner(const std::string& owner, std::string_view tablePrefix);

class StandInBets {
public:
    static constexpr std::size_t kSeats = 6;
    static constexpr std::size_t kMaxFrameBytes = 4096;
    static constexpr int kWarnAfterRounds = 3;
    static constexpr int kKickAfterRounds = 5;
    // After a result, before the next round: the client's reel runs 8 s, then shows the winner.
    static constexpr std::int64_t kResultsMillis = 10000;

    struct Table {
        std::int32_t tableId = 0;
        std::string tableType = "COINS";
        std::int32_t tableLevel = 1;
        std::optional<std::int64_t> maxBet;
        std::vector<std::int64_t> availableBetButtons;
    };

    // Reads data/bets/tables.json; throws ServerSetupError when it is malformed. None without a file.
    static std::vector<Table> ReadTables(const std::filesystem::path& dataDir);

    StandInBets(std::vector<Table> tables, double roundSeconds);
    ~StandInBets();  // Stop
    StandInBets(const StandInBets&) = delete;
    StandInBets& operator=(const StandInBets&) = delete;

    // Set by the server before Start: the signed-in player of an Authorization header, and a step on
    // a player under the server's lock (saved afterwards); false when there is no such player.
    std::function<std::optional<std::int64_t>(const std::string& authorization)> authorise;
    std::function<bool(std::int64_t playerId, const std::function<void(Player&)>& step)> withPlayer;

    // The mini roulette to serve beside the tables; before Start.
    void SetRoulette(std::unique_ptr<StandInRoulette> roulette) { roulette_ = std::move(roulette); }

    // Listens on 127.0.0.1:port (0: a free one), starts the rounds and returns the port.
    int Start(int port);
    void Stop();

private:
    struct Bettor {
        std::int64_t id = 0;
        std::string nick;
        std::int32_t avatarId = 0;
        std::int64_t bet = 0;
        bool invented = false;
    };
    struct State {
        Table table;
        std::vector<std::int64_t> seated;
        std::deque<std::int64_t> queue;
        std::vector<Bettor> bets;
        std::map<std::int64_t, int> roundsWithoutBet;
        std::int64_t roundEnd = 0;
        // The end of the results' pause, 0 while betting runs.
        std::int64_t resultsEnd = 0;
        int inventedBetsDone = 0;
    };

    std::optional<platform::WebSocketServer::Acceptance> Accept(const std::string& target, const std::string& authorization);
    void Opened(const std::string& owner);
    void Text(const std::string& owner, const std::string& text);
    void Closed(const std::string& owner);
    void Run();
    void Tick(std::int64_t now);
    void StartRound(State& state, std::int64_t now);
    void EndRound(State& state, std::int64_t now);
    void PlaceBet(State& state, std::int64_t playerId, const std::string& data, std::int64_t now);
    void Seat(State& state);
    void Leave(State& state, std::int64_t playerId);
    void PushTable(const State& state, const std::string& event, const std::string& data);
    void PushPlayer(const State& state, std::int64_t playerId, const std::string& event, const std::string& data);
    void PushCounters();
    std::string TablesJson() const;
    std::string BetsJson(const State& state) const;
    State* Find(std::int32_t tableId);

    std::vector<State> tables_;
    std::int64_t roundMillis_;
    std::set<std::string> listOwners_;
    std::unique_ptr<platform::WebSocketServer> server_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    std::thread rounds_;
    std::mt19937_64 random_{std::random_device{}()};
    std::int64_t nextOwner_ = 0;
    std::unique_ptr<StandInRoulette> roulette_;
};

}  // namespace gameserver
