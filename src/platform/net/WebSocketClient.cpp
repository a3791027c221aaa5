/*
 * Runs a websocket link on one I/O thread owned by the client. Public calls post work to that
 * thread, where a connection goes through name lookup, connect, optional TLS and the websocket
 * handshake, then lives on a read loop, a write queue and a ping timer. Connection data therefore
 * needs no lock; the state, stop flag and ping record are atomic because other threads use them.
 * Failures meet in Finish and End, which report the close once. Handlers and send callbacks run on
 * the I/O thread.
 */
#include "platform/net/WebSocketClient.h"

#include <openssl/ssl.h>

#include <atomic>
#include <boost/asio.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <deque>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>

namespace platform {

namespace beast = boost::beast;
namespace websocket = beast::websocket;
namespace net = boost::asio;
namespace ssl = boost::asio::ssl;
using tcp = net::ip::tcp;
using SteadyClock = std::chrono::steady_clock;

const char* ToString(WebSocketState state) {
    switch (state) {
        case WebSocketState::Idle: return "Idle";
        case WebSocketState::Connecting: return "Connecting";
        case WebSocketState::Open: return "Open";
        case WebSocketState::Closing: return "Closing";
        case WebSocketState::Closed: return "Closed";
    }
    return "?";
}

namespace {

constexpr std::uint16_t kAbnormalClosure = 1006;

struct Address {
    bool secure = false;
    std::string host;
    std::string port;
    std::string target;
};

// Throws invalid_argument for what it does not accept; the scheme must be lower case. After the
// scheme, "host:8080?x=1" gives port "8080" and target "/?x=1", while a bare "host" gives target
// "/" and port 80, or 443 for wss.
Address ParseAddress(const std::string& url) {
    Address a;
    std::string rest;
    if (url.rfind("ws://", 0) == 0) {
        rest = url.substr(5);
    } else if (url.rfind("wss://", 0) == 0) {
        a.secure = true;
        rest = url.substr(6);
    } else {
        throw std::invalid_argument("Not a websocket address: " + url);
    }
    const auto slash = rest.find_first_of("/?");
    std::string authority = rest.substr(0, slash);
    a.target = slash == std::string::npos ? "/" : rest.substr(slash);
    if (a.target[0] == '?') a.target = "/" + a.target;
    const auto colon = authority.rfind(':');
    if (colon != std::string::npos) {
        a.host = authority.substr(0, colon);
        a.port = authority.substr(colon + 1);
        // The length test comes before stoi, so at most five digits are converted and the number
        // cannot overflow; 70000 passes the length test and fails the range test.
        if (a.port.empty() || a.port.find_first_not_of("0123456789") != std::string::npos || a.port.size() > 5 ||
            std::stoi(a.port) > 65535)
            throw std::invalid_argument("Bad port in websocket address: " + url);
    } else {
        a.host = authority;
        a.port = a.secure ? "443" : "80";
    }
    // Refuses user info and bracketed IPv6 hosts: the host is used as it stands for the lookup,
    // the certificate check and the Host field.
    if (a.host.empty() || a.host.find_first_of(" @[]") != std::string::npos)
        throw std::invalid_argument("Bad host in websocket address: " + url);
    // The target goes into the request line, which a space or line break would split. The cast
    // keeps bytes from 0x80 up from counting as negative where char is signed, so they pass.
    for (char c : a.target)
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f)
            throw std::invalid_argument("Bad path in websocket address: " + url);
    return a;
}

using Headers = std::vector<std::pair<std::string, std::string>>;

}  // namespace

struct WebSocketClient::Impl : std::enable_shared_from_this<WebSocketClient::Impl> {
    // Lets current hold a plain or a TLS connection without knowing its stream type.
    struct Connection {
        virtual ~Connection() = default;
        virtual void Run() = 0;
        virtual void Close(std::uint16_t code) = 0;
        virtual void Write(std::string text, std::function<void(bool)> done) = 0;
        virtual void Abort() = 0;
    };

    template <class Stream>
    struct ConnectionOf;

    // The work guard keeps run() from returning while nothing is queued, so the thread waits for
    // the first Connect.
    Impl(WebSocketHandlers h, WebSocketOptions o)
        : handlers(std::move(h)), options(o), work(net::make_work_guard(ioc)), tls(ssl::context::tls_client) {
        tls.set_default_verify_paths();
        tls.set_verify_mode(ssl::verify_peer);
        thread = std::thread([this] { ioc.run(); });
    }

