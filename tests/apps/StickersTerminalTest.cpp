// The sticker album end to end in the terminal: the client program plays a script against the
// stand-in game server, in the test's process on loopback. A new player opens the album from the
// lobby (its free-pack dot showing), sees the season's collections with their counts and timer, opens
// a collection, and walks back to the lobby; takes the free pack, opens and reveals it, closes the
// promotion, buys a pack for coins in the store and opens it in the album.
#include <gtest/gtest.h>

#include <string>

#include "apps/TerminalScript.h"
#include "apps/game-server/StandInServer.h"
#include "support/TempDir.h"

namespace {

// The shipped data for a new player past the tutorial, the players in the test's folder.
gameserver::ServerOptions Options(const testsupport::TempDir& dir) {
    auto options = standin::TerminalServerOptions();
    options.playersFile = dir.path() / "players.db";
    return options;
}

}  // namespace

// Catches an album the lobby's button cannot open, a season without its collections, counts or
// timer, a collection that does not show its stickers found and missing, and a back that does not
// lead to the lobby.
TEST(StickersTerminal, TheAlbumOpensFromTheLobbyThenACollectionAndBackReturnsToTheLobby) {
    testsupport::TempDir dir;
    gameserver::StandInServer server(Options(dir));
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

// Catches a free pack that cannot be taken or opened from the album, a reveal that cannot be tapped
// through, a promotion that does not follow a free pack or cannot be closed, and a pack bought for
// coins in the store that the album cannot open.
TEST(StickersTerminal, AFreePackIsTakenOpenedAndRevealedThenACoinsPackIsBoughtAndOpened) {
    testsupport::TempDir dir;
    auto options = Options(dir);
    options.startingCoins = 1'000'000;
    gameserver::StandInServer server(options);
    const int port = server.Start(0);

    int status = -1;
    const auto out = standin::RunScript(port, dir.path(),
                                        "wait 4\ntap StickersButton\nwait 4\ntap FreePack\nwait 3\ntap Collect\nwait 2\n"
                                        "tap FreePack\nwait 7\ntap RevealButton\nwait 3\nlook\ntap CloseButton\nwait 2\n"
                                        "tap Back\nwait 4\ntap Store\nwait 3\ntap Stickers/250K\nwait 1\ntap Confirm\nwait 3\n"
                                        "tap Collect\nwait 2\ntap StoreWindow/CloseButton\nwait 2\ntap StickersButton\nwait 4\n"
                                        "tap StickersPack2\nwait 7\ntap RevealButton\nwait 3\nlook\n",
                                        &status, "--frames 12000 --seconds 150");
    ASSERT_EQ(status, 0) << out;
    const auto prompt = out.find("Press anywhere to continue");
    ASSERT_NE(prompt, std::string::npos) << out;
    const auto promotion = out.find("StickersAdWindow", prompt);
    ASSERT_NE(promotion, std::string::npos) << out;
    EXPECT_NE(out.find("StickersPack2 [Open 1]", promotion), std::string::npos) << out;
    EXPECT_NE(out.find("Press anywhere to continue", out.find("StickersPack2", promotion)), std::string::npos) << out;
}
