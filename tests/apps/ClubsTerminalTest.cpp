// The clubs end to end in the terminal: the client program plays a script against the stand-in game
// server, in the test's process on loopback. A new player started in a club opens the clubs screen
// from the lobby, the club card from the header's picture and its members page; a player of level
// 100 founds a club, donates to it and upgrades a skill; another picks a league in the ranking and
// joins an open club from the list.
#include <gtest/gtest.h>

#include <string>

#include "apps/TerminalScript.h"
#include "apps/game-server/StandInServer.h"
#include "support/TempDir.h"

namespace {

gameserver::ServerOptions Options() {
    auto options = standin::TerminalServerOptions();
    return options;
}

}  // namespace

// Catches a clubs button that reaches no screen, a header without the player's club, a card that
// the header's picture does not open, and a members page the server's list never fills.
TEST(ClubsTerminal, APlayerInAClubOpensTheClubsScreenAndTheCardWithItsMembers) {
    testsupport::TempDir dir;
    auto options = Options();
    options.clubForNewPlayers = "MEMBER";
    gameserver::StandInServer server(options);
    const int port = server.Start(0);

    int status = -1;
    const auto out = standin::RunScript(port, dir.path(),
                               "wait 4\ntap ClubsButton\nwait 4\nlook\ntap ClubAvatarButton\nwait 3\n"
                               "tap MembersTab\nwait 3\nlook\ntap CloseButton\nwait 2\ntap BackButton\nwait 4\nlook\n",
                               &status, "--frames 9000 --seconds 100");
    ASSERT_EQ(status, 0) << out;
    EXPECT_NE(out.find("Tab_RANKING"), std::string::npos) << out;
    EXPECT_NE(out.find("Lucky"), std::string::npos) << "the club's name in the header and the card\n" << out;
    EXPECT_NE(out.find("MemberRow1"), std::string::npos) << out;
    EXPECT_NE(out.find("Marlow"), std::string::npos) << "the invented leader among the members\n" << out;
}


// Catches a creation page whose name, picture or button a person cannot reach, a founder left on
// the non-member's tabs, a donation that asks no confirmation or reaches no history, and an upgrade
// that never reaches the skill.
TEST(ClubsTerminal, APlayerFoundsAClubDonatesCoinsAndTokensAndUpgradesASkill) {
    testsupport::TempDir dir;
    auto options = Options();
    options.startingLevel = 100;
    options.startingCoins = 600'000'000;
    options.startingTokens = 100;
    gameserver::StandInServer server(options);
    const int port = server.Start(0);
    int status = -1;
    const auto out = standin::RunScript(
        port, dir.path(),
        "wait 4\ntap CloseMainAdButton\nwait 1\ntap ClubsButton\nwait 4\ntap Tab_CREATE_CLUB\nwait 2\ntype ClubNameInput Night Riders\ntap ClubPicture2\n"
        "tap CreateClubButton\nwait 4\ntap Tab_DEVELOPMENT\nwait 3\ntype CoinsInput 50000000\ntap DonateCoinsButton\nwait 1\n"
        "tap Yes\nwait 3\ntype TokensInput 30\ntap DonateTokensButton\nwait 1\ntap Yes\nwait 3\ntap Upgrade_EXP\nwait 2\n"
        "tap ConfirmUpgradeButton\nwait 3\nlook\n",
        &status, "--frames 9000 --seconds 100");
    ASSERT_EQ(status, 0) << out;
    EXPECT_NE(out.find("Night Riders"), std::string::npos) << "the new club in the header\n" << out;
    EXPECT_NE(out.find("donated 50M Coins"), std::string::npos) << out;
    EXPECT_NE(out.find("donated 30 Tokens"), std::string::npos) << out;
    EXPECT_NE(out.find("2/5"), std::string::npos) << "the upgraded skill\n" << out;
}

