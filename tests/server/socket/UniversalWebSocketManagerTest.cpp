// The notifications socket's manager against a real loopback websocket server, on the frame clock:
// reconnection at once and then every 3 s, the reset on opening, pause and resume, nothing after
// destruction, unknown events, the six message types, and a long run of losses of every kind.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "foundation/AccessToken.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "server/socket/UniversalWebSocketManager.h"
#include "support/LogCapture.h"
#include "support/LoopbackWebSocketServer.h"
#include "support/game/GameServerFixture.h"

using namespace game;
using platform::LogLevel;
using Envelope = WebSocketService::EventMessage;
using namespace std::chrono_literals;

namespace {

std::size_t ThreadCount() {
    std::size_t n = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator("/proc/self/task")) ++n;
    return n;
}

class SocketManager : public testsupport::GameServerTest {
protected:
    SocketManager() { UseBaseUrl(server.Url(""), true, ws.Url("")); }

    platform::Ref<UniversalWebSocketManager> StartManager() {
        manager = platform::GameObject::Create("Socket")->AddComponent<UniversalWebSocketManager>();
        auto messages = UniversalWebSocketManager::OnMessageReceived();
        received = std::make_shared<std::vector<UniversalSocketMessage>>();
        messages->Subscribe([r = received](const UniversalSocketMessage& m) { r->push_back(m); });
        frames.Tick();
        return manager;
    }
    // Ticks frames for `seconds` of game time and says whether the server saw no new handshake.
    bool NoHandshakeFor(double seconds) {
        const auto before = ws.HandshakeCount();
        frames.Advance(seconds);
        return !ws.WaitForHandshakes(before + 1, 50ms);
    }
    void WaitHandshakes(std::size_t n) {
        TickUntil([&] { return ws.HandshakeCount() >= n; }, "a handshake");
    }
    void WaitState(SocketConnectionState state) {
        TickUntil([&] { return manager && manager->State() == state; }, "the connection state");
        // The server counts the connection a moment after its answer to the handshake went out.
        if (state == SocketConnectionState::CONNECTED) {
            EXPECT_TRUE(ws.WaitForOpenConnections(1));
        }
    }

    testsupport::LoopbackWebSocketServer ws;
    platform::Ref<UniversalWebSocketManager> manager;
    std::shared_ptr<std::vector<UniversalSocketMessage>> received;
};

}  // namespace

// Catches a reconnection that waits before its first attempt, one that never waits, and a counter
// that is not reset by a successful opening.
TEST_F(SocketManager, AFailedConnectionIsRetriedAtOnceThenEvery3Seconds) {
    ws.RefuseNextHandshakes(3);
    StartManager();
    WaitHandshakes(1);
    EXPECT_EQ(ws.Handshakes()[0].target, "/notifications/subscribe");
    WaitHandshakes(2);  // at once
    EXPECT_TRUE(NoHandshakeFor(2.9));
    frames.Advance(0.2);
    WaitHandshakes(3);
    EXPECT_TRUE(NoHandshakeFor(2.9));
    frames.Advance(0.2);
    WaitState(SocketConnectionState::CONNECTED);
    EXPECT_EQ(manager->ReconnectionAttempts(), 0);

    ws.DropAll();  // after an opening the next loss reconnects at once again
    WaitHandshakes(5);
    WaitState(SocketConnectionState::CONNECTED);
}

// Catches a paused app that keeps its socket or reconnects in the background, and a resume that
// waits for the 3 s timer.
TEST_F(SocketManager, PausingDisconnectsUntilResumedThenReconnectsAtOnce) {
    StartManager();
    WaitState(SocketConnectionState::CONNECTED);
    frames.engine().SetApplicationPaused(true);
    WaitState(SocketConnectionState::ERROR_DISCONNECTED);
    EXPECT_TRUE(ws.WaitForOpenConnections(0));
    EXPECT_TRUE(NoHandshakeFor(10));
    frames.engine().SetApplicationPaused(false);
    WaitHandshakes(2);
    WaitState(SocketConnectionState::CONNECTED);
}

// Catches a reconnection timer or connection that outlives the manager.
TEST_F(SocketManager, AfterDestructionTheServerSeesNoHandshake) {
    ws.RefuseNextHandshakes(100);
    StartManager();
    WaitHandshakes(2);
    platform::GameObject::Destroy(manager->gameObject().ref());
    frames.Tick();
    const auto seen = ws.HandshakeCount();
    frames.Advance(10);
    EXPECT_FALSE(ws.WaitForHandshakes(seen + 1, 100ms));
    EXPECT_FALSE(UniversalWebSocketManager::instanceExists());
    testsupport::LogCapture log;
    EXPECT_FALSE(UniversalWebSocketManager::OnMessageReceived());
    EXPECT_FALSE(UniversalWebSocketManager::ConnectionState());
}

