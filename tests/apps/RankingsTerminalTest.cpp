// The slot tournaments and the player ranking end to end in the terminal: the client program plays a
// script against the stand-in game server, in the test's process on loopback. A new player past the
// tutorial spins at a machine, opens its tournaments (the hourly one first, then the daily one and
// the FAQ), goes back to the lobby, opens the player ranking, drags it to its end for the next page
// and opens a player's profile from an avatar.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "apps/TerminalScript.h"
#include "apps/game-server/StandInServer.h"
#include "support/TempDir.h"

// Catches a tournament button or a ranking button that opens nothing, a ranking without the
// machine's invented players or without the own row, tabs that do not change the period, a list that
// never loads its second page, and an avatar that opens no profile.
TEST(RankingsTerminal, ANewPlayerSeesTheMachinesTournamentsAndBrowsesThePlayerRanking) {
    testsupport::TempDir dir;
    gameserver::StandInServer server(standin::TerminalServerOptions());
    const int port = server.Start(0);

    int status = -1;
    const auto out = standin::RunScript(port, dir.path(),
                                        "wait 4\ntap Classic\nwait 4\ntap Spin\nwait 3\ntap Spin\nwait 3\n"
                                        "tap Tournament\nwait 2\nlook\ntap Tab_DAY\nwait 2\nlook\ntap Tab_FAQ\nwait 1\nlook\n"
                                        "tap CloseButton\nwait 1\ntap BackButton\nwait 4\ntap RankingButton\nwait 2\nlook\n"
                                        "drag RankingList 0 2500 0.5\nwait 2\nlook\ntap Avatar\nwait 2\nlook\n",
                                        &status, "--frames 12000 --seconds 120");
    ASSERT_EQ(status, 0) << out;
    const auto hourly = out.find("Title \"Hourly tournament\"");
    ASSERT_NE(hourly, std::string::npos) << "the machine's tournaments\n" << out;
    EXPECT_NE(out.find("Machine \"Classic\"", hourly), std::string::npos) << out;
    EXPECT_NE(out.find("Nick \"Lucky Lou\"", hourly), std::string::npos) << "the room's invented players\n" << out;
    EXPECT_NE(out.find("Nick \"Guest 1\"", hourly), std::string::npos) << "the own row, pinned or in the list\n" << out;
    EXPECT_NE(out.find("Title \"Daily tournament\"", hourly), std::string::npos) << "the daily tab\n" << out;
    EXPECT_NE(out.find("What is a slot tournament?", hourly), std::string::npos) << "the FAQ\n" << out;
    const auto ranking = out.find("Title \"Player ranking\"");
    ASSERT_NE(ranking, std::string::npos) << "the player ranking\n" << out;
    EXPECT_NE(out.find("Nick \"Gus\"  Club \"Starlit Spinners\"", ranking), std::string::npos) << "the clubs' members\n" << out;
    bool secondPage = false;  // a place after the first page's 20
    for (auto at = out.find("PlaceText \"", ranking); at != std::string::npos; at = out.find("PlaceText \"", at + 1))
        secondPage = secondPage || std::atoi(out.c_str() + at + 11) > 20;
    EXPECT_TRUE(secondPage) << "the second page\n" << out;
    EXPECT_NE(out.find("PlayerProfileWindow", ranking), std::string::npos) << "a profile\n" << out;
}
