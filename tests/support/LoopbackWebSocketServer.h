// A real websocket server on 127.0.0.1 for tests of the sockets (the platform's WebSocketServer, the
// code the stand-in game server runs): an ephemeral port from construction to destruction, one I/O
// thread of its own, a record of every handshake (target and headers, in
// arrival order) and of every text frame the clients sent, pushes of any text to the open
// connections, closes with a chosen code, abrupt TCP drops, handshakes refused with HTTP 401 (all of
// them, the next few, or those without an accepted token), and connections that stall (never read,
// so pings go unanswered). It runs in real time while the client moves with frames, so tests tick
// frames in bounded loops and use the bounded waits below.
#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace testsupport {

struct RecordedHandshake {
    std::size_t order = 0;
    std::string target;
    std::vector<std::pair<std::string, std::string>> headers;
    bool accepted = false;

    // The first value of the header (names compare without case); empty when absent.
    std::string Header(std::string_view name) const;
    bool HasHeader(std::string_view name) const;
};

class LoopbackWebSocketServer {
public:
    static constexpr std::chrono::milliseconds kDefaultWait{5000};

    LoopbackWebSocketServer();
    ~LoopbackWebSocketServer();
    LoopbackWebSocketServer(const LoopbackWebSocketServer&) = delete;
    LoopbackWebSocketServer& operator=(const LoopbackWebSocketServer&) = delete;

    int Port() const;
    // "ws://127.0.0.1:<port>" followed by the target.
    std::string Url(std::string_view target = "/") const;

    // Handshakes whose Authorization is not "Bearer <token>" are refused with 401; none: accept all.
    void AcceptOnlyToken(std::optional<std::string> token);
    // The next n handshakes are refused with 401, whatever they carry.
    void RefuseNextHandshakes(std::size_t n);
    // Connections accepted from now on never read: their pings go unanswered and frames pile up.
    void StallNewConnections(bool stall);

    // Sends the text to every open connection.
    void Push(std::string text);
    // Starts the close handshake with the code on every open connection.
    void CloseAll(std::uint16_t code);
    // Closes every open connection's TCP socket at once, without a close frame.
    void DropAll();

    std::vector<RecordedHandshake> Handshakes() const;
    std::size_t HandshakeCount() const;
    std::size_t OpenConnections() const;
    // Text frames from every connection, in arrival order.
    std::vector<std::string> Frames() const;
    // The close code of every connection the client closed with a close frame, in order.
    std::vector<std::uint16_t> ClientCloseCodes() const;

    bool WaitForHandshakes(std::size_t count, std::chrono::milliseconds timeout = kDefaultWait) const;
    bool WaitForOpenConnections(std::size_t count, std::chrono::milliseconds timeout = kDefaultWait) const;
    bool WaitForFrames(std::size_t count, std::chrono::milliseconds timeout = kDefaultWait) const;

    struct Impl;

private:
    std::shared_ptr<Impl> impl_;
};

}  // namespace testsupport
