// The engine's websocket client: one socket to one ws:// or wss:// address, run on an I/O thread of
// its own (Boost.Beast over Asio; wss over our OpenSSL). The four events (opened, closed with its
// code, error with a text, message with its text) are raised on that thread, in order; every
// connection that Connect starts ends in exactly one closed event, also when it never opened (code
// 1006 for a link that failed or was lost without a close frame). After a close, Connect connects the
// same client again with the headers set at that moment. No event runs once the destructor returns.
//
// Liveness: while open the client pings every pingInterval; IsAlive is true while the socket is open
// and no ping has gone unanswered for longer than pongWait. A ping unanswered for deadAfter ends the
// link as lost. IsAlive reads a state the I/O thread keeps and never waits.
// Connect, Close, Send, IsAlive and State may be called from any thread but never from an event
// handler's destruction of the client itself.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace platform {

enum class WebSocketState { Idle, Connecting, Open, Closing, Closed };

const char* ToString(WebSocketState state);

struct WebSocketOptions {
    std::chrono::milliseconds connectTimeout{10000};  // TCP, TLS and the websocket handshake together
    std::chrono::milliseconds pingInterval{15000};
    std::chrono::milliseconds pongWait{5000};
    std::chrono::milliseconds deadAfter{20000};
    // Messages larger than this end the link (close code 1009).
    std::size_t maxMessageBytes = std::size_t{16} << 20;
};

struct WebSocketHandlers {
    std::function<void()> onOpen;
    std::function<void(std::uint16_t code)> onClose;
    std::function<void(const std::string& error)> onError;
    std::function<void(const std::string& text)> onMessage;
};

class WebSocketClient {
public:
    // The address is checked by Connect, not here. Starts the I/O thread.
    WebSocketClient(std::string url, WebSocketHandlers handlers, WebSocketOptions options = {});
    ~WebSocketClient();  // closes the link at once (no close handshake), stops and joins the thread
    WebSocketClient(const WebSocketClient&) = delete;
    WebSocketClient& operator=(const WebSocketClient&) = delete;

    // The handshake's extra headers (no sub-protocols), read by the next Connect.
    void SetHeaders(std::vector<std::pair<std::string, std::string>> headers);

    // Starts connecting without waiting. Throws std::invalid_argument for an address that is not
    // ws://host[:port]/path or wss://...; does nothing while connecting or open.
    void Connect();
    // Starts the close handshake with the code; while connecting, abandons the attempt (its closed
    // event carries 1006). Nothing happens when already closed.
    void Close(std::uint16_t code = 1000);
    // Queues a text message; done(true) once it was written in full, done(false) when it could not
    // be (not open, or the link ended first). done runs on the I/O thread and may be empty.
    void Send(std::string text, std::function<void(bool sent)> done = {});

    bool IsAlive() const;
    WebSocketState State() const;
    const std::string& Url() const { return url_; }

    struct Impl;

private:
    std::string url_;
    std::shared_ptr<Impl> impl_;
};

}  // namespace platform
