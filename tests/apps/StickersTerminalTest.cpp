// The sticker album end to end in the terminal: the client program plays a script against the
// stand-in game server, in the test's process on loopback. A new player opens the album from the
// lobby (its free-pack dot showing), sees the season's collections with their counts and timer, opens
// a collection, and walks back to the lobby.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <string>

#include "apps/game-server/StandInServer.h"
#include "support/TempDir.h"

namespace {

std::string RunScript(int port, const std::filesystem::path& dir, const std::string& commands, int* status) {
    const auto script = dir / "script.txt";
    std::ofstream(script) << commands;
    const std::string command = "KV_PREFS_PATH='" + (dir / "prefs.json").string() + "' KV_CONTENT_CACHE='" +
                                (dir / "content").string() + "' '" KV_CLIENT_PROGRAM "' --server 'http://127.0.0.1:" +
                                std::to_string(port) + "' --data '" KV_DATA_DIR "' --script '" + script.string() +
                                "' --fixed-step --fps 30 --frames 9000 --seconds 100 2>/dev/null";
    std::string out;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return out;
    std::array<char, 4096> buffer{};
    for (std::size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) out.append(buffer.data(), n);
    const int result = ::pclose(pipe);
    *status = WIFEXITED(result) ? WEXITSTATUS(result) : 128 + WTERMSIG(result);
    return out;
}

}  // namespace

// Catches an album the lobby's button cannot open, a season without its collections, counts or
// timer, a collection that does not show its stickers found and missing, and a back that does not
// lead to the lobby.
TEST(StickersTerminal, TheAlbumOpensFromTheLobbyThenACollectionAndBackReturnsToTheLobby) {
    testsupport::TempDir dir;
    gameserver::ServerOptions options;
    options.spinReportKey = gameserver::ReadKeyFile(std::filesystem::path(KV_DATA_DIR) / "spin_report_key.json");
    options.playersFile = dir.path() / "players.db";
    options.slotIds = gameserver::ReadSlotIds(KV_DATA_DIR);
    options.storeDataDir = KV_DATA_DIR;
    options.tutorialForNewPlayers = false;
    gameserver::StandInServer server(options);
    const int port = server.Start(0);

    int status = -1;
    const auto out = RunScript(port, dir.path(),
                               "wait 4\ntap StickersButton\nwait 4\ntap Ocean\nwait 2\ntap Back\nwait 1\ntap Back\nwait 4\nlook\n",
                               &status);
    ASSERT_EQ(status, 0) << out;
    EXPECT_NE(out.find("StickersButton [Stickers] { FreeBadge/Text \"Free\" }"), std::string::npos) << out;
    EXPECT_NE(out.find("CollectionTile [Space] { Progress \"3 / 3\" }"), std::string::npos) << out;
    EXPECT_NE(out.find("SeasonTimer/TimeLeft \"29D 23H"), std::string::npos) << out;
    const auto collection = out.find("StickerTile/Name \"Shell\"");
    ASSERT_NE(collection, std::string::npos) << out;
    EXPECT_NE(out.find("StickerTile/Name \"???\"", collection), std::string::npos) << out;
    const auto lobby = out.rfind("(MainMenu)");
    ASSERT_NE(lobby, std::string::npos) << out;
    EXPECT_GT(lobby, collection);
}