// Catches a type matched loosely or by number, data changed on its way, and unknown events reaching
// readers.
TEST_F(SocketManager, TheSixTypesReachReadersAndUnknownEventsAreLogged) {
    testsupport::LogCapture log;
    StartManager();
    WaitState(SocketConnectionState::CONNECTED);
    const std::vector<std::string> names = {"NEW_MESSAGE",      "MESSAGE_NOTIFICATION", "REMOVED_FROM_CHANNEL",
                                            "ADDED_TO_CHANNEL", "IN_APP_NOTIFICATION",  "SLOT_ROOM"};
    ws.Push(R"({"event":"FOO","data":"x"})");
    ws.Push(R"({"event":"new_message","data":"x"})");
    for (std::size_t i = 0; i < names.size(); ++i)
        ws.Push(R"({"event":")" + names[i] + R"(","data":"[{\"n\":)" + std::to_string(i) + R"(}]"})");
    TickUntil([&] { return received->size() == names.size(); }, "six messages");
    for (std::size_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ(static_cast<std::size_t>((*received)[i].Type), i);
        EXPECT_EQ((*received)[i].MessageString, R"([{"n":)" + std::to_string(i) + "}]");
    }
    EXPECT_TRUE(log.Contains(LogLevel::Error, "event message's type \"FOO\" does not match any known event!"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "event message's type \"new_message\" does not match any known event!"));
}

// Catches a reconnection missed after some kind of loss, a refused handshake retried without the
// wait, envelopes lost or delivered twice across reconnections, a connection left behind, and threads
// that pile up with every reconnection.
TEST_F(SocketManager, AHundredLossesOfEveryKind) {
    testsupport::LogCapture log;  // quiet
    StartManager();
    WaitState(SocketConnectionState::CONNECTED);
    const std::size_t threadsBefore = ThreadCount();
    int pushed = 0;
    for (int loss = 0; loss < 100; ++loss) {
        const std::size_t before = received->size();
        for (int i = 0; i < 3; ++i) ws.Push(R"({"event":"NEW_MESSAGE","data":")" + std::to_string(pushed++) + "\"}");
        const std::size_t handshakes = ws.HandshakeCount();
        switch (loss % 4) {
            case 0: ws.CloseAll(1000); break;
            case 1: ws.CloseAll(static_cast<std::uint16_t>(4000 + loss)); break;
            case 2: ws.DropAll(); break;
            case 3:
                ws.RefuseNextHandshakes(1);
                ws.CloseAll(1001);
                break;
        }
        if (loss % 4 != 2) {  // a clean close: everything pushed before it arrives first
            const std::string last = std::to_string(pushed - 1);
            TickUntil([&] { return !received->empty() && received->back().MessageString == last; },
                      "the pushed envelopes");
            EXPECT_EQ(received->size() - before, 3u) << "loss " << loss;
        }
        WaitHandshakes(handshakes + 1);  // at once
        if (loss % 4 == 3) {
            EXPECT_TRUE(NoHandshakeFor(2.9)) << "loss " << loss;
            frames.Advance(0.2);
            WaitHandshakes(handshakes + 2);
        }
        WaitState(SocketConnectionState::CONNECTED);
        if (HasFailure()) return;
    }
    // In order and never twice (an abrupt drop may lose what was still on its way).
    for (std::size_t i = 1; i < received->size(); ++i)
        ASSERT_LT(std::stoi((*received)[i - 1].MessageString), std::stoi((*received)[i].MessageString));
    EXPECT_TRUE(ws.WaitForOpenConnections(1));
    EXPECT_EQ(ThreadCount(), threadsBefore);
}

// Catches a chat send that does not reach the server as its envelope.
TEST_F(SocketManager, SendSocketMessageGoesThroughTheSocket) {
    StartManager();
    WaitState(SocketConnectionState::CONNECTED);
    manager->SendSocketMessage(Envelope("NEW_MESSAGE", R"({"message":"hi","channelId":1})"));
    ASSERT_TRUE(ws.WaitForFrames(1));
    EXPECT_EQ(ws.Frames()[0], R"({"event":"NEW_MESSAGE","data":"{\"message\":\"hi\",\"channelId\":1}"})");
}
