/*
 * Runs a websocket server on the loopback address with one I/O thread. Start binds and launches
 * the thread; each accepted socket becomes a Session that reads the HTTP request, asks the
 * authoriser, completes the handshake, then works through Read and WriteNext until Gone reports
 * its end. Push, PushAll, CloseAll and DropAll only post work to that thread, so session state
 * needs no lock; the open counter is atomic because other threads read it. Stop drops the
 * sessions, lets the loop run dry and joins.
 */
#include "platform/net/WebSocketServer.h"

#include <atomic>
#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <deque>
#include <stdexcept>
#include <thread>

namespace platform {

namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
namespace net = boost::asio;
using tcp = net::ip::tcp;

struct WebSocketServer::Impl : std::enable_shared_from_this<WebSocketServer::Impl> {
    struct Session;

    Impl(Authorizer a, Events e)
        : authorizer(std::move(a)), events(std::move(e)), work(net::make_work_guard(ioc)), acceptor(ioc) {}

    void Accept();
    // Runs fn for every session open or completing its handshake (I/O thread).
    template <class F>
    void ForEachOpen(F fn);

    Authorizer authorizer;
    Events events;
    // Declared before work and acceptor, which refer to it: members are destroyed in reverse
    // order, so it outlives both.
    net::io_context ioc;
    // Keeps run() from returning while nothing is pending, until Stop releases it.
    net::executor_work_guard<net::io_context::executor_type> work;
    tcp::acceptor acceptor;
    std::thread thread;
    // Every session accepted and not yet gone; I/O thread only.
    std::vector<std::weak_ptr<Session>> sessions;
    // Sessions that never read have no operation pending to keep them alive.
    std::vector<std::shared_ptr<Session>> stalled;
    std::atomic<std::size_t> open{0};
};

// Lives through its pending operations: their handlers capture self, so a session with none left
// is destroyed unless stalled holds it.
struct WebSocketServer::Impl::Session : std::enable_shared_from_this<Session> {
    Session(std::shared_ptr<Impl> server, tcp::socket socket) : server_(std::move(server)), ws_(std::move(socket)) {}

    void Run() {
        auto self = shared_from_this();
        // Ten seconds for the whole request, so a peer that connects and stays silent does not
        // hold its session forever.
        beast::get_lowest_layer(ws_).expires_after(std::chrono::seconds(10));
        http::async_read(ws_.next_layer(), buffer_, request_, [self](beast::error_code ec, std::size_t) {
            if (!ec) self->OnRequest();
        });
    }

    void OnRequest() {
        Headers headers;
        for (const auto& field : request_)
            headers.emplace_back(std::string(field.name_string()), std::string(field.value()));
        std::optional<Acceptance> acceptance;
        try {
            acceptance = server_->authorizer(std::string(request_.target()), headers);
        } catch (...) {
            acceptance.reset();
        }
        // Checked after the authoriser, so a plain HTTP request is shown to it too but gets the
        // 401 whatever it answered.
        if (!websocket::is_upgrade(request_)) acceptance.reset();
        auto self = shared_from_this();
        if (!acceptance) {
            // Shared with the handler because async_write only refers to the response, which must
            // live until the write completes.
            auto response = std::make_shared<http::response<http::string_body>>(http::status::unauthorized,
                                                                               request_.version());
            response->set(http::field::content_type, "text/plain");
            response->body() = "Unauthorized";
            response->keep_alive(false);
            response->prepare_payload();
            http::async_write(ws_.next_layer(), *response, [self, response](beast::error_code, std::size_t) {
                beast::error_code ignored;
                beast::get_lowest_layer(self->ws_).socket().shutdown(tcp::socket::shutdown_both, ignored);
                beast::get_lowest_layer(self->ws_).socket().close(ignored);
            });
            return;
        }
        owner_ = acceptance->owner;
        reads_ = acceptance->read;
        // Lifts the request's deadline, which would otherwise cut the established connection.
        beast::get_lowest_layer(ws_).expires_never();
        // The client may see the handshake's answer, and its test ask for a push or a close, before
        // this completes: such requests wait in writes_ and pendingClose_ until the session is open.
        accepting_ = true;
        ws_.async_accept(request_, [self](beast::error_code ec) {
            self->accepting_ = false;
            // A failed handshake raises no event, neither opened nor closed; what waited in
            // writes_ goes with the session.
            if (ec) return;
            self->open_ = true;
            // Counted before onOpened, so a handler that asks OpenConnections finds this
            // connection included.
            ++self->server_->open;
            if (self->server_->events.onOpened) self->server_->events.onOpened(self->owner_);
            if (self->reads_)
                self->Read();
            else
                self->server_->stalled.push_back(self);
            // Waiting texts go before a waiting close. With one text and code 1001 queued,
            // WriteNext sends the text, finds the queue empty and then calls Close(1001).
            if (!self->writes_.empty())
                self->WriteNext();
            else if (self->pendingClose_)
                self->Close(*self->pendingClose_);
        });
    }

