/*
 * Runs betting tables over WebSocket connections, with a thread that moves the rounds along.
 * Accept turns a request into an owner key, and Opened, Text and Closed find the table and player
 * again from that key alone. A table alternates between betting, while resultsEnd is 0, and
 * showing results, until resultsEnd passes; Tick drives both steps. One mutex guards the tables,
 * queues and list sockets, and the helpers that take a State expect the caller to hold it. Stakes
 * leave the balance when a bet is placed, and EndRound only pays out.
 */
#include "apps/game-server/StandInBets.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <fstream>
#include <limits>

#include "apps/game-server/StandInServer.h"

namespace gameserver {

namespace {

using Json = nlohmann::json;

// Ceiling for balances and stakes. Checks subtract from it (raise > kMax - own) instead of adding
// first, so the check itself cannot overflow.
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
// Experience a bet brings per unit of its stake (tokens count as 1000 coins).
constexpr double kPointsPerCoin = 0.05;

// Milliseconds since the epoch; roundEnd and resultsEnd are points on this same clock.
std::int64_t Now() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// Table 7 and player 42 give "table:7:42", the form ParseTableSocketOwner splits. There is no
// connection counter in it, so a player who reconnects to the same table gets the same key.
std::string TableOwner(std::int32_t tableId, std::int64_t playerId) {
    return "table:" + std::to_string(tableId) + ":" + std::to_string(playerId);
}

std::string Envelope(const std::string& event, const std::string& data) { return TableEnvelope(event, data); }

TableSocketOwner ParseOwner(const std::string& owner) { return ParseTableSocketOwner(owner, "table"); }

std::optional<std::int64_t> Decimal(const std::string& text) { return TableDecimal(text); }

const char* kInventedNicks[] = {"Lucky Lena", "Marek <3", "Big Bob", "Zofia", "Pedro", "Kasia K."};

}  // namespace

// The data goes out as a JSON string, not as nested JSON: the event UPDATE_BETS_LIST with []
// becomes {"data":"[]","event":"UPDATE_BETS_LIST"}, and the client has to parse data a second
// time.
std::string TableEnvelope(const std::string& event, const std::string& data) {
    return Json{{"event", event}, {"data", data}}.dump();
}

// Strict: the whole text must be the number. "12" and "-5" are read; "", "+5", "12x" and a number
// beyond 64 bits give nothing. Sign and range are left to the caller.
std::optional<std::int64_t> TableDecimal(std::string_view text) {
    std::int64_t value = 0;
    const auto* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

// "table:7:42" with the prefix "table" gives table 7 and player 42; "list:42:3" gives only player
// 42, and the trailing counter is ignored. The number conversions throw on other text, so pass
// only keys that Accept has built.
TableSocketOwner ParseTableSocketOwner(const std::string& owner, std::string_view tablePrefix) {
    TableSocketOwner o;
    const auto first = owner.find(':');
    const auto second = owner.find(':', first + 1);
    // Compares everything before the first colon, so a longer word that merely starts with the
    // prefix does not match.
    o.table = owner.compare(0, first, tablePrefix) == 0;
    if (o.table) {
        o.tableId = static_cast<std::int32_t>(std::stol(owner.substr(first + 1, second - first - 1)));
        o.playerId = std::stoll(owner.substr(second + 1));
    } else {
        o.playerId = std::stoll(owner.substr(first + 1, second - first - 1));
    }
    return o;
}

// Hands the entries to take in file order. A file that does not exist counts as an empty list; one
// that exists but cannot be read or parsed is a ServerSetupError.
void ReadTablesFile(const std::filesystem::path& file,
                    const std::function<void(const nlohmann::json& entry, const std::string& where)>& take) {
    std::error_code missing;
    if (!std::filesystem::exists(file, missing)) return;
    std::ifstream in(file);
    // With exceptions off, a failed parse returns a discarded value, which the check below turns
    // into the setup error.
    const auto json = Json::parse(in, nullptr, false);
    const auto where = file.string();
    if (json.is_discarded() || !json.is_object() || !json.contains("tables") || !json["tables"].is_array())
        throw ServerSetupError(where + " is not a list of \"tables\"");
    for (const auto& entry : json["tables"]) {
        try {
            take(entry, where);
        } catch (const ServerSetupError&) {
            // Passed on unchanged, because ReadTables already names the file and the table in its
            // own reasons.
            throw;
        } catch (const std::exception& e) {
            // Reached for instance when at() misses a key or get() meets a value of the wrong
            // type.
            throw ServerSetupError(where + ": a table is malformed: " + e.what());
        }
    }
}

// tableId, tableType and availableBetButtons are required, since at() throws without them.
// tableLevel falls back to 1, and a table without maxBet has no upper limit.
std::vector<StandInBets::Table> StandInBets::ReadTables(const std::filesystem::path& dataDir) {
    std::vector<Table> tables;
    ReadTablesFile(dataDir / "bets" / "tables.json", [&](const Json& entry, const std::string& where) {
        Table table;
        table.tableId = entry.at("tableId").get<std::int32_t>();
        table.tableType = entry.at("tableType").get<std::string>();
        table.tableLevel = entry.value("tableLevel", 1);
        if (entry.contains("maxBet")) table.maxBet = entry.at("maxBet").get<std::int64_t>();
        table.availableBetButtons = entry.at("availableBetButtons").get<std::vector<std::int64_t>>();
        if (table.tableType != "COINS" && table.tableType != "TOKENS")
            throw ServerSetupError(where + ": table " + std::to_string(table.tableId) + " has no currency COINS or TOKENS");
        // The invented players stake these values directly, and the draw in EndRound needs every
        // stake above zero to have a valid range.
        if (table.availableBetButtons.size() != 4 ||
            std::any_of(table.availableBetButtons.begin(), table.availableBetButtons.end(), [](std::int64_t v) { return v <= 0; }))
            throw ServerSetupError(where + ": table " + std::to_string(table.tableId) + " needs four positive stakes");
        tables.push_back(std::move(table));
    });
    return tables;
}

StandInBets::StandInBets(std::vector<Table> tables, double roundSeconds)
    : roundMillis_(static_cast<std::int64_t>(roundSeconds * 1000)) {
    for (auto& table : tables) tables_.push_back(State{std::move(table), {}, {}, {}, {}, 0, 0, 0});
}

// The thread has to be joined before the members it uses go away; destroying a joinable
// std::thread would end the program.
StandInBets::~StandInBets() { Stop(); }

// The order matters: callbacks and the roulette's push hook are in place before the server
// listens, and the round thread starts last, when each table already has a running round.
int StandInBets::Start(int port) {
    platform::WebSocketServer::Events events;
    events.onOpened = [this](const std::string& owner) { Opened(owner); };
    events.onText = [this](const std::string& owner, const std::string& text) { Text(owner, text); };
    events.onClosed = [this](const std::string& owner, std::optional<std::uint16_t>) { Closed(owner); };
    server_ = std::make_unique<platform::WebSocketServer>(
        [this](const std::string& target, const platform::WebSocketServer::Headers& headers) {
            std::string authorization;
            // Header names are compared without regard to case. The length test comes first
            // because std::equal reads as many characters from the literal as the name has.
            // Without such a header Accept gets an empty string.
            for (const auto& [name, value] : headers)
                if (name.size() == 13 && std::equal(name.begin(), name.end(), "authorization", [](char a, char b) {
                        return std::tolower(static_cast<unsigned char>(a)) == b;
                    }))
                    authorization = value;
            return Accept(target, authorization);
        },
        events);
    if (roulette_) roulette_->push = [this](const std::string& owner, const std::string& text) { server_->Push(owner, text); };
    const int bound = server_->Start(port);
    {
        // A client may connect as soon as the server has started, so the first rounds are set up
        // under the lock.
        std::lock_guard lock(mutex_);
        const auto now = Now();
        for (auto& state : tables_) StartRound(state, now);
        if (roulette_) roulette_->Start(now);
    }
    rounds_ = std::thread([this] { Run(); });
    return bound;
}

// The lock is released before the join: Run needs the mutex to wake up and see stopping_, so
// holding it here would deadlock. The server stops after the thread because Tick still pushes
// through it.
void StandInBets::Stop() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    if (rounds_.joinable()) rounds_.join();
    if (server_) server_->Stop();
}

// Decides on a connection before it opens; nothing means refused. Otherwise the returned owner key
// is what the later events carry.
std::optional<platform::WebSocketServer::Acceptance> StandInBets::Accept(const std::string& target,
                                                                         const std::string& authorization) {
    const auto path = target.substr(0, target.find('?'));
    // Without an authorise hook everybody is refused. The hook runs before the lock is taken, so a
    // slow check does not hold up the rounds.
    const auto player = authorise ? authorise(authorization) : std::nullopt;
    if (!player) return std::nullopt;
    std::lock_guard lock(mutex_);
    if (roulette_ && path.rfind("/mini-roulette", 0) == 0) {
        auto owner = roulette_->Accept(path, *player);
        if (!owner) return std::nullopt;
        return platform::WebSocketServer::Acceptance{*owner};
    }
    // The counter makes each list key unique, so one player can keep several list sockets open at
    // once.
    if (path == "/tables") return platform::WebSocketServer::Acceptance{"list:" + std::to_string(*player) + ":" + std::to_string(++nextOwner_)};
    constexpr std::string_view kTable = "/table/";
    if (path.compare(0, kTable.size(), kTable) != 0) return std::nullopt;
    const auto id = Decimal(path.substr(kTable.size()));
    // The range is checked before the cast; otherwise 4294967303 would wrap to table 7.
    if (!id || *id < 0 || *id > std::numeric_limits<std::int32_t>::max() || !Find(static_cast<std::int32_t>(*id))) return std::nullopt;
    return platform::WebSocketServer::Acceptance{TableOwner(static_cast<std::int32_t>(*id), *player)};
}

StandInBets::State* StandInBets::Find(std::int32_t tableId) {
    for (auto& state : tables_)
        if (state.table.tableId == tableId) return &state;
    return nullptr;
}

std::string StandInBets::TablesJson() const {
    Json list = Json::array();
    for (const auto& state : tables_) {
        Json table = {{"tableId", state.table.tableId},
                      {"tableType", state.table.tableType},
                      {"tableLevel", state.table.tableLevel},
                      {"usersOnTable", state.seated.size()},
                      {"usersInQueue", state.queue.size()},
                      {"availableBetButtons", state.table.availableBetButtons}};
        if (state.table.maxBet) table["maxBet"] = *state.table.maxBet;
        list.push_back(std::move(table));
    }
    return list.dump();
}

// Invented bettors are listed in the same form as real ones; nothing but the negative id sets them
// apart.
std::string StandInBets::BetsJson(const State& state) const {
    Json list = Json::array();
    for (const auto& bettor : state.bets)
        list.push_back({{"user", {{"id", bettor.id}, {"nick", bettor.nick}, {"avatarId", bettor.avatarId}, {"avatarUrl", ""}}},
                        {"betValue", bettor.bet}});
    return list.dump();
}

// Queued players watch the table too, so they get the same events as the seated ones.
void StandInBets::PushTable(const State& state, const std::string& event, const std::string& data) {
    const auto text = Envelope(event, data);
    for (const auto id : state.seated) server_->Push(TableOwner(state.table.tableId, id), text);
    for (const auto id : state.queue) server_->Push(TableOwner(state.table.tableId, id), text);
}

void StandInBets::PushPlayer(const State& state, std::int64_t playerId, const std::string& event, const std::string& data) {
    server_->Push(TableOwner(state.table.tableId, playerId), Envelope(event, data));
}

void StandInBets::PushCounters() {
    Json counters = Json::array();
    for (const auto& state : tables_)
        counters.push_back({{"tableId", state.table.tableId}, {"usersOnTable", state.seated.size()}, {"usersInQueue", state.queue.size()}});
    const auto text = Envelope("TABLES_COUNTERS_UPDATE", counters.dump());
    for (const auto& owner : listOwners_) server_->Push(owner, text);
}

// A list socket gets the table list and later counter updates. A table socket puts its player in
// the queue, seats whoever fits, and then sends the newcomer the current state.
void StandInBets::Opened(const std::string& owner) {
    std::lock_guard lock(mutex_);
    if (StandInRoulette::Owns(owner)) {
        if (roulette_) roulette_->Opened(owner, Now());
        return;
    }
    const auto o = ParseOwner(owner);
    if (!o.table) {
        listOwners_.insert(owner);
        server_->Push(owner, Envelope("TABLES_LIST", TablesJson()));
        return;
    }
    auto* state = Find(o.tableId);
    if (!state) return;
    // A player who connects again under the same key is taken out first, so nobody holds two
    // places; they rejoin at the end of the queue.
    Leave(*state, o.playerId);
    // Has to be read before the player is queued and seated, since the table would no longer look
    // empty afterwards. The first arrival at an empty table then gets a full round.
    const bool idle = state->seated.empty() && state->bets.empty() && state->resultsEnd == 0;
    state->queue.push_back(o.playerId);
    Seat(*state);
    if (idle) StartRound(*state, Now());
    const bool seated = std::find(state->seated.begin(), state->seated.end(), o.playerId) != state->seated.end();
    // Seat has already sent ACTIVE to a player it seated, so only those still waiting are told
    // IN_QUEUE.
    if (!seated) PushPlayer(*state, o.playerId, "QUEUE_STATE_UPDATE", "IN_QUEUE");
    // While results are shown roundEnd lies in the past, so the time left is held at 0 instead of
    // going negative.
    PushPlayer(*state, o.playerId, "ROUND_STATE", Json{{"timeLeft", std::max<std::int64_t>(state->roundEnd - Now(), 0)}}.dump());
    PushPlayer(*state, o.playerId, "UPDATE_BETS_LIST", BetsJson(*state));
    PushCounters();
}

// Bets are found by player id and not by seat, so someone who reconnects before the round ends
// still has their bet, and someone who stays away can still win.
void StandInBets::Closed(const std::string& owner) {
    std::lock_guard lock(mutex_);
    if (StandInRoulette::Owns(owner)) {
        if (roulette_) roulette_->Closed(owner);
        return;
    }
    const auto o = ParseOwner(owner);
    if (!o.table) {
        listOwners_.erase(owner);
        return;
    }
    if (auto* state = Find(o.tableId)) {
        // A bet stays in the pot; the seat goes to the queue's first.
        Leave(*state, o.playerId);
        Seat(*state);
        PushCounters();
    }
}

// Does nothing for a player who is not here. It also drops the count of rounds without a bet, so a
// returning player starts again from 0.
void StandInBets::Leave(State& state, std::int64_t playerId) {
    state.seated.erase(std::remove(state.seated.begin(), state.seated.end(), playerId), state.seated.end());
    state.queue.erase(std::remove(state.queue.begin(), state.queue.end(), playerId), state.queue.end());
    state.roundsWithoutBet.erase(playerId);
}

// Fills free seats in order of arrival. It does not send the counters; callers do that once they
// have finished changing the table.
void StandInBets::Seat(State& state) {
    while (state.seated.size() < kSeats && !state.queue.empty()) {
        const auto id = state.queue.front();
        state.queue.pop_front();
        state.seated.push_back(id);
        state.roundsWithoutBet[id] = 0;
        PushPlayer(state, id, "QUEUE_STATE_UPDATE", "ACTIVE");
    }
}

// A frame must be an object whose event and data are both strings; anything else is dropped
// without an answer. The size test comes before parsing, and parsing before the lock, so bad
// frames cost the tables nothing.
void StandInBets::Text(const std::string& owner, const std::string& text) {
    if (text.size() > kMaxFrameBytes) return;
    const auto json = Json::parse(text, nullptr, false);
    if (!json.is_object() || !json.contains("event") || !json["event"].is_string() || !json.contains("data") ||
        !json["data"].is_string())
        return;
    const auto event = json["event"].get<std::string>();
    const auto data = json["data"].get<std::string>();
    std::lock_guard lock(mutex_);
    if (StandInRoulette::Owns(owner)) {
        if (roulette_) roulette_->Text(owner, event, data, Now());
        return;
    }
    const auto o = ParseOwner(owner);
    if (!o.table) {
        if (event != "CHECK_AVAILABILITY") return;
        const auto id = Decimal(data);
        // Free means the table exists and the player has no bet on another one. With a bet on
        // table 3, asking about 5 gives false and asking about 3 gives true.
        bool free = id && Find(static_cast<std::int32_t>(*id));
        for (const auto& state : tables_)
            if (id && state.table.tableId != *id)
                for (const auto& bettor : state.bets)
                    if (!bettor.invented && bettor.id == o.playerId) free = false;
        server_->Push(owner, Envelope("CHECK_AVAILABILITY", free ? "true" : "false"));
        return;
    }
    auto* state = Find(o.tableId);
    if (state && event == "PLACE_BET") PlaceBet(*state, o.playerId, data, Now());
}

// The data is the amount to add, not the new total: with 300 staked, a raise of 200 makes 500, and
// is refused if maxBet is 400. Refusals are silent; a successful bet shows in the new list.
void StandInBets::PlaceBet(State& state, std::int64_t playerId, const std::string& data, std::int64_t now) {
    const auto raise = Decimal(data);
    // The clock is checked as well as the phase, because the deadline can pass a little before Run
    // wakes up and ends the round.
    if (!raise || *raise <= 0 || state.resultsEnd != 0 || now >= state.roundEnd) return;
    if (std::find(state.seated.begin(), state.seated.end(), playerId) == state.seated.end()) return;
    auto it = std::find_if(state.bets.begin(), state.bets.end(), [&](const Bettor& b) { return !b.invented && b.id == playerId; });
    const std::int64_t own = it == state.bets.end() ? 0 : it->bet;
    // Comes before the maxBet test so that own + *raise there cannot overflow.
    if (*raise > kMax - own) return;
    if (state.table.maxBet && own + *raise > *state.table.maxBet) return;
    const bool tokens = state.table.tableType == "TOKENS";
    bool booked = false;
    std::string nick;
    std::int32_t avatarId = 0;
    // Balance check and debit happen in the same callback. booked stays false when the balance is
    // too low or the callback does not run, so no bet is entered without its stake being taken.
    withPlayer(playerId, [&](Player& player) {
        auto& balance = tokens ? player.tokens : player.coins;
        if (balance < *raise) return;
        balance -= *raise;
        booked = true;
        nick = player.nick;
        avatarId = player.avatarId;
    });
    if (!booked) return;
    if (it == state.bets.end())
        state.bets.push_back({playerId, nick, avatarId, *raise, false});
    else
        it->bet += *raise;
    PushTable(state, "UPDATE_BETS_LIST", BetsJson(state));
}

void StandInBets::Run() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        // The wait gives up the mutex, which is when the socket callbacks get their turn. Waking
        // early does no harm, as Tick only compares deadlines with the clock.
        wake_.wait_for(lock, std::chrono::milliseconds(50));
        if (stopping_) break;
        const auto now = Now();
        Tick(now);
        if (roulette_) roulette_->Tick(now);
    }
}

