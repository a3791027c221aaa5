// The loot boxes end to end in the terminal: the client program plays a script against the stand-in
// game server, in the test's process on loopback. A new player's spin box, obtained for the sandbox
// advert after the paid spins it needs, opens at the machine; a box bought in the store's loot-box
// group opens from the owned-boxes window; both rewards reach the balance.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "apps/PlayersBook.h"
#include "apps/TerminalScript.h"
#include "apps/game-server/StandInServer.h"
#include "support/TempDir.h"

namespace {

constexpr std::int32_t kSpinsNeeded = 2;

}  // namespace

// Catches a spin box that the machine's button, the advert or the server does not bring, a bought
// box the owned-boxes window does not list or open, and rewards that never reach the balance.
TEST(LootBoxesTerminal, ASpinBoxForTheAdvertAndABoughtBoxOpenAndPay) {
    testsupport::TempDir dir;
    auto options = standin::TerminalServerOptions();
    options.playersFile = dir.path() / "players.db";
    options.startingCoins = 250000;
    options.spinBoxRequiredSpins = kSpinsNeeded;
    gameserver::StandInServer server(options);
    const int port = server.Start(0);

    int status = -1;
    const auto out = standin::RunScript(port, dir.path(),
                               "wait 4\ntap Classic\nwait 4\ntap Spin\ntap Spin\nwait 3\n"
                               "tap SpinBox\nwait 2\ntap LootBoxSpinButton\nwait 1\ntap PlayAdButton\nwait 7\n"
                               "tap LootBoxSpinButton\nwait 10\ntap Collect\nwait 2\ntap BackButton\nwait 4\n"
                               "tap StoreButton\nwait 3\ntap Loot boxes/20K\nwait 1\ntap Confirm\nwait 3\ntap Collect\n"
                               "wait 2\ntap StoreWindow/CloseButton\nwait 2\ntap LootBoxesEqButton\nwait 2\n"
                               "tap OpenButton\nwait 2\ntap LootBoxSpinButton\nwait 10\ntap Collect\nwait 3\nlook\n",
                               &status, "--frames 18000 --seconds 150");
    ASSERT_EQ(status, 0) << out;
    EXPECT_NE(out.find("Title \"Spin Box\""), std::string::npos) << out;
    EXPECT_NE(out.find("LootBoxRow { Title \"Basic Box\"  Count \"1\""), std::string::npos) << out;
    EXPECT_NE(out.find("You have no loot boxes"), std::string::npos) << out;

    // The player's record: both boxes opened, their rewards on top of the spins' balance.
    server.Stop();
    const auto book = standin::ReadPlayersBook(dir.path() / "players.db");
    ASSERT_EQ(book["players"].size(), 1u);
    const auto& player = book["players"][0];
    EXPECT_EQ(player["lootBoxes"], nlohmann::json::parse(R"([{"boxId":1,"count":0},{"boxId":55,"count":0}])"));
    EXPECT_EQ(player["spinBoxSpins"], 0);
    EXPECT_GT(player["spinBoxNextAt"].get<std::int64_t>(), 0);
    const auto coins = player["coins"].get<std::int64_t>();
    // After the spins only the box's 20,000 went, and the header shows the balance the server keeps.
    const auto spin = out.rfind("Spin 2: bet ");
    ASSERT_NE(spin, std::string::npos) << out;
    long long bet = 0, won = 0, balance = 0;
    ASSERT_EQ(std::sscanf(out.c_str() + spin, "Spin 2: bet %lld, won %lld, balance %lld", &bet, &won, &balance), 3);
    EXPECT_GE(coins, balance - 20000);
    const auto header = out.rfind("Coins \"");
    ASSERT_NE(header, std::string::npos);
    std::string shown;
    for (auto at = header + 7; at < out.size() && out[at] != '"'; ++at)
        if (out[at] != ',') shown += out[at];
    EXPECT_EQ(shown, std::to_string(coins)) << out;
}
