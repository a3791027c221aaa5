// The websocket client against a real loopback websocket server: the handshake's headers, text both
// ways with the send's outcome, close codes from either side, abrupt drops and refused handshakes,
// reconnection of the same client with new headers, liveness when pings go unanswered, and no event
// after destruction. Events arrive on the client's I/O thread; the waits are bounded real time.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "platform/net/WebSocketClient.h"
#include "support/LoopbackWebSocketServer.h"

using platform::WebSocketClient;
using platform::WebSocketState;
using testsupport::LoopbackWebSocketServer;
using namespace std::chrono_literals;

namespace {

// Records the client's events as "open", "close:<code>", "error" and "message:<text>".
struct Events {
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<std::string> list;
    std::vector<std::string> errors;

    void Add(std::string e) {
        {
            std::lock_guard lock(mutex);
            list.push_back(std::move(e));
        }
        changed.notify_all();
    }
    platform::WebSocketHandlers Handlers() {
        return {[this] { Add("open"); }, [this](std::uint16_t code) { Add("close:" + std::to_string(code)); },
                [this](const std::string& error) {
                    {
                        std::lock_guard lock(mutex);
                        errors.push_back(error);
                    }
                    Add("error");
                },
                [this](const std::string& text) { Add("message:" + text); }};
    }
    bool WaitFor(std::size_t count, std::chrono::milliseconds timeout = 5000ms) {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, timeout, [&] { return list.size() >= count; });
    }
    std::vector<std::string> Snapshot() {
        std::lock_guard lock(mutex);
        return list;
    }
};

std::size_t ThreadCount() {
    std::size_t n = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator("/proc/self/task")) ++n;
    return n;
}

using Strings = std::vector<std::string>;

// A server and one client recording its events (the client goes first when the test ends).
struct Link {
    explicit Link(platform::WebSocketOptions options = {}, std::string_view target = "/")
        : client(server.Url(target), events.Handlers(), options) {}
    // Connects and waits until both ends see the connection open.
    void Open() {
        const auto before = events.Snapshot().size();
        client.Connect();
        ASSERT_TRUE(events.WaitFor(before + 1));
        ASSERT_TRUE(server.WaitForOpenConnections(1));
    }

    LoopbackWebSocketServer server;
    Events events;
    WebSocketClient client;
};

}  // namespace

// Catches a handshake without the extra headers, lost text in either direction, or a send that
// reports success for a message the server never got.
TEST(WebSocketClient, HandshakeHeadersAndTextBothWays) {
    LoopbackWebSocketServer server;
    Events events;
    WebSocketClient client(server.Url("/notifications/subscribe"), events.Handlers());
    client.SetHeaders({{"Authorization", "Bearer abc"}});
    client.Connect();
    ASSERT_TRUE(events.WaitFor(1));
    ASSERT_TRUE(server.WaitForOpenConnections(1));
    EXPECT_EQ(client.State(), WebSocketState::Open);
    EXPECT_TRUE(client.IsAlive());
    ASSERT_EQ(server.HandshakeCount(), 1u);
    EXPECT_EQ(server.Handshakes()[0].target, "/notifications/subscribe");
    EXPECT_EQ(server.Handshakes()[0].Header("Authorization"), "Bearer abc");

    std::mutex m;
    std::vector<bool> outcomes;
    client.Send("hello", [&](bool ok) {
        std::lock_guard lock(m);
        outcomes.push_back(ok);
    });
    ASSERT_TRUE(server.WaitForFrames(1));
    EXPECT_EQ(server.Frames(), Strings{"hello"});
    server.Push("from server");
    ASSERT_TRUE(events.WaitFor(2));
    EXPECT_EQ(events.Snapshot(), (Strings{"open", "message:from server"}));
    std::lock_guard lock(m);
    EXPECT_EQ(outcomes, std::vector<bool>{true});
}

// Catches a close code lost on the way (every close read as 1006) or a client close without its code.
TEST(WebSocketClient, CloseCodesFromEitherSide) {
    Link link;
    auto& [server, events, client] = link;
    link.Open();
    server.CloseAll(1000);
    ASSERT_TRUE(events.WaitFor(2));
    EXPECT_EQ(events.Snapshot()[1], "close:1000") << (events.errors.empty() ? "" : events.errors[0]);
    EXPECT_EQ(client.State(), WebSocketState::Closed);

    client.Connect();  // the same client again
    ASSERT_TRUE(events.WaitFor(3));
    client.Close(4001);
    ASSERT_TRUE(events.WaitFor(4));
    EXPECT_EQ(events.Snapshot()[3], "close:4001");
    ASSERT_TRUE(server.WaitForOpenConnections(0));
    EXPECT_EQ(server.ClientCloseCodes(), std::vector<std::uint16_t>{4001});
}

