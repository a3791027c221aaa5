// The club tournament's window end to end in the terminal: the client program plays a script against
// the stand-in game server, in the test's process on loopback. A new player in a club opens the
// window from the lobby after the season's end, collects the waiting reward, sees the balance change
// once the popup is closed, and reads the ended window again in Polish.
#include <gtest/gtest.h>

#include <string>

#include "apps/TerminalScript.h"
#include "apps/game-server/StandInServer.h"
#include "support/TempDir.h"

// Catches a lobby button a person cannot reach, a badge missing after the season's end, a collect
// button that cannot be tapped, a balance changed before the popup is closed or not at all, and an
// English header after the language changes.
TEST(ClubTournamentWindowTerminal, APlayerCollectsTheEndedSeasonsRewardInEnglishAndPolish) {
    testsupport::TempDir dir;
    auto options = standin::TerminalServerOptions();
    options.clubForNewPlayers = "MEMBER";
    options.clubTournament = gameserver::StandInClubTournament::Stage::RewardWaiting;
    gameserver::StandInServer server(options);
    const int port = server.Start(0);

    int status = -1;
    const auto out = standin::RunScript(
        port, dir.path(),
        "wait 4\nlook\ntap ClubTournamentButton\nwait 3\nlook\ntap RewardsTab\nwait 1\nlook\n"
        "tap CollectRewardButton\nwait 3\nlook\ntap Collect\nwait 2\nlook\ntap CloseButton\nwait 1\n"
        "tap SettingsButton\nwait 1\ntap LanguageButton\nwait 1\ntap Row_pl\nwait 1\ntap CloseButton\nwait 1\n"
        "tap ClubTournamentButton\nwait 3\nlook\n",
        &status, "--frames 9000 --seconds 100");
    ASSERT_EQ(status, 0) << out;
    EXPECT_NE(out.find("ClubTournamentButton [Club tournament]  ActivityBadge"), std::string::npos) << out;
    EXPECT_NE(out.find("RightSubtitle \"Club tournament ended\"  CollectRewardButton [Collect]"), std::string::npos) << out;
    EXPECT_NE(out.find("PlaceText \"11+\""), std::string::npos) << out;
    const auto popup = out.find("RewardsWindow/Panel");
    ASSERT_NE(popup, std::string::npos) << out;
    const auto before = out.find("Coins \"100,000\"", popup), after = out.find("Coins \"2,100,000\"", popup);
    ASSERT_NE(after, std::string::npos) << out;
    EXPECT_LT(before, after) << "the balance changes after the popup\n" << out;
    EXPECT_NE(out.find("CollectRewardButton [Collected] (off)"), std::string::npos) << out;
    EXPECT_NE(out.find("RightSubtitle \"Turniej klubów zakończony\""), std::string::npos) << out;
    EXPECT_NE(out.find("RewardsTab [Nagrody]"), std::string::npos) << out;
}