// Catches a league list a person cannot pick from, a join button that cannot be tapped, and a
// joined player left on the non-member's tabs.
TEST(ClubsTerminal, APlayerPicksALeagueInTheRankingAndJoinsAnOpenClubFromTheList) {
    testsupport::TempDir dir;
    gameserver::StandInServer server(Options());
    const int port = server.Start(0);
    int status = -1;
    const auto out = standin::RunScript(port, dir.path(),
                                        "wait 4\ntap ClubsButton\nwait 4\ntap LeaguesButton\nwait 1\ntap LeagueRow_GOLD_3\n"
                                        "wait 2\nlook\ntap Tab_CLUBS_LIST\nwait 3\ntap JoinButton1\nwait 4\nlook\n",
                                        &status, "--frames 9000 --seconds 100");
    ASSERT_EQ(status, 0) << out;
    EXPECT_NE(out.find("Copper Kettle"), std::string::npos) << "the GOLD III ranking\n" << out;
    EXPECT_NE(out.find("Tab_DEVELOPMENT"), std::string::npos) << "the member's tabs\n" << out;
    EXPECT_NE(out.find("Lucky"), std::string::npos) << "the joined club in the header\n" << out;
}

// Catches a details window a leader cannot reach, a role chooser the terminal cannot choose in, a
// settings edit that never reaches the header, and a closed club that leaves the member's tabs.
TEST(ClubsTerminal, ALeaderPromotesAMemberRenamesTheClubAndClosesIt) {
    testsupport::TempDir dir;
    auto options = Options();
    options.clubForNewPlayers = "LEADER";
    gameserver::StandInServer server(options);
    const int port = server.Start(0);
    int status = -1;
    const auto out = standin::RunScript(
        port, dir.path(),
        "wait 4\ntap ClubsButton\nwait 4\ntap Tab_MEMBERS\nwait 3\nlook\ntap DetailsButton4\nwait 2\n"
        "choose RoleDropdown 1\ntap SaveButton\nwait 3\nlook\ntap Tab_MANAGEMENT\nwait 3\ntap ClubSettingsButton\nwait 2\n"
        "type ClubNameInput Sunny Side\nchoose StatusDropdown 2\ntap SaveSettingsButton\nwait 3\nlook\n"
        "tap CloseClubButton\nwait 1\ntap Yes\nwait 4\nlook\n",
        &status, "--frames 9000 --seconds 100");
    ASSERT_EQ(status, 0) << out;
    EXPECT_NE(out.find("> choose RoleDropdown 1"), std::string::npos) << out;
    EXPECT_NE(out.find("Sunny Side"), std::string::npos) << "the new name in the header\n" << out;
    EXPECT_NE(out.find("Tab_CREATE_CLUB"), std::string::npos) << "the non-member's tabs after closing\n" << out;
}

// Catches a quests page a member cannot reach, a quest whose machine cannot be played from it, and
// a quest pass club tab that shows no quests.
TEST(ClubsTerminal, AMemberPlaysAClubQuestsMachineAndFollowsTheQuestsInTheQuestPass) {
    testsupport::TempDir dir;
    auto options = Options();
    options.clubForNewPlayers = "MEMBER";
    gameserver::StandInServer server(options);
    const int port = server.Start(0);
    int status = -1;
    const auto out = standin::RunScript(port, dir.path(),
                                        "wait 4\ntap ClubsButton\nwait 4\ntap Tab_CLUB_QUESTS\nwait 3\nlook\n"
                                        "tap PlayQuest1\nwait 5\nlook\ntap QuestPassButton\nwait 3\ntap QuestsTab\nwait 1\n"
                                        "tap ClubTab\nwait 3\nlook\n",
                                        &status, "--frames 9000 --seconds 100");
    ASSERT_EQ(status, 0) << out;
    EXPECT_NE(out.find("PlayQuest3"), std::string::npos) << "three quests\n" << out;
    EXPECT_NE(out.find("Update the game to take this quest"), std::string::npos) << out;
    EXPECT_NE(out.find("Spin"), std::string::npos) << "the quest's machine\n" << out;
    EXPECT_NE(out.find("ClubQuestItem3"), std::string::npos) << "the quest pass's club tab\n" << out;
}
