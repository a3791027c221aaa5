// A small websocket server on 127.0.0.1, for the stand-in game server's notifications socket and the
// tests' loopback websocket server: it accepts the handshakes its authoriser accepts (naming the
// connection's owner; a refusal answers HTTP 401), pushes text to the open connections of an owner or
// to all, closes them with a code or drops their TCP link, and reports each connection's opening,
// text frames and end. A connection accepted without reading never reads (its pings go unanswered).
// One I/O thread of its own (Boost.Beast over Asio); the authoriser and the events run on it; every
// call may come from any thread.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

class WebSocketServer {
public:
    using Headers = std::vector<std::pair<std::string, std::string>>;

    struct Acceptance {
        std::string owner;
        bool read = true;  // false: the connection stalls after the handshake
    };
    // Called for every handshake with its target and headers: how to accept it, none to refuse it.
    using Authorizer = std::function<std::optional<Acceptance>(const std::string& target, const Headers& headers)>;

    struct Events {
        std::function<void(const std::string& owner)> onOpened;
        std::function<void(const std::string& owner, const std::string& text)> onText;
        // The client's close code when the client closed with a close frame, else none.
        std::function<void(const std::string& owner, std::optional<std::uint16_t> clientCode)> onClosed;
    };

    explicit WebSocketServer(Authorizer authorizer, Events events = {});
    ~WebSocketServer();  // Stop
    WebSocketServer(const WebSocketServer&) = delete;
    WebSocketServer& operator=(const WebSocketServer&) = delete;

    // Listens on 127.0.0.1:port (0: a free one) and returns the port. Throws std::runtime_error.
    int Start(int port);
    // Drops every connection and stops the thread.
    void Stop();

    // Sends the text to every open connection of the owner, or of anybody.
    void Push(const std::string& owner, std::string text);
    void PushAll(std::string text);
    // Starts the close handshake with the code on every open connection (after what is being sent).
    void CloseAll(std::uint16_t code);
    // Closes every connection's TCP socket at once, without a close frame.
    void DropAll();
    std::size_t OpenConnections() const;

    struct Impl;

private:
    std::shared_ptr<Impl> impl_;
};

}  // namespace platform
