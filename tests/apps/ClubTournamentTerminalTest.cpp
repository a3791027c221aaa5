// The club tournament end to end in the terminal: the client program plays a script against the
// stand-in game server, in the test's process on loopback. A new player in a club opens the clubs
// screen's seasons tab, chooses a finished season, drags the list for its next page, opens a listed
// club's card, and sees the page again in Polish.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "apps/TerminalScript.h"
#include "apps/game-server/StandInServer.h"
#include "support/TempDir.h"

// Catches a seasons tab a person cannot reach, a season chooser the terminal cannot choose in, a
// list that does not page on a drag, an avatar that opens no card, and a season list left in
// English after the language changes.
TEST(ClubTournamentTerminal, APlayerInAClubBrowsesAFinishedSeasonsClubsInEnglishAndPolish) {
    testsupport::TempDir dir;
    auto options = standin::TerminalServerOptions();
    options.clubForNewPlayers = "MEMBER";
    gameserver::StandInServer server(options);
    const int port = server.Start(0);

    int status = -1;
    const auto out = standin::RunScript(
        port, dir.path(),
        "wait 4\ntap ClubsButton\nwait 4\ntap Tab_SEASONS\nwait 3\nlook\nchoose SeasonsDropdown Season 1\nwait 2\nlook\n"
        "drag SeasonHistoryList 0 3000 0.5\nwait 2\ndrag SeasonHistoryList 0 3000 0.5\nwait 2\nlook\n"
        "tap SeasonHistoryList/ClubAvatar\nwait 3\nlook\ntap CloseButton\nwait 1\n"
        "tap SettingsButton\nwait 1\ntap LanguageButton\nwait 1\ntap Row_pl\nwait 1\ntap CloseButton\nwait 3\nlook\n",
        &status, "--frames 9000 --seconds 100");
    ASSERT_EQ(status, 0) << out;
    EXPECT_NE(out.find("SeasonsDropdown <Season 3> (Season 1 | Season 2 | Season 3)"), std::string::npos)
        << "the last finished season first\n" << out;
    EXPECT_NE(out.find("SeasonsDropdown <Season 1>"), std::string::npos) << out;
    EXPECT_TRUE(std::regex_search(out, std::regex(R"re(PlaceText "(2[1-9]|[3-9]\d)")re"))) << "a place of the second page\n" << out;
    EXPECT_NE(out.find("ClubCardWindow"), std::string::npos) << out;
    EXPECT_NE(out.find("SeasonLabel \"Sezony\"  SeasonsDropdown <Sezon 3> (Sezon 1 | Sezon 2 | Sezon 3)"), std::string::npos)
        << out;
}
