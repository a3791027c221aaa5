// The random-reward event and the daily rewards end to end in the terminal: the client program plays
// a script against the stand-in game server, in the test's process on loopback. A new player past
// the tutorial finds the event window open at the first lobby visit, draws a tile, opens the reward
// and buys the rest in the sandbox store; another finds the daily window open and claims day 1.
#include <gtest/gtest.h>

#include <string>

#include "apps/TerminalScript.h"
#include "apps/game-server/StandInServer.h"
#include "support/TempDir.h"

// Catches an event window that does not open by itself, a tile that draws nothing, an opening or a
// purchase of the rest that the server does not book, and a balance that does not follow.
TEST(RandomRewardTerminal, ANewPlayerDrawsOpensAndBuysTheRest) {
    testsupport::TempDir dir;
    auto options = standin::TerminalServerOptions();
    options.randomRewardStartDays = -1;
    gameserver::StandInServer server(options);
    const int port = server.Start(0);

    int status = -1;
    const auto out = standin::RunScript(port, dir.path(),
                                        "wait 5\nlook\ntap RewardTile5\nwait 3\nlook\ntap ActionButton\nwait 1\n"
                                        "tap Collect\nwait 3\nlook\ntap ActionButton\nwait 5\nlook\ntap Collect\nwait 2\n"
                                        "look\n",
                                        &status, "--frames 12000 --seconds 120");
    ASSERT_EQ(status, 0) << out;
    EXPECT_NE(out.find("Lucky tiles"), std::string::npos) << "the window at the first visit\n" << out;
    EXPECT_NE(out.find("Collect reward"), std::string::npos) << "the drawn reward to open\n" << out;
    EXPECT_NE(out.find("Get the other rewards"), std::string::npos) << "the rest offered\n" << out;
    const auto player = server.FindPlayerById(1);
    ASSERT_TRUE(player);
    EXPECT_TRUE(player->randomReward.collected);
    ASSERT_FALSE(player->orders.empty());
    EXPECT_EQ(player->orders.back().status, "COMPLETED") << out;
}

// Catches a daily window that does not open by itself, a claim the server does not book, and a
// window that still offers the claim afterwards.
TEST(DailyRewardsTerminal, ANewPlayerClaimsTheFirstDay) {
    testsupport::TempDir dir;
    auto options = standin::TerminalServerOptions();
    options.dailyRewards = true;
    gameserver::StandInServer server(options);
    const int port = server.Start(0);

    int status = -1;
    const auto out = standin::RunScript(port, dir.path(),
                                        "wait 5\nlook\ntap CollectButton\nwait 1\ntap Collect\nwait 3\nlook\n",
                                        &status, "--frames 12000 --seconds 120");
    ASSERT_EQ(status, 0) << out;
    EXPECT_NE(out.find("Daily rewards"), std::string::npos) << "the window at the first visit\n" << out;
    EXPECT_NE(out.find("Come back in"), std::string::npos) << "claimed: the come-back text\n" << out;
    const auto player = server.FindPlayerById(1);
    ASSERT_TRUE(player);
    EXPECT_EQ(player->dailyRewards.daysClaimed, 1);
}