    // Raises stopped first, so events from work already queued are dropped, then aborts on the I/O
    // thread, the one place where current may be touched. Giving up the work guard lets run()
    // return once the cancelled operations have finished.
    void Stop() {
        stopped = true;
        net::post(ioc, [this] {
            if (current) current->Abort();
            current.reset();
        });
        work.reset();
        if (thread.joinable()) {
            if (thread.get_id() == std::this_thread::get_id())
                thread.detach();  // destroyed from its own handler: the thread ends after it returns
            else
                thread.join();
        }
    }

    // Event delivery, suppressed once the client is being destroyed.
    void Opened() {
        if (!stopped && handlers.onOpen) handlers.onOpen();
    }
    void Closed(std::uint16_t code) {
        if (!stopped && handlers.onClose) handlers.onClose(code);
    }
    void Error(const std::string& text) {
        if (!stopped && handlers.onError) handlers.onError(text);
    }
    void Message(const std::string& text) {
        if (!stopped && handlers.onMessage) handlers.onMessage(text);
    }

    void Start(Address address, Headers extra);

    WebSocketHandlers handlers;
    WebSocketOptions options;
    // Declared before work, which is built from it; members are initialised in declaration order.
    net::io_context ioc;
    net::executor_work_guard<net::io_context::executor_type> work;
    ssl::context tls;
    std::thread thread;
    std::atomic<bool> stopped{false};

    std::atomic<WebSocketState> state{WebSocketState::Idle};
    std::atomic<bool> pingOutstanding{false};
    // The steady clock's raw tick count, since a time_point is rebuilt from it wherever it is
    // read.
    std::atomic<std::int64_t> pingSentAtNanos{0};

    std::mutex headersMutex;
    Headers headers;

    // I/O thread only.
    std::shared_ptr<Connection> current;
};

