// A small websocket server on 127.0.0.1 for the stand-in game server: it accepts the handshakes its
// authoriser accepts (the authoriser names the connection's owner; a refusal answers HTTP 401),
// pushes text to every open connection of an owner, and reads and drops what clients send. One I/O
// thread of its own (Boost.Beast over Asio); every call may come from any thread.
#pragma once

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
    // Called on the I/O thread for every handshake with its target and headers: the owner of the
    // connection to accept it, none to refuse it.
    using Authorizer = std::function<std::optional<std::string>(const std::string& target, const Headers& headers)>;

    explicit WebSocketServer(Authorizer authorizer);
    ~WebSocketServer();  // Stop
    WebSocketServer(const WebSocketServer&) = delete;
    WebSocketServer& operator=(const WebSocketServer&) = delete;

    // Listens on 127.0.0.1:port (0: a free one) and returns the port. Throws std::runtime_error.
    int Start(int port);
    // Closes every connection and stops the thread.
    void Stop();

    // Sends the text to every open connection of the owner.
    void Push(const std::string& owner, std::string text);
    std::size_t OpenConnections() const;

    struct Impl;

private:
    std::shared_ptr<Impl> impl_;
};

}  // namespace platform
