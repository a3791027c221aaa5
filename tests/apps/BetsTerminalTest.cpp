// The pot bets end to end in the terminal: the client program plays a script in real time against
// the stand-in game server and its tables (rounds of 10 s), in the test's process on loopback. A new
// player opens the tables from the lobby's mini-games page, takes the first table, raises, watches a
// round drawn against the invented players and goes back to the lobby, where his balance is the
// server's.
#include <gtest/gtest.h>

#include <string>

#include "apps/TerminalScript.h"
#include "apps/game-server/StandInServer.h"
#include "support/TempDir.h"

// Catches a tile that reaches no tables list, a table that never seats the player, a raise that is
// not booked, a round that is not drawn or shown, a back button that does not lead home, and a
// balance on the device that differs from the server's after the round.
TEST(BetsTerminal, FromTheLobbyARaiseAndADrawnRoundTheBalanceFollowingTheServer) {
    testsupport::TempDir dir;
    auto options = standin::TerminalServerOptions();
    options.startingCoins = 100000;
    options.betsRoundSeconds = 10;
    gameserver::StandInServer server(options);
    const int port = server.Start(0);
    const int bets = server.StartBets(0);

    int status = -1;
    const auto out = standin::RunScript(port, dir.path(),
                                        "wait 4\ntap MiniGamesButton\nwait 2\ntap LUMORA\nwait 4\nlook\n"
                                        "tap Table1\nwait 2\nlook\ntap Plus2\ntap PlaceBet\nwait 1\nlook\n"
                                        "wait 17\nlook\ntap Back\nwait 4\nlook\n",
                                        &status, "--bets ws://127.0.0.1:" + std::to_string(bets) + " --seconds 90", true);
    ASSERT_EQ(status, 0) << out;
    EXPECT_NE(out.find("Table1"), std::string::npos) << "the tables list\n" << out;
    EXPECT_NE(out.find("Max bet - 50K"), std::string::npos) << "the second table's max bet\n" << out;
    EXPECT_NE(out.find("Stake2"), std::string::npos) << "the table's raise rows\n" << out;
    EXPECT_NE(out.find("Winner: "), std::string::npos) << "a drawn round\n" << out;
    EXPECT_NE(out.find("MiniGamesButton"), std::string::npos) << "back in the lobby\n" << out;
    ASSERT_EQ(server.PlayerCount(), 1u);
    const auto player = server.FindPlayerById(1);
    ASSERT_TRUE(player);
    EXPECT_NE(player->coins, 100000) << "the raise was booked";
    EXPECT_EQ(standin::LastCoinsShown(out), std::to_string(player->coins)) << out;
}
