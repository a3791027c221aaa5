// The club chat end to end in the terminal: two client programs of one club play scripts side by
// side, in real time, against the stand-in game server in the test's process on loopback, with its
// notifications socket as their chat.
#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "apps/TerminalScript.h"
#include "apps/game-server/StandInServer.h"
#include "support/TempDir.h"

namespace {

std::size_t Occurrences(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
    return count;
}

}  // namespace

// Catches a message that never reaches the club's other member, reaches them twice (the echo and a
// relay, say) or out of order, and a writer's message left pending after its echo.
TEST(ChatTerminal, AMessageTypedByOneMemberReachesTheOtherOnceAndInOrder) {
    testsupport::TempDir writerDir, readerDir;
    auto options = standin::TerminalServerOptions();
    options.clubForNewPlayers = "MEMBER";
    gameserver::StandInServer server(options);
    const int port = server.Start(0);
    const std::string chat = "--chat ws://127.0.0.1:" + std::to_string(server.StartNotifications(0)) + " --seconds 20";

    int readerStatus = -1;
    std::string reader;
    std::thread readerRun([&] {
        reader = standin::RunScript(port, readerDir.path(), "wait 4\ntap ChatButton\nwait 6\nlook\n", &readerStatus, chat, true);
    });
    int writerStatus = -1;
    const auto writer = standin::RunScript(port, writerDir.path(),
                                           "wait 4\ntap ChatButton\nwait 1\ntype ChatInput first words\ntap Send\nwait 1\n"
                                           "type ChatInput second words\ntap Send\nwait 1\nlook\n",
                                           &writerStatus, chat, true);
    readerRun.join();
    ASSERT_EQ(writerStatus, 0) << writer;
    ASSERT_EQ(readerStatus, 0) << reader;
    const auto shown = reader.substr(reader.rfind("look"));
    EXPECT_EQ(Occurrences(shown, "first words"), 1u) << reader;
    EXPECT_EQ(Occurrences(shown, "second words"), 1u) << reader;
    EXPECT_LT(shown.find("first words"), shown.find("second words")) << reader;
    const auto written = writer.substr(writer.rfind("look"));
    EXPECT_EQ(Occurrences(written, "second words"), 1u) << writer;
    EXPECT_EQ(Occurrences(written, "Sending..."), 0u) << "both echoed\n" << writer;
}
