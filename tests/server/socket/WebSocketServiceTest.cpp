// The websocket base against a real loopback websocket server: the envelope both ways (data escaped
// once), JSON null and non-JSON frames, the handshake's token (also a refreshed one on reconnection),
// close codes delivered on the main thread, and sends that must not go out.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "foundation/AccessToken.h"
#include "platform/engine/Engine.h"
#include "server/socket/WebSocketService.h"
#include "support/LogCapture.h"
#include "support/LoopbackWebSocketServer.h"
#include "support/game/GameServerFixture.h"

using namespace game;
using platform::LogLevel;
using Envelope = WebSocketService::EventMessage;

namespace {

class RecordingService : public WebSocketService {
public:
    using WebSocketService::WebSocketService;
    std::vector<std::optional<Envelope>> received;
    bool allOnMainThread = true;

protected:
    void OnMessageReceived(const std::optional<Envelope>& envelope) override {
        allOnMainThread = allOnMainThread && platform::Engine::Current().IsMainThread();
        received.push_back(envelope);
    }
};

class SocketBase : public testsupport::GameServerTest {
protected:
    void SetUp() override {
        service = std::make_unique<RecordingService>(ws.Url("/socket"));
        service->OnConnectedObservable().Subscribe([this](bool) { ++opened; });
        service->OnDisconnectedObservable().Subscribe([this](std::int32_t code) {
            closes.push_back(code);
            closedOnMainThread = closedOnMainThread && platform::Engine::Current().IsMainThread();
        });
    }
    void TearDown() override { service.reset(); }
    void ConnectAndOpen() {
        const int before = opened;
        service->Connect();
        TickUntil([&] { return opened == before + 1; }, "the socket opens");
        EXPECT_TRUE(ws.WaitForOpenConnections(1));  // the server counts it a moment after answering
    }

    testsupport::LoopbackWebSocketServer ws;
    std::unique_ptr<RecordingService> service;
    int opened = 0;
    std::vector<std::int32_t> closes;
    bool closedOnMainThread = true;
};

}  // namespace

// Catches a payload unescaped twice (or not at all), JSON null taken for an envelope, and a
// non-JSON frame that reaches the subclass or goes unlogged.
TEST_F(SocketBase, IncomingEnvelopesNullAndGarbage) {
    testsupport::LogCapture log;
    ConnectAndOpen();
    ws.Push(R"({"event":"SLOT_ROOM","data":"{\"room\":7,\"name\":\"a \\\"b\\\"\"}"})");
    ws.Push("null");
    ws.Push("not json at all");
    ws.Push(R"({"event":"NEW_MESSAGE","data":"plain"})");
    TickUntil([&] { return service->received.size() == 3; }, "three deliveries");
    ASSERT_EQ(service->received.size(), 3u);
    ASSERT_TRUE(service->received[0]);
    EXPECT_EQ(service->received[0]->event, "SLOT_ROOM");
    EXPECT_EQ(service->received[0]->data, R"({"room":7,"name":"a \"b\""})");
    EXPECT_FALSE(service->received[1]);
    EXPECT_EQ(service->received[2], Envelope("NEW_MESSAGE", "plain"));
    EXPECT_TRUE(service->allOnMainThread);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "<b>Websocket Error:</b>"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "<b>Websocket message:</b> not json at all"));
}

// Catches an envelope whose data goes out as a nested object, or a send logged before it succeeded.
TEST_F(SocketBase, ASentEnvelopeReachesTheServerWithDataAsOneString) {
    testsupport::LogCapture log;
    ConnectAndOpen();
    service->SendMessage(Envelope("NEW_MESSAGE", R"({"message":"hi","channelId":3})"));
    ASSERT_TRUE(ws.WaitForFrames(1));
    EXPECT_EQ(ws.Frames()[0], R"({"event":"NEW_MESSAGE","data":"{\"message\":\"hi\",\"channelId\":3}"})");
    TickUntil([&] { return log.Contains(LogLevel::Info, "Sent message: NEW_MESSAGE: {\"message\":\"hi\""); },
              "the sent log");
}

// Catches a socket that keeps the token it was built with: a refreshed token or a later sign-in must
// reach the server on the next connection.
TEST_F(SocketBase, EveryConnectionPresentsTheCurrentToken) {
    ConnectAndOpen();
    // Without a session the value is "Bearer " alone; the trailing space is not part of a header
    // value on the wire.
    EXPECT_EQ(ws.Handshakes()[0].Header("Authorization"), "Bearer");
    ws.CloseAll(1000);
    TickUntil([&] { return closes.size() == 1; }, "the close");

    AccessToken::Set("stale");
    ws.AcceptOnlyToken("refreshed");
    service->Connect();
    TickUntil([&] { return closes.size() == 2; }, "the refused handshake");
    AccessToken::Set("refreshed");
    ConnectAndOpen();
    const auto handshakes = ws.Handshakes();
    ASSERT_EQ(handshakes.size(), 3u);
    EXPECT_EQ(handshakes[1].Header("Authorization"), "Bearer stale");
    EXPECT_EQ(handshakes[2].Header("Authorization"), "Bearer refreshed");
}

// Catches a close code changed on its way, or delivered on the socket's thread.
TEST_F(SocketBase, CloseCode1000ReachesSubscribersOnTheMainThread) {
    ConnectAndOpen();
    ws.CloseAll(1000);
    TickUntil([&] { return !closes.empty(); }, "the close");
    EXPECT_EQ(closes, std::vector<std::int32_t>{1000});
    EXPECT_TRUE(closedOnMainThread);
}

// Catches sends written while connecting, after a close, or while pings go unanswered, and a
// liveness check that holds the frame.
TEST_F(SocketBase, NoSendWhileConnectingClosedOrNotAlive) {
    testsupport::LogCapture log;
    service->SendMessage(Envelope("NEW_MESSAGE", "before connecting"));
    service->Connect();
    service->SendMessage(Envelope("NEW_MESSAGE", "while connecting"));
    TickUntil([&] { return opened == 1; }, "the socket opens");
    ws.CloseAll(1000);
    TickUntil([&] { return closes.size() == 1; }, "the close");
    service->SendMessage(Envelope("NEW_MESSAGE", "after the close"));

    platform::WebSocketOptions quickPings;
    quickPings.pingInterval = std::chrono::milliseconds(10);
    quickPings.pongWait = std::chrono::milliseconds(30);
    quickPings.deadAfter = std::chrono::seconds(60);
    ws.StallNewConnections(true);
    service = std::make_unique<RecordingService>(ws.Url("/socket"), quickPings);
    bool open = false;
    service->OnConnectedObservable().Subscribe([&](bool) { open = true; });
    service->Connect();
    TickUntil([&] { return open; }, "the stalled socket opens");
    TickUntil([&] { return !service->IsAlive(); }, "the unanswered ping");
    service->SendMessage(Envelope("NEW_MESSAGE", "unanswered ping"));
    frames.Tick(5);
    EXPECT_FALSE(ws.WaitForFrames(1, std::chrono::milliseconds(100)));
    EXPECT_FALSE(log.Contains(LogLevel::Info, "Sent message"));
}