// One link from name lookup to its end; a new Connect makes a new object. Each pending operation
// captures self, so the object lives until its last handler is gone. open_, closing_,
// closeRequested_ and ended_ only ever go from false to true.
template <class Stream>
struct WebSocketClient::Impl::ConnectionOf : WebSocketClient::Impl::Connection,
                                             std::enable_shared_from_this<ConnectionOf<Stream>> {
    static constexpr bool kSecure = !std::is_same_v<Stream, beast::tcp_stream>;

    ConnectionOf(std::shared_ptr<Impl> impl, Address address, Headers headers)
        : impl_(std::move(impl)),
          address_(std::move(address)),
          headers_(std::move(headers)),
          resolver_(impl_->ioc),
          ws_(MakeStream()),
          pingTimer_(impl_->ioc) {}

    // The two stream types take different constructor arguments. This reads impl_, so impl_ must
    // stay declared ahead of ws_.
    websocket::stream<Stream> MakeStream() {
        if constexpr (kSecure)
            return websocket::stream<Stream>(impl_->ioc, impl_->tls);
        else
            return websocket::stream<Stream>(impl_->ioc);
    }

    // Kept out of the constructor, since shared_from_this works only once a shared_ptr owns the
    // object.
    void Run() override {
        auto self = this->shared_from_this();
        resolver_.async_resolve(address_.host, address_.port,
                                [self](beast::error_code ec, tcp::resolver::results_type results) {
                                    if (ec) return self->Finish(ec, "resolving " + self->address_.host);
                                    self->OnResolved(results);
                                });
    }

    void OnResolved(const tcp::resolver::results_type& results) {
        auto self = this->shared_from_this();
        auto& lowest = beast::get_lowest_layer(ws_);
        // One deadline for the TCP connect and the TLS handshake together; the websocket handshake
        // then gets connectTimeout afresh. With 10 s, up to 20 s may pass after the name is
        // resolved.
        lowest.expires_after(impl_->options.connectTimeout);
        lowest.async_connect(results, [self](beast::error_code ec, const tcp::endpoint&) {
            if (ec) return self->Finish(ec, "connecting");
            if constexpr (kSecure) {
                auto& tlsStream = self->ws_.next_layer();
                // Names the host in the TLS greeting, so a server with several certificates can
                // pick the matching one. It has to be set before the handshake starts.
                if (!SSL_set_tlsext_host_name(tlsStream.native_handle(), self->address_.host.c_str()))
                    return self->Finish(beast::error_code(static_cast<int>(::ERR_get_error()),
                                                          net::error::get_ssl_category()),
                                        "TLS server name");
                // verify_peer checks the certificate chain only; this also requires the
                // certificate to match the host.
                tlsStream.set_verify_callback(ssl::host_name_verification(self->address_.host));
                tlsStream.async_handshake(ssl::stream_base::client, [self](beast::error_code tlsEc) {
                    if (tlsEc) return self->Finish(tlsEc, "TLS handshake");
                    self->Handshake();
                });
            } else {
                self->Handshake();
            }
        });
    }

    void Handshake() {
        auto self = this->shared_from_this();
        // The websocket stream keeps its own timeouts from here on.
        beast::get_lowest_layer(ws_).expires_never();
        websocket::stream_base::timeout timeout{};
        timeout.handshake_timeout = impl_->options.connectTimeout;
        // Beast's own idle timeout and pings stay off because the ping timer decides when the link
        // is dead.
        timeout.idle_timeout = websocket::stream_base::none();
        timeout.keep_alive_pings = false;
        ws_.set_option(timeout);
        ws_.read_message_max(impl_->options.maxMessageBytes);
        // set replaces a field of the same name, so a caller's header can override the user agent,
        // and the last of two equal names wins.
        ws_.set_option(websocket::stream_base::decorator([headers = headers_](websocket::request_type& req) {
            req.set(beast::http::field::user_agent, "kvclient");
            for (const auto& [name, value] : headers) req.set(name, value);
        }));
        // Held weakly: the stream is a member, so a shared pointer stored in it would keep its own
        // owner alive.
        ws_.control_callback([weak = std::weak_ptr<ConnectionOf>(self)](websocket::frame_type kind, beast::string_view) {
            if (kind != websocket::frame_type::pong) return;
            if (auto s = weak.lock()) s->OnPong();
        });
        std::string host = address_.host;
        // The Host field carries the port only when it is not the scheme's default: "host:8080",
        // but plain "host" for 443 over TLS.
        const bool defaultPort = address_.port == (kSecure ? "443" : "80");
        if (!defaultPort) host += ":" + address_.port;
        ws_.async_handshake(response_, host, address_.target, [self](beast::error_code ec) {
            if (ec == websocket::error::upgrade_declined)
                return self->Finish(ec, "handshake refused with HTTP " + std::to_string(self->response_.result_int()));
            if (ec) return self->Finish(ec, "handshake");
            self->OnOpened();
        });
    }

    void OnOpened() {
        if (closeRequested_) {  // Close came while connecting
            ended_ = true;
            Shutdown();
            impl_->state = WebSocketState::Closed;
            impl_->Closed(kAbnormalClosure);
            return;
        }
        // The state is Open before onOpen runs, so the handler sees it. Reading starts after it
        // returns, so onOpen comes before the first onMessage.
        open_ = true;
        impl_->pingOutstanding = false;
        impl_->state = WebSocketState::Open;
        impl_->Opened();
        SchedulePing(SteadyClock::now() + impl_->options.pingInterval);
        Read();
    }

    // Keeps one read pending and starts the next from its handler. Beast handles pongs and close
    // frames inside a read, so without this loop pings would look unanswered. Text messages are
    // delivered; binary ones are read and dropped.
    void Read() {
        auto self = this->shared_from_this();
        ws_.async_read(buffer_, [self](beast::error_code ec, std::size_t) {
            if (ec && self->closing_ && !self->ended_) return;  // our close handshake reports the end
            if (ec) return self->Finish(ec, "reading");
            if (self->ws_.got_text()) self->impl_->Message(beast::buffers_to_string(self->buffer_.data()));
            self->buffer_.consume(self->buffer_.size());
            if (!self->ended_) self->Read();
        });
    }

    // Replaces any earlier wait. Cancelling cannot recall a handler already queued with success,
    // so each wait remembers its generation and does nothing once a later wait or Shutdown has
    // raised the counter.
    void SchedulePing(SteadyClock::time_point at) {
        auto self = this->shared_from_this();
        const auto generation = ++pingGeneration_;
        pingTimer_.expires_at(at);
        pingTimer_.async_wait([self, generation](beast::error_code ec) {
            if (ec || generation != self->pingGeneration_ || self->ended_) return;
            self->OnPingTimer();
        });
    }

    // Both sends pings and watches for their answers. Suppose pingInterval is 10 s and deadAfter
    // 30 s: a ping sent at 100 and answered at 101 makes OnPong set the timer for 110; unanswered,
    // the timer fires at 130 and the link is lost.
    void OnPingTimer() {
        const auto now = SteadyClock::now();
        if (impl_->pingOutstanding) {
            const auto sent = SteadyClock::time_point(SteadyClock::duration(impl_->pingSentAtNanos.load()));
            if (now - sent >= impl_->options.deadAfter)
                return Lost("no answer to ping");
            return SchedulePing(sent + impl_->options.deadAfter);
        }
        if (closing_) return;
        // Stored before the flag. IsAlive reads the flag first, so it does not pair a newly set
        // flag with the previous ping's time.
        impl_->pingSentAtNanos = now.time_since_epoch().count();
        impl_->pingOutstanding = true;
        auto self = this->shared_from_this();
        ws_.async_ping({}, [self](beast::error_code ec) {
            if (ec && !self->ended_) self->Finish(ec, "ping");
        });
        SchedulePing(now + impl_->options.deadAfter);
    }

    void OnPong() {
        if (!impl_->pingOutstanding) return;
        impl_->pingOutstanding = false;
        const auto sent = SteadyClock::time_point(SteadyClock::duration(impl_->pingSentAtNanos.load()));
        // Counted from the ping, not the answer. If the answer took longer than pingInterval, this
        // time has passed and the next ping goes out at once.
        SchedulePing(sent + impl_->options.pingInterval);
    }

    // On an open link this starts the closing handshake. While connecting, the cancelled step ends
    // in Finish with 1006 and no onError; a step that had already succeeded goes on to the next,
    // which fails or reaches OnOpened.
    void Close(std::uint16_t code) override {
        if (ended_ || closing_) return;
        if (!open_) {
            // Still connecting: abandon the attempt; the pending step fails and reports the close.
            closeRequested_ = true;
            beast::error_code ignored;
            resolver_.cancel();
            beast::get_lowest_layer(ws_).socket().close(ignored);
            return;
        }
        closing_ = true;
        impl_->state = WebSocketState::Closing;
        auto self = this->shared_from_this();
        ws_.async_close(websocket::close_reason(code), [self, code](beast::error_code ec) {
            if (self->ended_) return;
            if (ec) return self->Finish(ec, "closing");
            // The peer's code is reported; ours stands in when its close frame carried none.
            const auto echoed = self->ws_.reason().code;
            self->End(echoed != websocket::close_code::none ? static_cast<std::uint16_t>(echoed) : code);
        });
    }

    // Takes text only while the link is open. Nothing is held for a later connection; done(false)
    // tells the caller instead.
    void Write(std::string text, std::function<void(bool)> done) override {
        if (!open_ || closing_ || ended_) {
            if (done) done(false);
            return;
        }
        writes_.emplace_back(std::move(text), std::move(done));
        if (!writing_) WriteNext();
    }

    // Beast allows one message write at a time, so the rest wait in the queue. The front entry
    // stays until its handler runs because the write reads straight from its string, and appending
    // to a deque does not move it.
    void WriteNext() {
        if (writes_.empty() || ended_) {
            writing_ = false;
            return;
        }
        writing_ = true;
        ws_.text(true);
        auto self = this->shared_from_this();
        ws_.async_write(net::buffer(writes_.front().first), [self](beast::error_code ec, std::size_t) {
            // End has already taken the queue and answered its callbacks with false.
            if (self->writes_.empty()) return;
            auto done = std::move(self->writes_.front().second);
            self->writes_.pop_front();
            if (done) done(!ec);
            if (ec) return self->Finish(ec, "writing");
            self->WriteNext();
        });
    }

    // Reports nothing: with ended_ set, the Finish calls from failing operations return at once.
    void Abort() override {
        ended_ = true;
        Shutdown();
    }

    void Lost(const std::string& why) {
        if (ended_) return;
        impl_->Error("Websocket link lost: " + why);
        End(kAbnormalClosure);
    }

    // Closing the socket fails the other pending operations too, so only the first call gets past
    // ended_. A close by the peer ends with its code and no onError; other errors give onError,
    // then onClose with 1006.
    void Finish(beast::error_code ec, const std::string& step) {
        if (ended_) return;
        if (ec == websocket::error::closed) return End(ws_.reason().code);
        if (!closeRequested_) impl_->Error(step + ": " + ec.message());
        End(kAbnormalClosure);
    }

    // The queue is moved out so the callbacks run over a local list. The state is Closed and
    // current is empty before onClose, so that handler may call Connect at once.
    void End(std::uint16_t code) {
        ended_ = true;
        Shutdown();
        auto pending = std::move(writes_);
        writes_.clear();
        for (auto& [text, done] : pending)
            if (done) done(false);
        impl_->pingOutstanding = false;
        impl_->state = WebSocketState::Closed;
        // The calling handler's self keeps this object alive past the reset; the test spares a
        // newer connection.
        if (impl_->current.get() == this) impl_->current.reset();
        impl_->Closed(code);
    }

    // Closing the socket makes pending operations fail, and their handlers then let go of self.
    // The raised generation silences a timer handler already queued.
    void Shutdown() {
        beast::error_code ignored;
        ++pingGeneration_;
        pingTimer_.cancel();
        resolver_.cancel();
        beast::get_lowest_layer(ws_).socket().close(ignored);
    }

    // Impl owns the connection through current and is owned back here, a ring that lasts until
    // current is reset.
    std::shared_ptr<Impl> impl_;
    Address address_;
    Headers headers_;
    tcp::resolver resolver_;
    websocket::stream<Stream> ws_;
    websocket::response_type response_;
    beast::flat_buffer buffer_;
    net::steady_timer pingTimer_;
    std::uint64_t pingGeneration_ = 0;
    std::deque<std::pair<std::string, std::function<void(bool)>>> writes_;
    bool writing_ = false;
    bool open_ = false;
    bool closing_ = false;
    bool closeRequested_ = false;
    bool ended_ = false;
};