// Each table is in one of three situations: showing results, empty, or in a running round. The
// first two are finished with a continue, so the code below deals only with a running round.
void StandInBets::Tick(std::int64_t now) {
    for (auto& state : tables_) {
        if (state.resultsEnd != 0) {
            if (now >= state.resultsEnd) StartRound(state, now);
            continue;
        }
        if (state.seated.empty() && state.bets.empty()) {
            // Moving the deadline on with each pass keeps an empty table from ever ending a round.
            state.roundEnd = now + roundMillis_;  // nobody plays: the table waits
            state.inventedBetsDone = 0;
            continue;
        }
        // Two invented players bet a third and two thirds into the round, when somebody sits there.
        const auto elapsed = roundMillis_ - (state.roundEnd - now);
        // With a round of 9000 ms the bets fall due at 3000 and 6000. The loop lets a late pass
        // catch up on both, and multiplying before dividing keeps the thirds from losing
        // precision.
        while (!state.seated.empty() && state.inventedBetsDone < 2 && elapsed >= roundMillis_ * (state.inventedBetsDone + 1) / 3) {
            // Table 5 gives the indexes 4 and 5. The two values in a round follow each other, so
            // the same name does not appear twice.
            const auto k = static_cast<std::size_t>(state.table.tableId * 2 + state.inventedBetsDone) % std::size(kInventedNicks);
            const auto stakes = state.table.availableBetButtons;
            auto bet = stakes[std::uniform_int_distribution<std::size_t>(0, stakes.size() - 1)(random_)];
            if (state.table.maxBet) bet = std::min(bet, *state.table.maxBet);
            // Ids run from -1 for index 0 down to -6 for index 5. The last value marks the bettor
            // as invented, which keeps withPlayer from being called for it.
            state.bets.push_back({-1 - static_cast<std::int64_t>(k), kInventedNicks[k], static_cast<std::int32_t>(k % 4), bet, true});
            ++state.inventedBetsDone;
            PushTable(state, "UPDATE_BETS_LIST", BetsJson(state));
        }
        // Tested after the invented bets, so a pass that comes late still enters them before the
        // draw.
        if (now < state.roundEnd) continue;
        EndRound(state, now);
        // A value other than 0 closes betting until StartRound resets it.
        state.resultsEnd = now + kResultsMillis;
    }
}