    void Read() {
        auto self = shared_from_this();
        ws_.async_read(readBuffer_, [self](beast::error_code ec, std::size_t) {
            if (ec) {
                std::optional<std::uint16_t> clientCode;
                // A close the server began also ends in error::closed, but the code is then only
                // the client's reply, so none is reported.
                if (ec == websocket::error::closed && !self->closedByServer_) clientCode = self->ws_.reason().code;
                return self->Gone(clientCode);
            }
            if (self->ws_.got_text() && self->server_->events.onText)
                self->server_->events.onText(self->owner_, beast::buffers_to_string(self->readBuffer_.data()));
            // async_read appends to the buffer; without this the next message would arrive behind
            // the text of this one. Binary messages are discarded here as well.
            self->readBuffer_.consume(self->readBuffer_.size());
            self->Read();
        });
    }

    void Write(std::string text) {
        if (accepting_) return writes_.push_back(std::move(text));
        if (!open_ || closing_) return;
        writes_.push_back(std::move(text));
        // The front entry stays queued while it is being written, so size 1 means no write was
        // running. With three quick calls the first starts writing and the other two only queue,
        // as the stream allows one write at a time.
        if (writes_.size() == 1) WriteNext();
    }

    void WriteNext() {
        if (!open_) return;
        if (writes_.empty()) {
            if (pendingClose_) Close(*pendingClose_);
            return;
        }
        ws_.text(true);
        auto self = shared_from_this();
        // The buffer points into the front string. Appending to a deque leaves references to its
        // elements valid, so Write may queue more meanwhile, but the front may be popped only on
        // completion.
        ws_.async_write(net::buffer(writes_.front()), [self](beast::error_code ec, std::size_t) {
            if (!self->writes_.empty()) self->writes_.pop_front();
            if (ec) return self->Gone(std::nullopt);
            self->WriteNext();
        });
    }

    void Close(std::uint16_t code) {
        if (accepting_) {
            pendingClose_ = code;
            return;
        }
        if (!open_ || closing_) return;
        // The close waits for the queue to drain, and WriteNext then calls back here. A later
        // request made meanwhile replaces the code.
        if (!writes_.empty()) {
            pendingClose_ = code;
            return;
        }
        closing_ = true;
        closedByServer_ = true;
        auto self = shared_from_this();
        ws_.async_close(websocket::close_reason(code), [self](beast::error_code) {
            // A session that reads ends through its pending read, which fails once the link
            // closes.
            if (!self->reads_) self->Gone(std::nullopt);  // nobody reads the client's answer
        });
    }

    // Also used on sessions not yet open: closing the socket cancels their pending operation, and
    // Gone then does nothing.
    void Drop() {
        beast::error_code ignored;
        beast::get_lowest_layer(ws_).socket().close(ignored);
        Gone(std::nullopt);
    }

    void Gone(std::optional<std::uint16_t> clientCode) {
        // A failed write, a failed read and Drop can all arrive here for one link; the first
        // clears open_, so onClosed is raised once.
        if (!open_) return;
        open_ = false;
        beast::error_code ignored;
        beast::get_lowest_layer(ws_).socket().close(ignored);
        --server_->open;
        // Keeps the session alive through onClosed, as stalled may give up its reference just
        // below.
        auto keep = shared_from_this();
        std::erase(server_->stalled, keep);
        if (server_->events.onClosed) server_->events.onClosed(owner_, clientCode);
    }

