// A spin booked by the stand-in game server, through its real HTTP server on loopback, with 1,000
// players in its players database (imported from a players JSON file at start, so the database is
// laid out as a long-running server's is):
//  - BM_GameServerBookedSpin/database:1: the booking is one SQLite transaction that rewrites the
//    spinning player's row and waits for the disk (synchronous=FULL), in a folder of the system's
//    temporary folder (TMPDIR);
//  - BM_GameServerBookedSpin/database:0: the same server keeping its players in memory only, the cost
//    of the call without the write.
// Real time per spin, in milliseconds.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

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
                                     "transaction-" + std::to_string(i * 10 + order), R"({"claimedReward":{}})"});
        for (std::int64_t quest = 1; quest <= 6; ++quest)
            player.questPass.quests.push_back({quest, "ANY_SLOT_SPIN", "DAILY", false, 0, 5, 50, 10, 1000, false});
        player.questPass.periodStart = {{"DAILY", 1'767'139'200'000}, {"WEEKLY", 1'766'966'400'000}};
        players.push_back(gameserver::PlayerToJson(player));
    }
    return nlohmann::json{{"players", players}, {"nextId", kPlayers + 1}}.dump(2);
}

void BM_GameServerBookedSpin(benchmark::State& state) {
    const bool database = state.range(0) != 0;
    BenchFolder folder;
    if (folder.path.empty()) {
        state.SkipWithError("cannot make a temporary folder");
        return;
    }
    gameserver::ServerOptions options;
    options.spinReportKey = kKey;
    options.slotIds = {3};
    options.storeDataDir = DataDir();
    if (database) {
        options.playersFile = folder.path / "players.db";
        std::ofstream(options.playersFile) << PlayersJson();
    }
    std::unique_ptr<gameserver::StandInServer> started;
    try {
        started = std::make_unique<gameserver::StandInServer>(std::move(options));
        started->Start(0);
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return;
    }
    auto& server = *started;
    httplib::Client client("127.0.0.1", server.Port());
    // A connection per call, as httplib's client makes by default: on a kept connection the server's
    // answer waits for the delayed acknowledgement of its first part (it does not set TCP_NODELAY),
    // which would be timed in place of the booking.
    client.set_tcp_nodelay(true);
    // In memory, the same 1,000 players sign in first; the last one spins.
    std::string token;
    for (int i = database ? kPlayers / 2 : 1; i <= (database ? kPlayers / 2 : kPlayers); ++i) {
        game::AuthLoginRequest login;
        login.providerUserId = "bench-" + std::to_string(i);
        const auto signedIn = client.Post("/auth/login", game::JsonSettings::Serialize(login), "application/json");
        if (!signedIn || signedIn->status != 200) {
            state.SkipWithError("cannot sign in");
            return;
        }
        token = game::JsonSettings::Deserialize<game::UserLoginResponse>(signedIn->body).accessToken;
    }
    const httplib::Headers bearer{{"Authorization", "Bearer " + token}};
    game::SlotSpinPayload payload;
    payload.sid = 3;
    payload.b = 100;
    payload.wc = 40;
    payload.st = 1;
    payload.mb = 1000;
    const std::string iv = "0123456789abcdef";
    const std::string report = iv + platform::Aes128Cbc::Encrypt(kKey, iv, game::JsonSettings::Serialize(payload));
    for (auto _ : state) {
        const auto res = client.Post("/rest/slot/spin", bearer, report, "application/octet-stream");
        if (!res || res->status != 200) {
            state.SkipWithError("a spin was refused");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["players"] = static_cast<double>(server.PlayerCount());
}
BENCHMARK(BM_GameServerBookedSpin)->ArgName("database")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