void StandInBets::StartRound(State& state, std::int64_t now) {
    state.bets.clear();
    state.resultsEnd = 0;
    state.inventedBetsDone = 0;
    state.roundEnd = now + roundMillis_;
    PushTable(state, "ROUND_STATE", Json{{"timeLeft", roundMillis_}}.dump());
    PushTable(state, "UPDATE_BETS_LIST", "[]");
}

// Settles the bets: a lone bettor gets the stake back without experience, while several bettors
// share one draw weighted by stake. It then counts idle rounds for the seated. The bets stay
// listed until StartRound clears them.
void StandInBets::EndRound(State& state, std::int64_t now) {
    (void)now;
    const bool tokens = state.table.tableType == "TOKENS";
    std::int64_t pot = 0;
    for (const auto& bettor : state.bets) pot += bettor.bet;
    Json profiles = Json::object();
    // The player's record as the result and the experience update give it, after the step.
    auto book = [&](const Bettor& bettor, std::int64_t credit, bool experience) {
        Json profile = {{"nick", bettor.nick}, {"defaultProfilePictureId", bettor.avatarId}, {"coins", 0}, {"tokens", 0}};
        // An invented bettor has no account, so the record keeps zero balances and nothing is
        // booked.
        if (bettor.invented) return profile;
        withPlayer(bettor.id, [&](Player& player) {
            auto& balance = tokens ? player.tokens : player.coins;
            // The credit is cut to the room left under kMax, so a very full balance stops there
            // instead of overflowing.
            balance += std::min(credit, kMax - balance);
            std::int64_t prize = 0;
            bool levelled = false;
            if (experience) {
                // A stake of 2000 coins brings 100 points, and so does a stake of 2 tokens.
                player.points += kPointsPerCoin * static_cast<double>(bettor.bet) * (tokens ? 1000 : 1);
                // One large bet can pass several levels. Each step subtracts what the current
                // level requires, carries the rest over and adds the prize of the level reached.
                while (player.points >= RequiredPoints(player.level)) {
                    player.points -= RequiredPoints(player.level);
                    ++player.level;
                    prize += LevelPrizeCoins(player.level);
                    levelled = true;
                }
                // Level prizes are paid in coins, at token tables as well.
                player.coins += std::min(prize, kMax - player.coins);
            }
            // Built after the credit and the prize, so clients see the new balances.
            profile = {{"nick", player.nick}, {"defaultProfilePictureId", player.avatarId}, {"frameId", player.frameId},
                       {"coins", player.coins}, {"tokens", player.tokens}, {"level", player.level}};
            if (!experience) return;
            Json update = {{"userId", player.id}, {"points", player.points}, {"requiredPoints", RequiredPoints(player.level)},
                           {"pointsNorm", player.points / RequiredPoints(player.level)}, {"level", player.level},
                           {"coins", player.coins}, {"tokens", player.tokens}};
            if (levelled) update["prizeResources"] = {{"coins", prize}, {"tokens", 0}};
            PushPlayer(state, player.id, "UPDATE_LEVEL", update.dump());
        });
        return profile;
    };
    if (state.bets.size() == 1) {
        const auto& only = state.bets.front();
        const auto profile = book(only, only.bet, false);
        PushTable(state, "RESULTS_STATE",
                  Json{{"userId", only.id}, {"userProfile", profile}, {"betValue", only.bet}, {"chance", 1.0}, {"betsCount", 1}}.dump());
    } else if (state.bets.size() > 1) {
        // With stakes of 100, 300 and 600 the draw lies in 0 to 999. A draw of 350 passes the
        // first stake, leaves 250, and falls within the second, which so wins with a chance of 300
        // in 1000.
        auto draw = std::uniform_int_distribution<std::int64_t>(0, pot - 1)(random_);
        std::size_t winner = 0;
        while (draw >= state.bets[winner].bet) draw -= state.bets[winner++].bet;
        Json winnerProfile;
        for (std::size_t i = 0; i < state.bets.size(); ++i) {
            // Losers are booked too, with a credit of 0, because they also earn experience for
            // their stake.
            auto profile = book(state.bets[i], i == winner ? pot : 0, true);
            if (i == winner) winnerProfile = std::move(profile);
        }
        const auto& won = state.bets[winner];
        PushTable(state, "RESULTS_STATE",
                  Json{{"userId", won.id}, {"userProfile", winnerProfile}, {"betValue", won.bet},
                       {"chance", static_cast<double>(won.bet) / static_cast<double>(pot)},
                       {"betsCount", state.bets.size()}}
                      .dump());
    }
    // Seated players who did not bet: warned after 3 rounds, kicked after 5.
    std::vector<std::int64_t> kicked;
    for (const auto id : state.seated) {
        const bool bet = std::any_of(state.bets.begin(), state.bets.end(), [&](const Bettor& b) { return !b.invented && b.id == id; });
        // Starts at 0 for a player without an entry. A single bet sets the count back to 0, so
        // only rounds missed in a row add up.
        auto& idle = state.roundsWithoutBet[id];
        idle = bet ? 0 : idle + 1;
        if (idle == kWarnAfterRounds) PushPlayer(state, id, "QUEUE_STATE_UPDATE", "INACTIVE");
        if (idle >= kKickAfterRounds) kicked.push_back(id);
    }
    // Kicked players are collected first, because Leave erases from state.seated, which the loop
    // above is still walking through.
    for (const auto id : kicked) {
        PushPlayer(state, id, "KICK", "INACTIVITY");
        // The socket itself is not closed here; the player is neither seated nor queued any more
        // and so gets no further table events.
        Leave(state, id);
    }
    if (!kicked.empty()) {
        // Seats are refilled only after the idle count, so a player just moved up is not charged
        // with a round they could not bet in.
        Seat(state);
        PushCounters();
    }
}

}  // namespace gameserver
