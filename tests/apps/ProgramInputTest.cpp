// The stand-in game server and the client as programs: a second server on a port or a players file
// that is taken is refused and the first keeps its players; both refuse bad input at start with
// status 2 and one line saying why.
#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <signal.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "apps/PlayersBook.h"
#include "foundation/json/JsonSettings.h"
#include "server/rest/AuthWS.h"
#include "support/ChildProcess.h"
#include "support/TempDir.h"

namespace {

using testsupport::ChildProcess;
using testsupport::RunProgram;

std::size_t Lines(const std::string& text) { return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')); }

std::vector<std::string> ServerArgs(const std::string& port, const std::filesystem::path& players) {
    return {"--port", port, "--players", players.string(), "--data", KV_DATA_DIR};
}

int PortOf(ChildProcess& server) {
    const auto line = server.WaitForLine("listening on 127.0.0.1:");
    return line.empty() ? 0 : std::stoi(line.substr(line.rfind(':') + 1));
}

bool SignIn(int port, const std::string& device) {
    httplib::Client client("127.0.0.1", port);
    game::AuthLoginRequest request;
    request.providerUserId = device;
    request.authProviderToken = device;
    const auto res = client.Post("/auth/login", game::JsonSettings::Serialize(request), "application/json");
    return res && res->status == 200;
}

// Without the refusals the kernel would split the connections between the two servers on one port,
// and two servers on one file would overwrite each other's players.
TEST(GameServerProgram, ASecondServerOnATakenPortOrPlayersFileIsRefusedAndTheFirstKeepsItsPlayers) {
    testsupport::TempDir dir;
    const auto players = dir.path() / "players.json";
    ChildProcess first(KV_GAME_SERVER_PROGRAM, ServerArgs("0", players));
    const int port = PortOf(first);
    ASSERT_GT(port, 0) << first.Err();
    EXPECT_NE(first.Err().find("game-server: players file " + players.string() + ": 0 players\n"), std::string::npos)
        << first.Err();
    ASSERT_TRUE(SignIn(port, "device-1"));

    auto samePort = RunProgram(KV_GAME_SERVER_PROGRAM, ServerArgs(std::to_string(port), dir.path() / "other.json"));
    EXPECT_EQ(samePort.status, 2);
    EXPECT_NE(samePort.err.find("cannot listen on 127.0.0.1:" + std::to_string(port) + ": the port is in use"),
              std::string::npos)
        << samePort.err;
    EXPECT_EQ(samePort.out.find("listening"), std::string::npos);

    auto sameFile = RunProgram(KV_GAME_SERVER_PROGRAM, ServerArgs("0", players));
    EXPECT_EQ(sameFile.status, 2);
    EXPECT_NE(sameFile.err.find("the players file " + players.string() + " is in use by another game server"),
              std::string::npos)
        << sameFile.err;

    ASSERT_TRUE(SignIn(port, "device-2")) << "the first server answers on its port";
    first.Signal(SIGTERM);
    EXPECT_EQ(first.Wait(), 0) << first.Err();
    const auto book = standin::ReadPlayersBook(players);
    ASSERT_TRUE(book.is_object());
    EXPECT_EQ(book["players"].size(), 2u);

    // Once the first is gone, the file is free again and the players are counted at start.
    ChildProcess next(KV_GAME_SERVER_PROGRAM, ServerArgs("0", players));
    ASSERT_GT(PortOf(next), 0) << next.Err();
    EXPECT_NE(next.Err().find(": 2 players\n"), std::string::npos) << next.Err();
}

TEST(GameServerProgram, BadInputIsRefusedAtStartInOneLine) {
    testsupport::TempDir dir;
    const auto noFolder = dir.path() / "gone" / "players.json";
    const auto playersFolder = dir.path() / "players";
    std::filesystem::create_directory(playersFolder);
    const auto missingData = (dir.path() / "no-data").string();
    const std::map<std::string, std::string> missingDataSetting{{"KV_DATA_DIR", missingData}};
    struct Case {
        std::vector<std::string> args;
        std::string reason;
        std::map<std::string, std::string> environment = {};
    };
    const Case cases[] = {
        {ServerArgs("0", noFolder), "the folder of the players file " + noFolder.string() + " does not exist"},
        // A folder once failed with "basic_filebuf::underflow" and status 1.
        {ServerArgs("0", playersFolder), "the players file " + playersFolder.string() + " is a folder, not a file"},
        {{"--key", dir.path().string()}, dir.path().string() + " is a folder, not a file"},
        {{"--coins", "-5"}, "--coins must be at least 0 (got -5)"},
        {{"--coins", "99999999999999999999"},
         "--coins is too large (got 99999999999999999999; the largest allowed is 9223372036854775807)"},
        {{"--level", "0"}, "--level must be between 1 and 100000 (got 0)"},
        {{"--level", "100001"}, "--level is too large (got 100001; the largest allowed is 100000)"},
        {{"--port", "70000"}, "--port is too large (got 70000; the largest allowed is 65535)"},
        {{"--port", "-99999999999999999999"}, "--port must be between 0 and 65535 (got -99999999999999999999)"},
        {{"--port", "http"}, "--port must be a whole number (got \"http\")"},
        {{"--key", (dir.path() / "no-key.json").string()}, "cannot read"},
        {{"--bogus"}, "--bogus"},
        // The resources come from KV_DATA_DIR as the client's do; --data wins over it.
        {{}, "the data folder " + missingData + " does not exist", missingDataSetting},
        {{"--data", missingData}, "the data folder " + missingData + " does not exist"},
        {{"--data", KV_DATA_DIR, "--port", "http"}, "--port must be a whole number", missingDataSetting},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        auto run = RunProgram(KV_GAME_SERVER_PROGRAM, c.args, c.environment);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(Lines(run.err), 1u) << run.err;
        EXPECT_EQ(run.err.rfind("game-server: ", 0), 0u) << run.err;
        EXPECT_NE(run.err.find(c.reason), std::string::npos) << run.err;
        EXPECT_TRUE(run.out.empty()) << run.out;
    }
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "players.lock")) << "a lock file was left beside the folder";
}

