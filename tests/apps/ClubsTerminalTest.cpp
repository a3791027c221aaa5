// The clubs end to end in the terminal: the client program plays a script against the stand-in game
// server, in the test's process on loopback. A new player started in a club opens the clubs screen
// from the lobby, the club card from the header's picture and its members page.
#include <gtest/gtest.h>

#include <string>

#include "apps/TerminalScript.h"
#include "apps/game-server/StandInServer.h"
#include "support/TempDir.h"

// Catches a clubs button that reaches no screen, a header without the player's club, a card that
// the header's picture does not open, and a members page the server's list never fills.
TEST(ClubsTerminal, APlayerInAClubOpensTheClubsScreenAndTheCardWithItsMembers) {
    testsupport::TempDir dir;
    gameserver::ServerOptions options;
    options.spinReportKey = gameserver::ReadKeyFile(std::filesystem::path(KV_DATA_DIR) / "spin_report_key.json");
    options.slotIds = gameserver::ReadSlotIds(KV_DATA_DIR);
    options.storeDataDir = KV_DATA_DIR;
    options.skinCatalogue = std::filesystem::path(KV_DATA_DIR) / "skins" / "catalogue.json";
    options.tutorialForNewPlayers = false;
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
