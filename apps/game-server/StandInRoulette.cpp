/*
 * Runs the mini roulette tables: it turns socket paths into owner strings, keeps each table's
 * round in a State and sends each listener his own JSON view of it. Opened, Text and Closed react
 * to connections, while Tick moves the rounds on by the time it is given; both ways meet in
 * StartBetting, and EndBetting draws and pays. Balances stay with the players: Bet debits and
 * EndBetting credits them through withPlayer, which must be set before the first bet. The code
 * takes no lock itself, so its caller must run the calls one at a time.
 */
#include "apps/game-server/StandInRoulette.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <limits>

#include "apps/game-server/StandInBets.h"
#include "apps/game-server/StandInServer.h"

namespace gameserver {

namespace {

using Json = nlohmann::json;

// Accept compares with this path twice: as a whole for the list, and as the prefix of a table's
// path, which adds a slash and the id.
constexpr std::string_view kListPath = "/mini-roulette/tables";
// The order counts: the first entry is what BET_VALIDATION names when a bet's colour is unknown,
// and Tick picks an invented bet's colour by index 0 to 2.
constexpr const char* kColors[] = {"GREEN", "RED", "BLACK"};
// An entry's index also gives the invented player's user id (-1 minus the index) and avatar, so a
// new order would move names to other ids.
const char* kInventedNicks[] = {"Roulette Rita", "<b>Jan</b>", "Ola", "Diego", "Lucky Lena", "Piotr"};

std::string Envelope(const std::string& event, const std::string& data) { return TableEnvelope(event, data); }

std::optional<std::int64_t> Decimal(std::string_view text) { return TableDecimal(text); }

TableSocketOwner ParseOwner(const std::string& owner) { return ParseTableSocketOwner(owner, "roulette"); }

}  // namespace

std::vector<StandInRoulette::Table> StandInRoulette::ReadTables(const std::filesystem::path& dataDir) {
    std::vector<Table> tables;
    // The callback runs for one entry at a time, with its place in the file for the messages. Keys
    // read with at() are required; level and maxBet may be missing.
    ReadTablesFile(dataDir / "bets" / "roulette_tables.json", [&](const Json& entry, const std::string& where) {
        Table table;
        table.id = entry.at("id").get<std::int32_t>();
        table.name = entry.at("name").get<std::string>();
        table.betCurrency = entry.at("betCurrency").get<std::string>();
        table.level = entry.value("level", 1);
        // Without the key maxBet stays empty, which Bet and Tick read as no limit.
        if (entry.contains("maxBet")) table.maxBet = entry.at("maxBet").get<std::int64_t>();
        table.availableBets = entry.at("availableBets").get<std::vector<std::int64_t>>();
        // Later code only asks whether the currency is TOKENS and books all else as coins, so any
        // other word has to stop here.
        if (table.betCurrency != "COINS" && table.betCurrency != "TOKENS")
            throw ServerSetupError(where + ": table " + std::to_string(table.id) + " has no currency COINS or TOKENS");
        // Tick draws an index up to size() - 1, which an empty list would wrap round, and a stake
        // below zero would add to a balance when Bet subtracts it.
        if (table.availableBets.empty() ||
            std::any_of(table.availableBets.begin(), table.availableBets.end(), [](std::int64_t v) { return v <= 0; }))
            throw ServerSetupError(where + ": table " + std::to_string(table.id) + " needs positive stakes");
        tables.push_back(std::move(table));
    });
    return tables;
}

// Zero is tested first because it is even and would come out RED. So 0 is GREEN, 7 is BLACK and 8
// is RED.
const char* StandInRoulette::PocketColor(int number) {
    if (number == 0) return "GREEN";
    return number % 2 != 0 ? "BLACK" : "RED";
}

// The factor covers the stake, which Bet has already taken: 100 on RED pays back 200, a gain of
// 100, and 100 on GREEN pays 1400.
std::int64_t StandInRoulette::Multiplier(const std::string& color) { return color == "GREEN" ? 14 : 2; }

// Seconds become whole milliseconds, cut and not rounded: 2.5 gives 2500. The tables hold no
// running stage until Start or a first player opens one.
StandInRoulette::StandInRoulette(std::vector<Table> tables, double bettingSeconds, double resultSeconds)
    : bettingMillis_(static_cast<std::int64_t>(bettingSeconds * 1000)), resultMillis_(static_cast<std::int64_t>(resultSeconds * 1000)) {
    for (auto& table : tables) {
        State state;
        state.table = std::move(table);
        tables_.push_back(std::move(state));
    }
}

// The prefix has no colon, so it covers both kinds of owner made in Accept, "roulette:" and
// "roulette-list:".
bool StandInRoulette::Owns(const std::string& owner) { return owner.rfind("roulette", 0) == 0; }

// Built from the two ids alone, so PushEach can make the address again without storing it: table 3
// and player 42 give "roulette:3:42".
std::string StandInRoulette::TableOwner(std::int32_t tableId, std::int64_t playerId) {
    return "roulette:" + std::to_string(tableId) + ":" + std::to_string(playerId);
}

// The pointer goes into tables_, which is filled only in the constructor, so it stays valid; it is
// null for an unknown id.
StandInRoulette::State* StandInRoulette::Find(std::int32_t id) {
    for (auto& state : tables_)
        if (state.table.id == id) return &state;
    return nullptr;
}

std::optional<std::string> StandInRoulette::Accept(const std::string& path, std::int64_t playerId) {
    // The counter gives each list connection an owner of its own, even for the same player:
    // "roulette-list:42:1", then "roulette-list:42:2".
    if (path == kListPath) return "roulette-list:" + std::to_string(playerId) + ":" + std::to_string(++nextList_);
    // The length is tested first, so that the character after the prefix exists when it is read
    // and at least one more follows the slash.
    if (path.size() <= kListPath.size() + 1 || path.compare(0, kListPath.size(), kListPath) != 0 || path[kListPath.size()] != '/')
        return std::nullopt;
    const auto id = Decimal(std::string_view(path).substr(kListPath.size() + 1));
    // The range is checked before the cast; a number past int32 could otherwise turn into the id
    // of a real table.
    if (!id || *id < 0 || *id > std::numeric_limits<std::int32_t>::max() || !Find(static_cast<std::int32_t>(*id))) return std::nullopt;
    return TableOwner(static_cast<std::int32_t>(*id), playerId);
}

void StandInRoulette::Send(const std::string& owner, const std::string& event, const std::string& data) {
    if (push) push(owner, Envelope(event, data));
}

// The data is built anew for each listener, because the JSON holds his own stake. The callback
// must not change state.players, which is being walked.
void StandInRoulette::PushEach(const State& state, const std::string& event, const std::function<std::string(std::int64_t)>& data) {
    for (const auto id : state.players) Send(TableOwner(state.table.id, id), event, data(id));
}

// A list connection gets the tables once. A player at a table joins its listeners and gets the
// stage as it stands, so that he need not wait for the next one.
void StandInRoulette::Opened(const std::string& owner, std::int64_t now) {
    const auto o = ParseOwner(owner);
    if (!o.table) {
        Json list = Json::array();
        for (const auto& state : tables_) {
            Json table = {{"id", state.table.id},          {"name", state.table.name},
                          {"betCurrency", state.table.betCurrency}, {"level", state.table.level},
                          {"availableBets", state.table.availableBets}};
            if (state.table.maxBet) table["maxBet"] = *state.table.maxBet;
            list.push_back(std::move(table));
        }
        Send(owner, "TABLE_LIST", list.dump());
        return;
    }
    auto* state = Find(o.tableId);
    if (!state) return;
    // Taken before the insert, which would make the table look occupied. Real stakes of a player
    // who left also keep the round alive, so that a newcomer does not wipe them.
    const bool idle = state->players.empty() && !HasRealStakes(*state);
    state->players.insert(o.playerId);
    // StartBetting sends BETTING_STAGE to everyone at the table, the new player included, so he
    // gets nothing separate here.
    if (idle)
        StartBetting(*state, now);  // the first player at a table nobody plays starts a fresh round
    else if (state->betting)
        Send(owner, "BETTING_STAGE", StageJson(*state, o.playerId));
    else
        Send(owner, "RESULTS", ResultJson(*state, o.playerId));
}

void StandInRoulette::Closed(const std::string& owner) {
    const auto o = ParseOwner(owner);
    if (!o.table) return;
    // His stakes stay in the round and are paid.
    if (auto* state = Find(o.tableId)) state->players.erase(o.playerId);
}

// A list connection may only ask for availability and a table connection may only bet; other
// events are dropped without an answer.
void StandInRoulette::Text(const std::string& owner, const std::string& event, const std::string& data, std::int64_t now) {
    const auto o = ParseOwner(owner);
    if (!o.table) {
        if (event != "CHECK_AVAILABILITY") return;
        const auto id = Decimal(data);
        // Text that is no number, a negative or too large id and an unknown table all answer
        // "false".
        bool free = id && *id >= 0 && *id <= std::numeric_limits<std::int32_t>::max() && Find(static_cast<std::int32_t>(*id));
        // Stakes stay in a table until its next StartBetting, so a bet elsewhere blocks through
        // the result stage too, not only while betting is open.
        for (const auto& state : tables_)
            if (id && state.table.id != *id)
                for (const auto& stake : state.stakes)
                    if (!stake.invented && stake.userId == o.playerId) free = false;
        Send(owner, "CHECK_AVAILABILITY", free ? "true" : "false");
        return;
    }
    auto* state = Find(o.tableId);
    if (state && event == "BET") Bet(*state, owner, o.playerId, data, now);
}

void StandInRoulette::Bet(State& state, const std::string& owner, std::int64_t playerId, const std::string& data, std::int64_t now) {
    const bool tokens = state.table.betCurrency == "TOKENS";
    std::int64_t value = 0;
    std::string color;
    // Parsing without exceptions gives a discarded value for broken text, which is no object. The
    // stake then stays 0, which ReadTables lets no table offer, so the bet is refused.
    const auto json = Json::parse(data, nullptr, false);
    if (json.is_object() && json.contains("betValue") && json["betValue"].is_number_integer() && json.contains("betType") &&
        json["betType"].is_string()) {
        value = json["betValue"].get<std::int64_t>();
        color = json["betType"].get<std::string>();
    }
    // The limit counts the player's stakes on all colours: with a maximum of 500 and 300 on RED,
    // another 200 on BLACK passes and 250 does not.
    std::int64_t own = 0;
    for (const auto& stake : state.stakes)
        if (!stake.invented && stake.userId == playerId) own += stake.value;
    const auto& offered = state.table.availableBets;
    // The betting flag stays set until the next Tick, so the time is compared as well; a bet
    // arriving between the stage's end and that Tick is refused.
    bool valid = std::find(offered.begin(), offered.end(), value) != offered.end() &&
                 std::find(std::begin(kColors), std::end(kColors), color) != std::end(kColors) && state.betting && now < state.stageEnd &&
                 state.players.contains(playerId) && (!state.table.maxBet || own + value <= *state.table.maxBet);
    bool booked = false;
    std::int64_t coins = 0, tokensLeft = 0;
    std::string nick;
    std::int32_t avatarId = 0;
    // The balance is checked and debited in one step, so nothing can spend it in between. The
    // balances are copied for a refused bet too, because the reply carries them.
    withPlayer(playerId, [&](Player& player) {
        auto& balance = tokens ? player.tokens : player.coins;
        if (valid && balance >= value) {
            balance -= value;
            booked = true;
        }
        coins = player.coins;
        tokensLeft = player.tokens;
        nick = player.nick;
        avatarId = player.avatarId;
    });
    Send(owner, "BET_VALIDATION",
         Json{{"bet", value}, {"betType", std::find(std::begin(kColors), std::end(kColors), color) != std::end(kColors) ? color : std::string(kColors[0])}, {"success", booked}, {"coins", coins}, {"tokens", tokensLeft}}.dump());
    if (!booked) return;
    // Later bets on the same colour grow the first stake: 100 and then 50 on RED are one stake of
    // 150, counted once in BETS_LIST.
    auto it = std::find_if(state.stakes.begin(), state.stakes.end(),
                           [&](const Stake& s) { return !s.invented && s.userId == playerId && s.color == color; });
    if (it == state.stakes.end())
        state.stakes.push_back({playerId, nick, avatarId, color, value, false});
    else
        it->value += value;
    PushEach(state, "BETS_LIST", [&](std::int64_t id) { return BetsListJson(state, id); });
}

// Each colour gets its largest stakes in full and the others as a count and a sum. Invented stakes
// count in the totals but not in userBet.
std::string StandInRoulette::BetsListJson(const State& state, std::int64_t listener) const {
    Json list = Json::object();
    for (const char* color : kColors) {
        std::vector<const Stake*> stakes;
        for (const auto& stake : state.stakes)
            if (stake.color == color) stakes.push_back(&stake);
        // Pointers are sorted, so the state keeps its order; the stable sort leaves equal stakes
        // in the order they were placed.
        std::stable_sort(stakes.begin(), stakes.end(), [](const Stake* a, const Stake* b) { return a->value > b->value; });
        Json top = Json::array();
        std::int64_t sum = 0, trimmedSum = 0, own = 0;
        for (std::size_t i = 0; i < stakes.size(); ++i) {
            const auto& s = *stakes[i];
            // The sum covers trimmed stakes too. Stakes 70, 60, 50, 40, 30, 20 and 10 give a sum
            // of 280, five shown, two trimmed and a trimmed sum of 30.
            sum += s.value;
            if (!s.invented && s.userId == listener) own += s.value;
            if (i >= kTopBets) {
                trimmedSum += s.value;
                continue;
            }
            top.push_back({{"userId", s.userId}, {"username", s.username}, {"avatarUrl", ""}, {"avatarId", s.avatarId},
                           {"frameId", 0}, {"backgroundId", 0}, {"playerTitleId", 0}, {"betValue", s.value}, {"betType", s.color}});
        }
        // Compared first, since the unsigned subtraction would wrap with fewer than five stakes.
        const auto trimmed = stakes.size() > kTopBets ? stakes.size() - kTopBets : 0;
        // One side is made a std::string because == on two char pointers would compare addresses,
        // not letters.
        list[std::string(color == std::string("GREEN") ? "green" : color == std::string("RED") ? "red" : "black") + "Bets"] = {
            {"topBets", top},        {"allBetsSum", sum},           {"allBetsCount", stakes.size()},
            {"trimmedBetsCount", trimmed}, {"trimmedBetsSum", trimmedSum}, {"userBet", own}};
    }
    return list.dump();
}

// Oldest round first. The colour is worked out from the number, so the history stores only the
// number and the golden flag.
std::string StandInRoulette::HistoryJson(const State& state) const {
    Json history = Json::array();
    for (const auto& entry : state.history)
        history.push_back({{"drawnNumber", entry.drawnNumber}, {"goldenRound", entry.golden}, {"betType", PocketColor(entry.drawnNumber)}});
    return history.dump();
}

// The bets and the history come as JSON text and are parsed again, so that they nest as values and
// not as quoted strings. Rounds 5, 10 and 15 are golden.
std::string StandInRoulette::StageJson(const State& state, std::int64_t listener) const {
    return Json{{"roundId", state.roundId},
                {"goldenRound", state.roundId % kGoldenEvery == 0},
                {"stateTime", {{"roundStarted", state.stageStart}, {"roundDuration", state.stageEnd - state.stageStart}, {"timeLeft", bettingMillis_}}},
                {"betsList", Json::parse(BetsListJson(state, listener))},
                {"roundsHistoryMiniRoulette", Json::parse(HistoryJson(state))}}
        .dump();
}

// Reads lastNumber and the stage times, so EndBetting must set them before the first RESULTS of a
// round is built.
std::string StandInRoulette::ResultJson(const State& state, std::int64_t listener) const {
    const std::string color = PocketColor(state.lastNumber);
    return Json{{"result", color},
                {"multiplier", Multiplier(color)},
                {"drawnNumber", state.lastNumber},
                {"goldenRound", state.roundId % kGoldenEvery == 0},
                {"stateTime", {{"roundStarted", state.stageStart}, {"roundDuration", state.stageEnd - state.stageStart}, {"timeLeft", resultMillis_}}},
                {"betsList", Json::parse(BetsListJson(state, listener))},
                {"roundsHistoryMiniRoulette", Json::parse(HistoryJson(state))}}
        .dump();
}

// Invented stakes are left out, or they would keep a round going at a table nobody plays.
bool StandInRoulette::HasRealStakes(const State& state) {
    return std::any_of(state.stakes.begin(), state.stakes.end(), [](const Stake& s) { return !s.invented; });
}

void StandInRoulette::Start(std::int64_t now) {
    for (auto& state : tables_) StartBetting(state, now);
}

// The old stakes are dropped here, so they must be settled by now; EndBetting does that before the
// result stage starts. The round number moves before the push, because StageJson sends it.
void StandInRoulette::StartBetting(State& state, std::int64_t now) {
    state.stakes.clear();
    state.inventedDone = 0;
    state.betting = true;
    ++state.roundId;
    state.stageStart = now;
    state.stageEnd = now + bettingMillis_;
    PushEach(state, "BETTING_STAGE", [&](std::int64_t id) { return StageJson(state, id); });
}

// Draws the number, pays the winning stakes, then opens the result stage and tells the table.
// Stakes are kept, because ResultJson still lists them.
void StandInRoulette::EndBetting(State& state, std::int64_t now) {
    // A number from draw is forced into the wheel: 20 becomes 14 and -1 becomes 0.
    const int number = draw ? std::clamp(draw(), 0, kPockets - 1) : std::uniform_int_distribution<int>(0, kPockets - 1)(random_);
    const std::string color = PocketColor(number);
    const bool tokens = state.table.betCurrency == "TOKENS";
    state.lastNumber = number;
    state.history.push_back({number, state.roundId % kGoldenEvery == 0});
    // The list grows by one entry a round, so dropping the first one holds it at the limit.
    if (state.history.size() > kHistory) state.history.erase(state.history.begin());
    std::set<std::int64_t> bettors;
    for (const auto& stake : state.stakes) {
        if (stake.invented) continue;
        // A set, so a player with stakes on several colours gets one UPDATE_USER; losers are in it
        // as well.
        bettors.insert(stake.userId);
        if (stake.color != color) continue;
        const auto win = stake.value * Multiplier(color);
        // Paid whether or not the player is still at the table. The win is cut to the room left in
        // the balance, so the sum cannot overflow.
        withPlayer(stake.userId, [&](Player& player) {
            auto& balance = tokens ? player.tokens : player.coins;
            balance += std::min(win, std::numeric_limits<std::int64_t>::max() - balance);
        });
    }
    state.betting = false;
    state.stageStart = now;
    state.stageEnd = now + resultMillis_;
    PushEach(state, "RESULTS", [&](std::int64_t id) { return ResultJson(state, id); });
    for (const auto id : bettors)
        if (state.players.contains(id) && profileJson) Send(TableOwner(state.table.id, id), "UPDATE_USER", profileJson(id));
}

// Moves each table on by at most one stage a call. A result stage that has run out starts new
// betting, whose invented bets wait for a later call.
void StandInRoulette::Tick(std::int64_t now) {
    for (auto& state : tables_) {
        if (!state.betting) {
            if (now >= state.stageEnd) StartBetting(state, now);
            continue;
        }
        if (state.players.empty() && !HasRealStakes(state)) continue;  // nobody plays: the table waits
        const auto elapsed = now - state.stageStart;
        // With a stage of 15000 ms the invented bets fall due at 5000 and 10000; a call that comes
        // late at 11000 places both.
        while (!state.players.empty() && state.inventedDone < 2 && elapsed >= bettingMillis_ * (state.inventedDone + 1) / 3) {
            // Two neighbours in the list for each table: table 1 takes entries 2 and 3, table 3
            // takes 6 modulo 6, so 0, and then 1.
            const auto k = static_cast<std::size_t>(state.table.id * 2 + state.inventedDone) % std::size(kInventedNicks);
            const auto& stakes = state.table.availableBets;
            auto value = stakes[std::uniform_int_distribution<std::size_t>(0, stakes.size() - 1)(random_)];
            // The cut can leave a value that is not among the table's stakes: a drawn 500 under a
            // maximum of 300 becomes 300.
            if (state.table.maxBet) value = std::min(value, *state.table.maxBet);
            const char* color = kColors[std::uniform_int_distribution<int>(0, 2)(random_)];
            // The negative id, -3 for entry 2, marks no real player; the flag at the end keeps the
            // stake out of payouts and limits.
            state.stakes.push_back({-1 - static_cast<std::int64_t>(k), kInventedNicks[k], static_cast<std::int32_t>(k % 4), color, value, true});
            ++state.inventedDone;
            PushEach(state, "BETS_LIST", [&](std::int64_t id) { return BetsListJson(state, id); });
        }
        // Comes after the invented bets, so that a late call still has them in the round it
        // closes.
        if (now >= state.stageEnd) EndBetting(state, now);
    }
}

}  // namespace gameserver
