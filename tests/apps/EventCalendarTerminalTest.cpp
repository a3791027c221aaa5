// The event calendars end to end in the terminal: the client program plays a script against the
// stand-in game server, in the test's process on loopback. A new player past the tutorial finds the
// calendar window open at the first lobby visit, collects today's door, buys back yesterday's for
// tokens, swipes to the second calendar, closes the window and opens it again from the lobby button.
#include <gtest/gtest.h>

#include <string>

#include "apps/TerminalScript.h"
#include "apps/game-server/StandInServer.h"
#include "support/TempDir.h"

// Catches a window that does not open by itself, a door that sends nothing or that the server does
// not book, a bought-back day whose price the balance does not follow, a second page that cannot be
// reached, and a lobby button that does not open the window again.
TEST(EventCalendarTerminal, ANewPlayerCollectsTodayAndBuysBackYesterdayTheBalancesFollowingTheServer) {
    testsupport::TempDir dir;
    auto options = standin::TerminalServerOptions();
    options.eventCalendars = true;
    options.startingTokens = 100;
    gameserver::StandInServer server(options);
    const int port = server.Start(0);

    int status = -1;
    const auto out = standin::RunScript(port, dir.path(),
                                        "wait 5\nlook\ntap AdventDoor11\nwait 2\ntap Collect\nwait 3\nlook\n"
                                        "tap AdventDoor10\nwait 1\ntap Yes\nwait 2\ntap Collect\nwait 3\nlook\n"
                                        "tap NextCalendarButton\nwait 2\nlook\ntap CloseButton\nwait 2\n"
                                        "tap EventCalendarButton\nwait 2\nlook\n",
                                        &status, "--frames 12000 --seconds 120");
    ASSERT_EQ(status, 0) << out;
    EXPECT_NE(out.find("Title \"Advent calendar\""), std::string::npos) << "the window at the first visit\n" << out;
    EXPECT_NE(out.find("Coins \"125,000\""), std::string::npos) << "today's door: 25,000\n" << out;
    EXPECT_NE(out.find("Coins \"205,000\"  Tokens \"72\""), std::string::npos)
        << "yesterday for 30 tokens: 80,000 coins and 2 tokens\n" << out;
    EXPECT_NE(out.find("AdventDoor10 [] (off)"), std::string::npos) << "yesterday's door open\n" << out;
    EXPECT_NE(out.find("AdventDoor11 [] (off)"), std::string::npos) << "today's door open\n" << out;
    EXPECT_NE(out.find("Title \"Open 1 more doors\""), std::string::npos) << "the first main reward's count\n" << out;
    EXPECT_NE(out.find("Title \"Winter calendar\""), std::string::npos) << "the second page\n" << out;
    EXPECT_NE(out.rfind("Title \"Advent calendar\""), out.find("Title \"Advent calendar\"")) << "opened again\n" << out;
}
