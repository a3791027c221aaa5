// The mailbox end to end in the terminal: the client program plays a script against the stand-in game
// server, in the test's process on loopback. A new player opens the chat and mailbox window from the
// lobby's button, redeems the welcome reward and accepts a club's invitation.
#include <gtest/gtest.h>

#include <string>

#include "apps/TerminalScript.h"
#include "apps/game-server/StandInServer.h"
#include "support/TempDir.h"

// Catches a button that cannot be tapped, a mailbox tab that shows nothing, a reward the server does
// not credit, an invitation whose acceptance does not make the player a member, and mail left
// listed after it was read or accepted.
TEST(MailboxTerminal, ANewPlayerRedeemsTheWelcomeRewardAndJoinsAnInvitingClub) {
    testsupport::TempDir dir;
    auto options = standin::TerminalServerOptions();
    gameserver::StandInServer server(options);
    const int port = server.Start(0);

    int status = -1;
    const auto out = standin::RunScript(port, dir.path(),
                                        "wait 5\ntap ChatButton\nwait 2\ntap MailboxTab\nwait 2\nlook\ntap Mail_2\n"
                                        "wait 1\ntap RedeemButton\nwait 2\ntap Collect\nwait 3\ntap Mail_3\nwait 1\n"
                                        "look\ntap AcceptButton\nwait 2\nlook\n",
                                        &status, "--frames 12000 --seconds 120");
    ASSERT_EQ(status, 0) << out;
    EXPECT_NE(out.find("A gift to start with"), std::string::npos) << "the reward listed\n" << out;
    EXPECT_NE(out.find("A club invitation"), std::string::npos) << "an invitation listed\n" << out;
    const auto player = server.FindPlayerById(1);
    ASSERT_TRUE(player);
    EXPECT_EQ(player->coins, options.startingCoins + gameserver::StandInMailbox::kWelcomeCoins) << out;
    EXPECT_NE(player->clubId, 0) << out;
    EXPECT_EQ(player->clubRole, "MEMBER");
    EXPECT_EQ(player->mailbox.messages.size(), 2u) << "the welcome and the other invitation\n" << out;
}
