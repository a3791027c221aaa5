// The stand-in server's mini roulette, served on the pot-bets socket server (StandInBets hands it
// the paths under "/mini-roulette" and its connections, and calls it under its lock):
// "/mini-roulette/tables" (TABLE_LIST on opening; CHECK_AVAILABILITY answered "false" while the
// player has a bet this round at another roulette table, or for a table that does not exist) and
// "/mini-roulette/tables/{id}" (a table's rounds). Tables come from data/bets/roulette_tables.json.
//
// A round is a betting stage (bettingSeconds) and a result stage (resultSeconds); every fifth round
// is golden. A table nobody plays at waits; the first player to open it starts a fresh round. A BET of one of the table's stakes on a colour, during betting, within the balance and
// the max bet (all the player's stakes this round), is booked (the balance debited) and answered by
// BET_VALIDATION success with the balances; anything else by success false with the balances as they
// are. Each accepted bet is followed by BETS_LIST to everyone at the table (top five per colour, the
// rest counted as trimmed; userBet is each listener's own). Two invented players bet a third and two
// thirds into the stage while somebody sits at the table. The number is drawn uniformly from 0 to 14:
// 0 green paying ×14, odd black and even red paying ×2 (a return of 14/15 on every colour). The
// winners are paid; RESULTS goes to the table and UPDATE_USER with his profile to each bettor; the
// last 20 rounds are the history. Frames above 4 KB and bets that are no such JSON are refused.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace gameserver {

struct Player;

class StandInRoulette {
public:
    static constexpr int kGoldenEvery = 5;
    static constexpr std::size_t kHistory = 20;
    static constexpr std::size_t kTopBets = 5;
    static constexpr int kPockets = 15;

    struct Table {
        std::int32_t id = 0;
        std::string name;
        std::string betCurrency = "COINS";
        std::int32_t level = 1;
        std::optional<std::int64_t> maxBet;
        std::vector<std::int64_t> availableBets;
    };

    // Reads data/bets/roulette_tables.json; throws ServerSetupError when it is malformed. None
    // without a file.
    static std::vector<Table> ReadTables(const std::filesystem::path& dataDir);
    // The colour of a pocket and the payout factor of a colour.
    static const char* PocketColor(int number);
    static std::int64_t Multiplier(const std::string& color);

    StandInRoulette(std::vector<Table> tables, double bettingSeconds, double resultSeconds);

    // Set by the bets server: sending a text to a connection, a step on a player under the server's
    // lock (false when there is no such player), and a player's profile as JSON.
    std::function<void(const std::string& owner, const std::string& text)> push;
    std::function<bool(std::int64_t playerId, const std::function<void(Player&)>& step)> withPlayer;
    std::function<std::string(std::int64_t playerId)> profileJson;
    // The number drawn for a round; uniform unless a test sets it.
    std::function<int()> draw;

    // The connection's owner for a path under "/mini-roulette", none when it names nothing.
    std::optional<std::string> Accept(const std::string& path, std::int64_t playerId);
    static bool Owns(const std::string& owner);
    void Opened(const std::string& owner, std::int64_t now);
    void Text(const std::string& owner, const std::string& event, const std::string& data, std::int64_t now);
    void Closed(const std::string& owner);
    void Start(std::int64_t now);
    void Tick(std::int64_t now);

private:
    struct Stake {
        std::int64_t userId = 0;
        std::string username;
        std::int32_t avatarId = 0;
        std::string color;
        std::int64_t value = 0;
        bool invented = false;
    };
    struct HistoryEntry {
        int drawnNumber = 0;
        bool golden = false;
    };
    struct State {
        Table table;
        std::set<std::int64_t> players;
        std::vector<Stake> stakes;
        std::vector<HistoryEntry> history;
        std::int64_t roundId = 0;
        std::int64_t stageStart = 0;
        std::int64_t stageEnd = 0;
        bool betting = true;
        int inventedDone = 0;
        std::string lastResults;  // the result stage's RESULTS for a player who comes during it
        int lastNumber = 0;
    };

    State* Find(std::int32_t id);
    static bool HasRealStakes(const State& state);
    void StartBetting(State& state, std::int64_t now);
    void EndBetting(State& state, std::int64_t now);
    void Bet(State& state, const std::string& owner, std::int64_t playerId, const std::string& data, std::int64_t now);
    std::string BetsListJson(const State& state, std::int64_t listener) const;
    std::string StageJson(const State& state, std::int64_t listener) const;
    std::string ResultJson(const State& state, std::int64_t listener) const;
    std::string HistoryJson(const State& state) const;
    void PushEach(const State& state, const std::string& event, const std::function<std::string(std::int64_t)>& data);
    void Send(const std::string& owner, const std::string& event, const std::string& data);
    static std::string TableOwner(std::int32_t tableId, std::int64_t playerId);

    std::vector<State> tables_;
    std::int64_t bettingMillis_;
    std::int64_t resultMillis_;
    std::mt19937_64 random_{std::random_device{}()};
    std::int64_t nextList_ = 0;
};

}  // namespace gameserver