    // Forms a reference cycle with Impl for sessions in stalled; Gone and Stop break it by
    // removing them there.
    std::shared_ptr<Impl> server_;
    websocket::stream<beast::tcp_stream> ws_;
    beast::flat_buffer buffer_;
    beast::flat_buffer readBuffer_;
    http::request<http::string_body> request_;
    std::deque<std::string> writes_;
    std::optional<std::uint16_t> pendingClose_;
    std::string owner_;
    bool reads_ = true;
    bool accepting_ = false;  // the handshake's answer is on its way
    bool open_ = false;
    bool closing_ = false;
    bool closedByServer_ = false;
};

// The locked pointer keeps each session alive while fn runs, even if fn drops it. Sessions still
// accepting are included so that their pushes and closes are queued, not lost.
template <class F>
void WebSocketServer::Impl::ForEachOpen(F fn) {
    std::erase_if(sessions, [](const auto& w) { return w.expired(); });
    auto copy = sessions;
    for (const auto& weak : copy)
        if (auto s = weak.lock(); s && (s->open_ || s->accepting_)) fn(*s);
}

// Each accepted connection starts the next accept. Closing the acceptor fails the pending one,
// which ends the chain and releases its hold on Impl.
void WebSocketServer::Impl::Accept() {
    acceptor.async_accept([self = shared_from_this()](beast::error_code ec, tcp::socket socket) {
        if (ec) return;
        auto session = std::make_shared<Session>(self, std::move(socket));
        std::erase_if(self->sessions, [](const auto& w) { return w.expired(); });
        self->sessions.push_back(session);
        session->Run();
        self->Accept();
    });
}

WebSocketServer::WebSocketServer(Authorizer authorizer, Events events)
    : impl_(std::make_shared<Impl>(std::move(authorizer), std::move(events))) {}

WebSocketServer::~WebSocketServer() { Stop(); }

int WebSocketServer::Start(int port) {
    try {
        const tcp::endpoint endpoint(net::ip::make_address("127.0.0.1"), static_cast<unsigned short>(port));
        impl_->acceptor.open(endpoint.protocol());
        impl_->acceptor.set_option(net::socket_base::reuse_address(true));
        impl_->acceptor.bind(endpoint);
        impl_->acceptor.listen();
    } catch (const std::exception& e) {
        throw std::runtime_error("cannot listen on 127.0.0.1:" + std::to_string(port) + ": " + e.what());
    }
    // Asks the socket, since port 0 lets the system choose.
    const int bound = impl_->acceptor.local_endpoint().port();
    // Queued before the thread exists, so nothing touches the acceptor from two threads.
    impl_->Accept();
    // A raw pointer is enough: the destructor joins the thread through Stop before impl_ is
    // released.
    impl_->thread = std::thread([impl = impl_.get()] { impl->ioc.run(); });
    return bound;
}

void WebSocketServer::Stop() {
    // Covers a server that never started, one whose Start threw and a second Stop.
    if (!impl_->thread.joinable()) return;
    net::post(impl_->ioc, [impl = impl_] {
        beast::error_code ignored;
        impl->acceptor.close(ignored);
        // Sessions still reading their request are closed too.
        for (const auto& weak : impl->sessions)
            if (auto s = weak.lock()) s->Drop();
        impl->sessions.clear();
        impl->stalled.clear();
    });
    // run() now returns once the posted cleanup and the cancelled operations have finished, so the
    // closed events have been raised when join returns.
    impl_->work.reset();
    impl_->thread.join();
}

void WebSocketServer::Push(const std::string& owner, std::string text) {
    // Calls posted by one thread run in order: a Push followed by CloseAll queues its text before
    // the close.
    net::post(impl_->ioc, [impl = impl_, owner, text = std::move(text)] {
        impl->ForEachOpen([&](Impl::Session& s) {
            if (s.owner_ == owner) s.Write(text);
        });
    });
}

void WebSocketServer::PushAll(std::string text) {
    net::post(impl_->ioc, [impl = impl_, text = std::move(text)] {
        impl->ForEachOpen([&](Impl::Session& s) { s.Write(text); });
    });
}

void WebSocketServer::CloseAll(std::uint16_t code) {
    net::post(impl_->ioc, [impl = impl_, code] { impl->ForEachOpen([&](Impl::Session& s) { s.Close(code); }); });
}

void WebSocketServer::DropAll() {
    net::post(impl_->ioc, [impl = impl_] { impl->ForEachOpen([](Impl::Session& s) { s.Drop(); }); });
}

// Leaves out sessions whose handshake has not completed.
std::size_t WebSocketServer::OpenConnections() const { return impl_->open.load(); }

}  // namespace platform
