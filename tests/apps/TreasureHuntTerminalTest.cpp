// The treasure hunt end to end in the terminal: the client program plays a script against the
// stand-in game server, in the test's process on loopback. A new player opens the treasure hunt from
// the lobby, spins with the first map's free compass, collects the field's reward, buys a pack of 3
// compasses in the sandbox store and is back in the lobby with the window closed.
#include <gtest/gtest.h>

#include <string>

#include "apps/PlayersBook.h"
#include "apps/TerminalScript.h"
#include "apps/game-server/StandInServer.h"
#include "support/TempDir.h"

// Catches a lobby button that opens no window, a map the window never fills, a spin that spends no
// compass or whose reward never reaches the player, a pack the sandbox store does not sell or whose
// compasses never arrive, and a window that will not close.
TEST(TreasureHuntTerminal, FromTheLobbyASpinWithTheFreeCompassAndAPackBought) {
    testsupport::TempDir dir;
    auto options = standin::TerminalServerOptions();
    options.playersFile = dir.path() / "players.db";
    gameserver::StandInServer server(options);
    const int port = server.Start(0);

    int status = -1;
    const auto out = standin::RunScript(port, dir.path(),
                                        "wait 4\ntap TreasureHuntButton\nwait 3\nlook\ntap Spin\nwait 35\nlook\n"
                                        "tap Collect\nwait 4\nlook\ntap CompassPack2\nwait 4\n"
                                        "tap Collect\nwait 3\nlook\ntap CloseButton\nwait 2\nlook\n",
                                        &status, "--frames 20000 --seconds 200");
    ASSERT_EQ(status, 0) << out;
    EXPECT_NE(out.find("1 FREE SPINS"), std::string::npos) << "the first map's free compass\n" << out;
    EXPECT_NE(out.find("CompassPack2 [] { CompassesCount \"3\"  Price/PriceText \"$0.99\" }"), std::string::npos) << out;
    EXPECT_TRUE(out.find("[2:") != std::string::npos || out.find("RewardView/Text \"1M\"") != std::string::npos)
        << "the hit field at its next tier, or the jackpot's reward\n" << out;
    EXPECT_NE(out.find("TreasureHuntButton"), std::string::npos) << "back in the lobby\n" << out;

    server.Stop();
    const auto book = standin::ReadPlayersBook(dir.path() / "players.db");
    ASSERT_EQ(book["players"].size(), 1u);
    const auto& map = book["players"][0]["treasureMap"];
    EXPECT_EQ(map["compasses"], 0) << out;
    EXPECT_EQ(map["compassesPremium"], 3) << out;
    EXPECT_GT(book["players"][0]["coins"].get<std::int64_t>() + book["players"][0]["tokens"].get<std::int64_t>(), 100000) << out;
}