// Catches a lost link that never reports a close, or a refused handshake reported as open.
TEST(WebSocketClient, DropsAndRefusalsEndInAnErrorAndClose1006) {
    Link link;
    auto& [server, events, client] = link;
    link.Open();
    server.DropAll();
    ASSERT_TRUE(events.WaitFor(3));
    EXPECT_EQ(events.Snapshot(), (Strings{"open", "error", "close:1006"}));

    server.AcceptOnlyToken("fresh");
    client.SetHeaders({{"Authorization", "Bearer stale"}});
    client.Connect();
    ASSERT_TRUE(events.WaitFor(5));
    EXPECT_EQ(events.Snapshot()[3], "error");
    EXPECT_EQ(events.Snapshot()[4], "close:1006");
    {
        std::lock_guard lock(events.mutex);
        EXPECT_NE(events.errors.back().find("401"), std::string::npos) << events.errors.back();
    }
    client.SetHeaders({{"Authorization", "Bearer fresh"}});
    client.Connect();
    ASSERT_TRUE(events.WaitFor(6));
    EXPECT_EQ(events.Snapshot()[5], "open");
    EXPECT_EQ(server.Handshakes().back().Header("Authorization"), "Bearer fresh");
}

// Catches a send on a closed socket that is written anyway or whose completion never comes, and a
// malformed address accepted until the first frame.
TEST(WebSocketClient, NoSendWhileClosedAndBadAddressesThrow) {
    LoopbackWebSocketServer server;
    Events events;
    WebSocketClient client(server.Url(), events.Handlers());
    std::mutex m;
    std::condition_variable cv;
    std::optional<bool> outcome;
    client.Send("early", [&](bool ok) {
        std::lock_guard lock(m);
        outcome = ok;
        cv.notify_all();
    });
    {
        std::unique_lock lock(m);
        ASSERT_TRUE(cv.wait_for(lock, 5s, [&] { return outcome.has_value(); }));
        EXPECT_FALSE(*outcome);
    }
    EXPECT_FALSE(client.IsAlive());
    EXPECT_EQ(server.HandshakeCount(), 0u);

    for (const char* bad : {"http://127.0.0.1:1/", "ws://", "ws://127.0.0.1:99999/", "ws://host/pa th"}) {
        WebSocketClient other(bad, {});
        EXPECT_THROW(other.Connect(), std::invalid_argument) << bad;
    }
}

// Catches a liveness check that waits for the ping's answer, or that stays true while pings go
// unanswered.
TEST(WebSocketClient, UnansweredPingsMakeItNotAliveWithoutWaiting) {
    platform::WebSocketOptions options;
    options.pingInterval = 20ms;
    options.pongWait = 50ms;
    options.deadAfter = 60s;
    Link link(options);
    auto& [server, events, client] = link;
    server.StallNewConnections(true);
    link.Open();
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (client.IsAlive() && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
    EXPECT_FALSE(client.IsAlive());
    EXPECT_EQ(client.State(), WebSocketState::Open) << (events.errors.empty() ? "" : events.errors[0]);
    const auto before = std::chrono::steady_clock::now();
    for (int i = 0; i < 100; ++i) (void)client.IsAlive();
    EXPECT_LT(std::chrono::steady_clock::now() - before, 20ms);
}

// Catches a ping answered in time taken for a dead link.
TEST(WebSocketClient, AnsweredPingsKeepItAlive) {
    platform::WebSocketOptions options;
    options.pingInterval = 10ms;
    options.pongWait = 2s;
    Link link(options);
    link.Open();
    auto& client = link.client;
    for (int i = 0; i < 50; ++i) {
        EXPECT_TRUE(client.IsAlive());
        std::this_thread::sleep_for(1ms);  // lets some pings go round; the client's own timing, not the test's
    }
}

// Catches an event raised after the client is gone (a use after free in the owner), and a thread
// left behind by each connection or each client.
TEST(WebSocketClient, NoEventAfterDestructionAndNoThreadsLeft) {
    LoopbackWebSocketServer server;
    const std::size_t threadsBefore = ThreadCount();
    for (int round = 0; round < 20; ++round) {
        auto events = std::make_unique<Events>();
        auto client = std::make_unique<WebSocketClient>(server.Url(), events->Handlers());
        client->Connect();
        ASSERT_TRUE(events->WaitFor(1));
        server.Push("late");
        client->Close(1000);
        client.reset();  // events must not be touched after this
        const auto count = events->Snapshot().size();
        events.reset();
        EXPECT_LE(count, 3u);
    }
    ASSERT_TRUE(server.WaitForOpenConnections(0));
    EXPECT_EQ(ThreadCount(), threadsBefore);
}
