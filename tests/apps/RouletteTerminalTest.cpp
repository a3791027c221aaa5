// The mini roulette end to end in the terminal: the client program plays a script in real time
// against the stand-in game server's roulette (betting stages of 8 s), in the test's process on
// loopback. A new player opens the tables from the lobby's mini-games page, takes the first table,
// drops a token on red, watches the round drawn and paid, opens the rules and goes back to the lobby, where his balance is the
// server's.
#include <gtest/gtest.h>

#include <string>

#include "apps/TerminalScript.h"
#include "apps/game-server/StandInServer.h"
#include "support/TempDir.h"

// Catches a tile that reaches no tables list, a drop that bets on no colour or is not booked, a round
// that is not spun or paid, a rules
// window that does not open, a back button that does not lead home, and a balance on the device that
// differs from the server's after the round.
TEST(RouletteTerminal, FromTheLobbyATokenOnRedAndARoundPaidTheBalanceFollowingTheServer) {
    testsupport::TempDir dir;
    auto options = standin::TerminalServerOptions();
    options.startingCoins = 100000;
    options.rouletteBettingSeconds = 8;
    gameserver::StandInServer server(options);
    const int port = server.Start(0);
    const int bets = server.StartBets(0);

    int status = -1;
    const auto out = standin::RunScript(port, dir.path(),
                                        "wait 4\ntap MiniGamesButton\nwait 2\ntap MINI_ROULETTE\nwait 4\nlook\n"
                                        "tap RouletteTable1\nwait 3\nlook\ndrop Token_100 RedArea\nwait 1\nlook\n"
                                                                                "wait 14\nlook\ntap RouletteInfo\nwait 1\nlook\ntap CloseButton\nwait 1\n"
                                        "tap Back\nwait 4\nlook\n",
                                        &status, "--bets ws://127.0.0.1:" + std::to_string(bets) + " --seconds 90", true);
    ASSERT_EQ(status, 0) << out;
    EXPECT_NE(out.find("RouletteTable1"), std::string::npos) << "the tables list\n" << out;
    EXPECT_NE(out.find("Max bet: 20K"), std::string::npos) << "the second table's max bet\n" << out;
    EXPECT_NE(out.find("stake 100, tokens 1"), std::string::npos) << "the token on red\n" << out;
    EXPECT_NE(out.find("pocket under the mark: "), std::string::npos) << "the wheel\n" << out;
    EXPECT_NE(out.find("history, newest first: "), std::string::npos) << "the round in the history\n" << out;
    EXPECT_NE(out.find("Drag tokens onto green, red or black"), std::string::npos) << "the rules\n" << out;
    EXPECT_NE(out.find("MiniGamesButton"), std::string::npos) << "back in the lobby\n" << out;
    const auto player = server.FindPlayerById(1);
    ASSERT_TRUE(player);
    EXPECT_TRUE(player->coins == 99900 || player->coins == 100100) << "the bet booked and the round paid: " << player->coins;
    EXPECT_EQ(standin::LastCoinsShown(out), std::to_string(player->coins)) << out;
}