void WebSocketClient::Impl::Start(Address address, Headers extra) {
    // Once Stop has begun, a Start still in the queue opens nothing.
    if (stopped) return;
    if (address.secure)
        current = std::make_shared<ConnectionOf<beast::ssl_stream<beast::tcp_stream>>>(shared_from_this(),
                                                                                     std::move(address), std::move(extra));
    else
        current = std::make_shared<ConnectionOf<beast::tcp_stream>>(shared_from_this(), std::move(address),
                                                                    std::move(extra));
    current->Run();
}

WebSocketClient::WebSocketClient(std::string url, WebSocketHandlers handlers, WebSocketOptions options)
    : url_(std::move(url)), impl_(std::make_shared<Impl>(std::move(handlers), options)) {}

WebSocketClient::~WebSocketClient() { impl_->Stop(); }

// Takes effect at the next Connect, which copies the list; a link already under way keeps its own.
void WebSocketClient::SetHeaders(std::vector<std::pair<std::string, std::string>> headers) {
    std::lock_guard lock(impl_->headersMutex);
    impl_->headers = std::move(headers);
}

// The address is parsed before the state changes, so a bad one throws to the caller and leaves the
// state alone. From Idle or Closed, the exchange lets one of several simultaneous callers through;
// a failed exchange reloads expected, which the loop tests again.
void WebSocketClient::Connect() {
    Address address = ParseAddress(url_);
    auto expected = impl_->state.load();
    do {
        if (expected == WebSocketState::Connecting || expected == WebSocketState::Open ||
            expected == WebSocketState::Closing)
            return;
    } while (!impl_->state.compare_exchange_weak(expected, WebSocketState::Connecting));
    Headers headers;
    {
        std::lock_guard lock(impl_->headersMutex);
        headers = impl_->headers;
    }
    net::post(impl_->ioc, [impl = impl_, address = std::move(address), headers = std::move(headers)]() mutable {
        impl->Start(std::move(address), std::move(headers));
    });
}

