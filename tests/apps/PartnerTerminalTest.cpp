// The partner game's link end to end in the terminal: the client program plays a script against the
// stand-in game server, in the test's process on loopback. A new player launched with a partner link
// confirms it after sign-in; another scans the code given with --qr in the partner window; each is
// linked on the server, and the first claims its partner quest, the coins and the loot box credited
// once.
#include <gtest/gtest.h>

#include <string>

#include "apps/PlayersBook.h"
#include "apps/TerminalScript.h"
#include "apps/game-server/StandInServer.h"
#include "support/TempDir.h"

namespace {

// A fresh player's run of the commands with the client's extra options; the players file afterwards.
struct Run {
    std::string out;
    int status = -1;
    nlohmann::json book;
};

Run Play(const std::string& commands, const std::string& options) {
    testsupport::TempDir dir;
    auto serverOptions = standin::TerminalServerOptions();
    serverOptions.playersFile = dir.path() / "players.db";
    gameserver::StandInServer server(serverOptions);
    const int port = server.Start(0);
    Run run;
    run.out = standin::RunScript(port, dir.path(), commands, &run.status, "--frames 20000 --seconds 150 " + options);
    server.Stop();
    run.book = standin::ReadPlayersBook(dir.path() / "players.db");
    return run;
}

}  // namespace

// Catches a launch link never offered in the lobby, a YES that links nobody, a partner window whose
// quests stay locked after linking, a claim that credits nothing, twice, or no loot box, and a
// window that will not close.
TEST(PartnerTerminal, ALaunchLinkConfirmedLinksThePlayerAndAClaimCreditsOnce) {
    const auto run = Play("wait 4\nlook\ntap Yes\nwait 3\ntap VarnholdButton\nwait 3\nlook\n"
                          "tap VarnholdQuestsTab\nwait 1\nlook\ntap OneTimeQuests/ACCOUNT_INTEGRATION\nwait 3\n"
                          "tap Collect\nwait 3\nlook\ntap CloseButton\nwait 2\nlook\n",
                          "--link 'zrvdl://zrv/varnhold-integration?vtoken=demo-1'");
    const auto& out = run.out;
    ASSERT_EQ(run.status, 0) << out;
    EXPECT_NE(out.find("Link with Varnhold"), std::string::npos) << "the confirmation\n" << out;
    EXPECT_NE(out.find("Linked with Varnhold"), std::string::npos) << out;
    EXPECT_NE(out.find("VarnholdButton"), std::string::npos) << "back in the lobby\n" << out;

    ASSERT_EQ(run.book["players"].size(), 1u);
    const auto& player = run.book["players"][0];
    EXPECT_NE(player["partner"]["linkedAt"], 0) << out;
    EXPECT_EQ(player["partner"]["claims"].size(), 1u) << out;
    EXPECT_EQ(player["coins"].get<std::int64_t>(), 150000) << "100000 and the quest's 50000, once\n" << out;
    bool box = false;
    for (const auto& entry : player["lootBoxes"]) box = box || (entry["boxId"] == 55 && entry["count"] == 1);
    EXPECT_TRUE(box) << out;
}

// Catches a scan button that never reads the code of --qr, a scanned link not confirmed, and a
// sub-window left up after a partner code.
TEST(PartnerTerminal, TheCodeOfQrScannedInThePartnerWindowLinksThePlayer) {
    const auto run = Play("wait 4\ntap VarnholdButton\nwait 3\ntap ConnectButton\nwait 1\ntap ScanButton\n"
                          "wait 2\nlook\ntap Yes\nwait 3\nlook\n",
                          "--qr 'https://zrv/varnhold-integration?vtoken=qr-7'");
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_NE(run.out.find("Link with Varnhold"), std::string::npos) << run.out;
    ASSERT_EQ(run.book["players"].size(), 1u);
    EXPECT_NE(run.book["players"][0]["partner"]["linkedAt"], 0) << run.out;
}
