// The club tournament end to end in the terminal: the client program plays a script against the
// stand-in game server, in the test's process on loopback. A new player in a club opens the clubs
// screen's seasons tab, chooses a finished season, drags the list for its next page, opens a listed
// club's card, and sees the page again in Polish; another opens the running season's window, drags
// the club ranking to its next page, and sees the spins booked at a machine in the member ranking.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "apps/TerminalScript.h"
#include "apps/game-server/StandInServer.h"
#include "support/TempDir.h"

namespace {

// The script's output, played by a new player in a stand-in club on a running season; fails the
// test when the client does not end well.
std::string PlayAsClubMember(const std::string& script) {
    testsupport::TempDir dir;
    auto options = standin::TerminalServerOptions();
    options.clubForNewPlayers = "MEMBER";
    gameserver::StandInServer server(options);
    const int port = server.Start(0);
    int status = -1;
    const auto out = standin::RunScript(port, dir.path(), script, &status, "--frames 9000 --seconds 100");
    EXPECT_EQ(status, 0) << out;
    return out;
}

}  // namespace

// Catches a seasons tab a person cannot reach, a season chooser the terminal cannot choose in, a
// list that does not page on a drag, an avatar that opens no card, and a season list left in
// English after the language changes.
TEST(ClubTournamentTerminal, APlayerInAClubBrowsesAFinishedSeasonsClubsInEnglishAndPolish) {
    const auto out = PlayAsClubMember(
        "wait 4\ntap ClubsButton\nwait 4\ntap Tab_SEASONS\nwait 3\nlook\nchoose SeasonsDropdown Season 1\nwait 2\nlook\n"
        "drag SeasonHistoryList 0 3000 0.5\nwait 2\ndrag SeasonHistoryList 0 3000 0.5\nwait 2\nlook\n"
        "tap SeasonHistoryList/ClubAvatar\nwait 3\nlook\ntap CloseButton\nwait 1\n"
        "tap SettingsButton\nwait 1\ntap LanguageButton\nwait 1\ntap Row_pl\nwait 1\ntap CloseButton\nwait 3\nlook\n");
    EXPECT_NE(out.find("SeasonsDropdown <Season 3> (Season 1 | Season 2 | Season 3)"), std::string::npos)
        << "the last finished season first\n" << out;
    EXPECT_NE(out.find("SeasonsDropdown <Season 1>"), std::string::npos) << out;
    EXPECT_TRUE(std::regex_search(out, std::regex(R"re(PlaceText "(2[1-9]|[3-9]\d)")re"))) << "a place of the second page\n" << out;
    EXPECT_NE(out.find("ClubCardWindow"), std::string::npos) << out;
    EXPECT_NE(out.find("SeasonLabel \"Sezony\"  SeasonsDropdown <Sezon 3> (Sezon 1 | Sezon 2 | Sezon 3)"), std::string::npos)
        << out;
}

// Catches a running season's window that a person cannot page by a drag, and a member's booked
// spins that do not reach the member's own row of the club's ranking.
TEST(ClubTournamentTerminal, APlayerSeesTheRunningSeasonAndTheirSpinsRaiseTheirOwnRow) {
    const auto out = PlayAsClubMember(
        "wait 4\ntap ClubTournamentButton\nwait 3\ndrag RankingList 0 3000 0.5\nwait 2\nlook\ntap MembersTab\nwait 2\nlook\n"
        "tap CloseButton\nwait 1\ntap Classic\nwait 4\ntap Spin\nwait 3\ntap Spin\nwait 3\ntap BackButton\nwait 4\n"
        "tap ClubTournamentButton\nwait 3\ntap MembersTab\nwait 2\nlook\n");
    EXPECT_NE(out.find("LeftSubtitle \"Time left\""), std::string::npos) << out;
    EXPECT_TRUE(std::regex_search(out, std::regex(R"re(ClubRow/RowContent \{ PlaceBackground/Place/PlaceText "(2[1-9]|[3-9]\d)")re")))
        << "a club of the second page\n" << out;
    const auto before = out.find("MemberName \"Guest 1\"  Level \"Level: 1\"  Points \"0\"");
    ASSERT_NE(before, std::string::npos) << out;
    EXPECT_NE(out.find("MemberName \"Guest 1\"  Level \"Level: 1\"  Points \"20\"", before), std::string::npos)
        << "two booked spins\n" << out;
}
