// A fresh player's quest-pass tour and stickers tutorial played from the terminal against the
// stand-in game server, and a second run of the same player that shows neither.
#include <gtest/gtest.h>

#include "apps/TerminalScript.h"
#include "apps/game-server/StandInServer.h"
#include "apps/game-server/StandInStickers.h"
#include "support/TempDir.h"

namespace {

gameserver::ServerOptions Options(const testsupport::TempDir& dir) {
    gameserver::ServerOptions options;
    options.spinReportKey = gameserver::ReadKeyFile(std::filesystem::path(KV_DATA_DIR) / "spin_report_key.json");
    options.playersFile = dir.path() / "players.db";
    options.slotIds = gameserver::ReadSlotIds(KV_DATA_DIR);
    options.storeDataDir = KV_DATA_DIR;
    return options;
}

std::string Repeat(const std::string& command, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += command;
    return out;
}

}  // namespace

// Catches a tour step a person cannot tap through, a silver pack that does not open the prepared
// pack, a reward that misses the balance, and a tour shown again to a player who has seen it.
TEST(TutorialsTerminal, AFreshPlayerToursTheQuestPassAndTheAlbumAndARestartShowsNeither) {
    testsupport::TempDir dir;
    gameserver::StandInServer server(Options(dir));
    const int port = server.Start(0);
    const std::string tap = "tap HigherLayerButton\nwait 1\n";
    int status = -1;
    const auto out = standin::RunScript(
        port, dir.path(),
        "wait 4\ntap Skip\ntap PositiveButton\nwait 6\ntap QuestsButton\nwait 4\n" + Repeat(tap, 3) + "wait 7\n" + tap +
            "tap QuestsTab\nwait 2\n" + Repeat(tap, 5) + "wait 2\ntap CloseButton\nwait 2\ntap StickersButton\nwait 5\n" +
            Repeat(tap, 3) + "tap Ocean\nwait 2\n" + Repeat(tap, 3) + "tap StickersPack4\nwait 10\n" + tap +
            "wait 3\ntap CollectButton\nwait 2\ntap Back\nwait 2\ntap Back\nwait 5\nlook\n",
        &status, "--frames 20000 --seconds 300");
    ASSERT_EQ(status, 0) << out;
    EXPECT_NE(out.find("The season ends when this timer runs out. Good luck!"), std::string::npos) << out;
    EXPECT_NE(out.find("Here is a silver pack for you. Tap it to open it!"), std::string::npos) << out;
    EXPECT_NE(out.find("RewardsWindow/Panel { Title \"Tutorial complete! Here is your reward\""), std::string::npos) << out;
    EXPECT_EQ(out.find("! tap"), std::string::npos) << "a tap was refused:\n" << out;

    const auto again = standin::RunScript(port, dir.path(),
                                          "wait 4\ntap QuestsButton\nwait 5\nlook\ntap CloseButton\nwait 2\n"
                                          "tap StickersButton\nwait 6\nlook\n",
                                          &status, "--frames 6000 --seconds 100");
    ASSERT_EQ(status, 0) << again;
    EXPECT_EQ(again.find("HigherLayerButton"), std::string::npos) << again;
    EXPECT_EQ(again.find("TutorialTooltip"), std::string::npos) << again;
}