// The client's own data setting once went unread, and a bad address or data folder only showed as
// "could not connect" at the end of a run.
TEST(ClientProgram, BadInputIsRefusedAtStartInOneLine) {
    testsupport::TempDir empty;
    const std::map<std::string, std::string> emptyData{{"KV_DATA_DIR", empty.path().string()}};
    struct Case {
        std::vector<std::string> args;
        std::map<std::string, std::string> environment;
        std::string reason;
    };
    const std::string noBuildDescription =
        "client: the data folder " + empty.path().string() + " holds no build description (build_info.json)";
    const Case cases[] = {
        {{}, emptyData, noBuildDescription},
        {{"--data", empty.path().string()}, {}, noBuildDescription},
        // The command line wins over the setting: the data folder passes, the address does not.
        {{"--data", KV_DATA_DIR, "--server", "nonsense"}, emptyData,
         "client: --server must be an absolute http:// or https:// address (got \"nonsense\")"},
        {{"--server", "ftp://127.0.0.1:1"}, {}, "--server must be an absolute"},
        {{"--server", "http://"}, {}, "--server must be an absolute"},
        {{"--server", "http://127.0.0.1:99999"}, {}, "--server must be an absolute"},
        {{"--frames", "many"}, {}, "--frames"},
        {{"--script", (empty.path() / "none.txt").string()}, {}, "--script"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        auto run = RunProgram(KV_CLIENT_PROGRAM, c.args, c.environment);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(Lines(run.err), 1u) << run.err;
        EXPECT_EQ(run.err.rfind("client: ", 0), 0u) << run.err;
        EXPECT_NE(run.err.find(c.reason), std::string::npos) << run.err;
        EXPECT_TRUE(run.out.empty()) << run.out.substr(0, 300);
    }
}

}  // namespace