// Queued behind earlier calls, so a Close right after Connect on the same thread finds the
// connection that Start made.
void WebSocketClient::Close(std::uint16_t code) {
    net::post(impl_->ioc, [impl = impl_, code] {
        if (impl->current) impl->current->Close(code);
    });
}

// Sends from one thread are queued in call order. One made before the handshake has finished gets
// done(false).
void WebSocketClient::Send(std::string text, std::function<void(bool)> done) {
    net::post(impl_->ioc, [impl = impl_, text = std::move(text), done = std::move(done)]() mutable {
        if (impl->current)
            impl->current->Write(std::move(text), std::move(done));
        else if (done)
            done(false);
    });
}

// Stricter than State. Suppose pongWait is 5 s: with a ping sent at 100 and unanswered, this is
// true up to 105 and then false, although the state stays Open until the link is given up.
bool WebSocketClient::IsAlive() const {
    if (impl_->state.load() != WebSocketState::Open) return false;
    if (!impl_->pingOutstanding.load()) return true;
    const auto sent = SteadyClock::time_point(SteadyClock::duration(impl_->pingSentAtNanos.load()));
    return SteadyClock::now() - sent <= impl_->options.pongWait;
}

WebSocketState WebSocketClient::State() const { return impl_->state.load(); }

}  // namespace platform
