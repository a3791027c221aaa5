// A spin booked by the stand-in game server, through its real HTTP server on loopback, with 1,000
// players in its players database (imported from a players JSON file at start, so the database is
// laid out as a long-running server's is):
//  - BM_GameServerBookedSpin/database:1: the booking is one SQLite transaction that rewrites the
//    spinning player's row and waits for the disk (synchronous=FULL), in a folder of the system's
//    temporary folder (TMPDIR);
//  - BM_GameServerBookedSpin/database:0: the same server keeping its players in memory only, the cost
//    of the call without the write.
//  - BM_GameServerSpinStorm/database:N: 50 clients spinning at once, 40 spins each, on either; items
//    per second are booked spins per second.
// Real time, in milliseconds.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include "apps/game-server/StandInServer.h"
#include "foundation/json/JsonSettings.h"
#include "platform/crypto/Aes128Cbc.h"
#include "server/rest/AuthWS.h"
#include "server/rest/JackpotWS.h"

namespace {

constexpr int kPlayers = 1000;
constexpr const char* kKey = "bench-spin-key16";

std::filesystem::path DataDir() {
    if (const char* set = std::getenv("KV_DATA_DIR"); set && *set) return set;
    return std::filesystem::path(__FILE__).parent_path().parent_path() / "data";
}

// A folder of its own under the temporary folder, removed with everything in it.
struct BenchFolder {
    std::filesystem::path path;
    BenchFolder() {
        std::string name = (std::filesystem::temp_directory_path() / "kv-bench-XXXXXX").string();
        if (::mkdtemp(name.data())) path = name;
    }
    ~BenchFolder() {
        std::error_code ignored;
        if (!path.empty()) std::filesystem::remove_all(path, ignored);
    }
};

// Players with what a played account carries (a quest pass with quests, orders), so each row is
// about the size of a real one.
std::string PlayersJson() {
    nlohmann::json players = nlohmann::json::array();
    for (int i = 1; i <= kPlayers; ++i) {
        gameserver::Player player;
        player.id = i;
        player.provider = "3";
        player.providerUserId = "bench-" + std::to_string(i);
        player.refreshToken = "refresh-" + std::to_string(i);
        player.nick = "Guest " + std::to_string(i);
        player.coins = player.previousCoins = 1'000'000'000'000;
        player.spins = 1000 + i;
        for (int order = 0; order < 3; ++order)
            player.orders.push_back({std::to_string(i) + "-" + std::to_string(order), 4, 1, "COMPLETED",
                                     "transaction-" + std::to_string(i * 10 + order), R"({"claimedReward":{}})", ""});
        for (std::int64_t quest = 1; quest <= 6; ++quest)
            player.questPass.quests.push_back({quest, "ANY_SLOT_SPIN", "DAILY", false, 0, 5, 50, 10, 1000, false});
        player.questPass.periodStart = {{"DAILY", 1'767'139'200'000}, {"WEEKLY", 1'766'966'400'000}};
        players.push_back(gameserver::PlayerToJson(player));
    }
    return nlohmann::json{{"players", players}, {"nextId", kPlayers + 1}}.dump(2);
}

// A server of 1,000 players on loopback, in a database or in memory, and the spin report its
// clients post.
struct BenchServer {
    BenchFolder folder;
    std::unique_ptr<gameserver::StandInServer> server;
    std::string report;
    std::string error;

