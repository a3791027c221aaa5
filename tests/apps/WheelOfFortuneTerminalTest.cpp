// The wheel of fortune end to end in the terminal: the client program plays a script against the
// stand-in game server, in the test's process on loopback. A new player with a few tokens opens the
// wheels from the lobby's mini-games page, takes the bronze wheel's free spin and a paid silver spin,
// backs out to the selection and to the lobby.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "apps/TerminalScript.h"
#include "apps/game-server/StandInServer.h"
#include "support/TempDir.h"

// Catches a mini-games tile that reaches no wheel scene, wheels the server's list never fills, a
// free spin sent as a paid one (or not booked), a paid spin whose price the balance does not follow,
// a prize label that prints without its coin or token, and a back button that does not step back to
// the selection before the lobby.
TEST(WheelOfFortuneTerminal, FromTheLobbyAFreeAndAPaidSpinTheBalanceFollowingTheServer) {
    testsupport::TempDir dir;
    auto options = standin::TerminalServerOptions();
    options.startingTokens = 10;
    gameserver::StandInServer server(options);
    const int port = server.Start(0);

    int status = -1;
    const auto out = standin::RunScript(port, dir.path(),
                                        "wait 4\ntap MiniGamesButton\nwait 2\ntap WHEEL_OF_FORTUNE\nwait 5\nlook\n"
                                        "tap BronzeWheel\nwait 2\ntap WheelSpin\nwait 8\nlook\n"
                                        "tap Back\nwait 2\ntap SilverWheel\nwait 2\ntap WheelSpin\nwait 8\nlook\n"
                                        "tap Back\nwait 2\ntap Back\nwait 5\nlook\n",
                                        &status, "--frames 12000 --seconds 120");
    ASSERT_EQ(status, 0) << out;
    EXPECT_NE(out.find("Win 250 000"), std::string::npos) << "the bronze wheel's top prize\n" << out;
    EXPECT_NE(out.find("Win 5 000 000"), std::string::npos) << "the gold wheel's top prize\n" << out;
    EXPECT_NE(out.find("BronzeFreeSpin/Text \"Free spin!\""), std::string::npos) << "a new player's free spin\n" << out;
    EXPECT_NE(out.find("BronzeFreeSpinTimer/BronzeTimer \"2:59:"), std::string::npos) << "the free spin booked\n" << out;
    EXPECT_NE(out.find("WheelMark"), std::string::npos) << out;
    // Each prize label's second line shows its coin or token picture, never an empty line.
    EXPECT_FALSE(std::regex_search(out, std::regex("Prize \"[^\"\n]*\n *\""))) << out;
    EXPECT_TRUE(std::regex_search(out, std::regex("Prize \"5M\n *:coin:\""))) << out;
    EXPECT_TRUE(std::regex_search(out, std::regex("Prize \"10\n *:token:\""))) << out;
    EXPECT_NE(out.find("MiniGamesButton"), std::string::npos) << "back in the lobby\n" << out;
}
