// The sticker album end to end in the terminal: the client program plays a script against the
// stand-in game server, in the test's process on loopback. A new player opens the album from the
// lobby (its free-pack dot showing), sees the season's collections with their counts and timer, opens
// a collection, and walks back to the lobby.
#include <gtest/gtest.h>

#include <string>

#include "apps/TerminalScript.h"
#include "apps/game-server/StandInServer.h"
#include "support/TempDir.h"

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
    const auto out = standin::RunScript(port, dir.path(),
                               "wait 4\ntap StickersButton\nwait 4\ntap Ocean\nwait 2\ntap Back\nwait 1\ntap Back\nwait 4\nlook\n",
                               &status, "--frames 9000 --seconds 100");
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