    explicit BenchServer(bool database) {
        if (folder.path.empty()) {
            error = "cannot make a temporary folder";
            return;
        }
        gameserver::ServerOptions options;
        options.spinReportKey = kKey;
        options.slotIds = {3};
        options.storeDataDir = DataDir();
        options.startingCoins = 1'000'000'000'000;  // for every spin of a run
        if (database) {
            options.playersFile = folder.path / "players.db";
            std::ofstream(options.playersFile) << PlayersJson();
        }
        try {
            server = std::make_unique<gameserver::StandInServer>(std::move(options));
            server->Start(0);
        } catch (const std::exception& e) {
            error = e.what();
            return;
        }
        // In memory, the same players sign in first.
        if (!database)
            for (int i = 1; i <= kPlayers && error.empty(); ++i) SignIn(i);
        game::SlotSpinPayload payload;
        payload.sid = 3;
        payload.b = 100;
        payload.wc = 40;
        payload.st = 1;
        payload.mb = 1000;
        const std::string iv = "0123456789abcdef";
        report = iv + platform::Aes128Cbc::Encrypt(kKey, iv, game::JsonSettings::Serialize(payload));
    }

    // A client of its own. A connection per call, as httplib's client makes by default: on a kept
    // connection the server's answer waits for the delayed acknowledgement of its first part (it does
    // not set TCP_NODELAY), which would be timed in place of the booking.
    std::unique_ptr<httplib::Client> Client() const {
        auto client = std::make_unique<httplib::Client>("127.0.0.1", server->Port());
        client->set_tcp_nodelay(true);
        return client;
    }
    // The bearer header of player i, signed in.
    httplib::Headers SignIn(int i) {
        game::AuthLoginRequest login;
        login.providerUserId = "bench-" + std::to_string(i);
        const auto res = Client()->Post("/auth/login", game::JsonSettings::Serialize(login), "application/json");
        if (!res || res->status != 200) {
            error = "cannot sign in";
            return {};
        }
        return {{"Authorization", "Bearer " + game::JsonSettings::Deserialize<game::UserLoginResponse>(res->body).accessToken}};
    }
};

void BM_GameServerBookedSpin(benchmark::State& state) {
    BenchServer bench(state.range(0) != 0);
    const auto bearer = bench.error.empty() ? bench.SignIn(kPlayers / 2) : httplib::Headers();
    if (!bench.error.empty()) {
        state.SkipWithError(bench.error.c_str());
        return;
    }
    const auto client = bench.Client();
    for (auto _ : state) {
        const auto res = client->Post("/rest/slot/spin", bearer, bench.report, "application/octet-stream");
        if (!res || res->status != 200) {
            state.SkipWithError("a spin was refused");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["players"] = static_cast<double>(bench.server->PlayerCount());
}
BENCHMARK(BM_GameServerBookedSpin)->ArgName("database")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

// 50 clients at once, 40 spins each, every client a player of its own: spins per second.
void BM_GameServerSpinStorm(benchmark::State& state) {
    constexpr int kClients = 50;
    constexpr int kSpins = 40;
    BenchServer bench(state.range(0) != 0);
    std::vector<httplib::Headers> bearers;
    for (int i = 1; i <= kClients && bench.error.empty(); ++i) bearers.push_back(bench.SignIn(i));
    if (!bench.error.empty()) {
        state.SkipWithError(bench.error.c_str());
        return;
    }
    std::mutex mutex;
    std::string refusal;  // the first
    for (auto _ : state) {
        std::vector<std::thread> clients;
        for (const auto& bearer : bearers)
            clients.emplace_back([&] {
                const auto client = bench.Client();
                for (int spin = 0; spin < kSpins; ++spin) {
                    const auto res = client->Post("/rest/slot/spin", bearer, bench.report, "application/octet-stream");
                    if (!res || res->status != 200) {
                        std::lock_guard lock(mutex);
                        if (refusal.empty())
                            refusal = res ? "a spin was refused: " + std::to_string(res->status) + " " + res->body
                                          : "a spin was not answered: " + httplib::to_string(res.error());
                    }
                }
            });
        for (auto& client : clients) client.join();
    }
    if (!refusal.empty()) state.SkipWithError(refusal.c_str());
    state.SetItemsProcessed(state.iterations() * kClients * kSpins);
}
BENCHMARK(BM_GameServerSpinStorm)->ArgName("database")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace
