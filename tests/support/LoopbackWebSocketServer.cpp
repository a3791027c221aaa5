#include "support/LoopbackWebSocketServer.h"

#include <algorithm>
#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <cctype>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <set>
#include <thread>

namespace testsupport {

namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
namespace net = boost::asio;
using tcp = net::ip::tcp;

namespace {
bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}
}  // namespace

std::string RecordedHandshake::Header(std::string_view name) const {
    for (const auto& [n, v] : headers)
        if (SameName(n, name)) return v;
    return {};
}

bool RecordedHandshake::HasHeader(std::string_view name) const {
    return std::any_of(headers.begin(), headers.end(), [&](const auto& h) { return SameName(h.first, name); });
}

struct LoopbackWebSocketServer::Impl : std::enable_shared_from_this<LoopbackWebSocketServer::Impl> {
    struct Session;

    Impl() : work(net::make_work_guard(ioc)), acceptor(ioc) {
        const tcp::endpoint endpoint(net::ip::make_address("127.0.0.1"), 0);
        acceptor.open(endpoint.protocol());
        acceptor.set_option(net::socket_base::reuse_address(true));
        acceptor.bind(endpoint);
        acceptor.listen();
        port = acceptor.local_endpoint().port();
    }

    void Start() {
        Accept();
        thread = std::thread([this] { ioc.run(); });
    }

    void Accept();

    // Every open session, and every session ever accepted (to end them all on shutdown); I/O thread only.
    std::set<std::shared_ptr<Session>> sessions;
    std::vector<std::weak_ptr<Session>> everyone;

    net::io_context ioc;
    net::executor_work_guard<net::io_context::executor_type> work;
    tcp::acceptor acceptor;
    std::thread thread;
    int port = 0;

    mutable std::mutex mutex;
    mutable std::condition_variable changed;
    std::vector<RecordedHandshake> handshakes;
    std::vector<std::string> frames;
    std::vector<std::uint16_t> clientCloses;
    std::size_t open = 0;
    std::optional<std::string> acceptedToken;
    std::size_t refuseNext = 0;
    bool stall = false;
};

struct LoopbackWebSocketServer::Impl::Session : std::enable_shared_from_this<Session> {
    Session(std::shared_ptr<Impl> server, tcp::socket socket) : server_(std::move(server)), ws_(std::move(socket)) {}

    void Run() {
        auto self = shared_from_this();
        http::async_read(ws_.next_layer(), buffer_, request_, [self](beast::error_code ec, std::size_t) {
            if (ec) return;
            self->OnRequest();
        });
    }

    void OnRequest() {
        RecordedHandshake record;
        record.target = std::string(request_.target());
        for (const auto& field : request_)
            record.headers.emplace_back(std::string(field.name_string()), std::string(field.value()));
        bool accept = websocket::is_upgrade(request_);
        {
            std::lock_guard lock(server_->mutex);
            record.order = server_->handshakes.size();
            if (server_->refuseNext > 0) {
                --server_->refuseNext;
                accept = false;
            }
            if (server_->acceptedToken && record.Header("Authorization") != "Bearer " + *server_->acceptedToken)
                accept = false;
            stalled_ = server_->stall;
            record.accepted = accept;
            server_->handshakes.push_back(record);
        }
        server_->changed.notify_all();
        auto self = shared_from_this();
        if (!accept) {
            auto response = std::make_shared<http::response<http::string_body>>(http::status::unauthorized,
                                                                               request_.version());
            response->set(http::field::content_type, "text/plain");
            response->body() = "Unauthorized";
            response->prepare_payload();
            response->keep_alive(false);
            http::async_write(ws_.next_layer(), *response, [self, response](beast::error_code, std::size_t) {
                beast::error_code ignored;
                self->ws_.next_layer().socket().shutdown(tcp::socket::shutdown_both, ignored);
                self->ws_.next_layer().socket().close(ignored);
            });
            return;
        }
        ws_.async_accept(request_, [self](beast::error_code ec) {
            if (ec) return;
            self->server_->sessions.insert(self);
            {
                std::lock_guard lock(self->server_->mutex);
                ++self->server_->open;
            }
            self->server_->changed.notify_all();
            self->open_ = true;
            if (!self->stalled_) self->Read();
        });
    }

    void Read() {
        auto self = shared_from_this();
        ws_.async_read(readBuffer_, [self](beast::error_code ec, std::size_t) {
            if (ec) {
                if (ec == websocket::error::closed) {
                    std::lock_guard lock(self->server_->mutex);
                    if (!self->closedByServer_) self->server_->clientCloses.push_back(self->ws_.reason().code);
                }
                return self->Gone();
            }
            if (self->ws_.got_text()) {
                {
                    std::lock_guard lock(self->server_->mutex);
                    self->server_->frames.push_back(beast::buffers_to_string(self->readBuffer_.data()));
                }
                self->server_->changed.notify_all();
            }
            self->readBuffer_.consume(self->readBuffer_.size());
            self->Read();
        });
    }

    void Write(std::string text) {
        if (!open_) return;
        writes_.push_back(std::move(text));
        if (!writing_) WriteNext();
    }

    void WriteNext() {
        if (!open_) return;
        if (writes_.empty()) {
            writing_ = false;
            if (pendingClose_) Close(*pendingClose_);
            return;
        }
        writing_ = true;
        ws_.text(true);
        auto self = shared_from_this();
        ws_.async_write(net::buffer(writes_.front()), [self](beast::error_code ec, std::size_t) {
            if (!self->writes_.empty()) self->writes_.pop_front();
            if (ec) return self->Gone();
            self->WriteNext();
        });
    }

    void Close(std::uint16_t code) {
        if (!open_ || closing_) return;
        if (writing_) {
            pendingClose_ = code;
            return;
        }
        closing_ = true;
        closedByServer_ = true;
        auto self = shared_from_this();
        ws_.async_close(websocket::close_reason(code), [self](beast::error_code) {
            if (self->stalled_) self->Gone();
        });
    }

    void Drop() {
        beast::error_code ignored;
        ws_.next_layer().socket().close(ignored);
        Gone();
    }

    void Gone() {
        if (!open_) return;
        open_ = false;
        beast::error_code ignored;
        ws_.next_layer().socket().close(ignored);
        {
            std::lock_guard lock(server_->mutex);
            --server_->open;
        }
        server_->changed.notify_all();
        server_->sessions.erase(shared_from_this());
    }

    std::shared_ptr<Impl> server_;
    websocket::stream<beast::tcp_stream> ws_;
    beast::flat_buffer buffer_;
    beast::flat_buffer readBuffer_;
    http::request<http::string_body> request_;
    std::deque<std::string> writes_;
    std::optional<std::uint16_t> pendingClose_;
    bool writing_ = false;
    bool open_ = false;
    bool closing_ = false;
    bool closedByServer_ = false;
    bool stalled_ = false;
};

void LoopbackWebSocketServer::Impl::Accept() {
    acceptor.async_accept([self = shared_from_this()](beast::error_code ec, tcp::socket socket) {
        if (ec) return;
        auto session = std::make_shared<Session>(self, std::move(socket));
        std::erase_if(self->everyone, [](const auto& w) { return w.expired(); });
        self->everyone.push_back(session);
        session->Run();
        self->Accept();
    });
}

LoopbackWebSocketServer::LoopbackWebSocketServer() : impl_(std::make_shared<Impl>()) { impl_->Start(); }

LoopbackWebSocketServer::~LoopbackWebSocketServer() {
    net::post(impl_->ioc, [impl = impl_] {
        beast::error_code ignored;
        impl->acceptor.close(ignored);
        for (const auto& weak : impl->everyone)
            if (auto s = weak.lock()) s->Drop();
        impl->sessions.clear();
    });
    impl_->work.reset();
    if (impl_->thread.joinable()) impl_->thread.join();
    impl_->sessions.clear();
}

int LoopbackWebSocketServer::Port() const { return impl_->port; }

std::string LoopbackWebSocketServer::Url(std::string_view target) const {
    return "ws://127.0.0.1:" + std::to_string(impl_->port) + std::string(target);
}

void LoopbackWebSocketServer::AcceptOnlyToken(std::optional<std::string> token) {
    std::lock_guard lock(impl_->mutex);
    impl_->acceptedToken = std::move(token);
}

void LoopbackWebSocketServer::RefuseNextHandshakes(std::size_t n) {
    std::lock_guard lock(impl_->mutex);
    impl_->refuseNext = n;
}

void LoopbackWebSocketServer::StallNewConnections(bool stall) {
    std::lock_guard lock(impl_->mutex);
    impl_->stall = stall;
}

void LoopbackWebSocketServer::Push(std::string text) {
    net::post(impl_->ioc, [impl = impl_, text = std::move(text)] {
        auto sessions = impl->sessions;
        for (const auto& s : sessions) s->Write(text);
    });
}

void LoopbackWebSocketServer::CloseAll(std::uint16_t code) {
    net::post(impl_->ioc, [impl = impl_, code] {
        auto sessions = impl->sessions;
        for (const auto& s : sessions) s->Close(code);
    });
}

void LoopbackWebSocketServer::DropAll() {
    net::post(impl_->ioc, [impl = impl_] {
        auto sessions = impl->sessions;
        for (const auto& s : sessions) s->Drop();
    });
}

std::vector<RecordedHandshake> LoopbackWebSocketServer::Handshakes() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->handshakes;
}

std::size_t LoopbackWebSocketServer::HandshakeCount() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->handshakes.size();
}

std::size_t LoopbackWebSocketServer::OpenConnections() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->open;
}

std::vector<std::string> LoopbackWebSocketServer::Frames() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->frames;
}

std::vector<std::uint16_t> LoopbackWebSocketServer::ClientCloseCodes() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->clientCloses;
}

namespace {
template <class Pred>
bool WaitFor(std::mutex& mutex, std::condition_variable& cv, std::chrono::milliseconds timeout, Pred pred) {
    std::unique_lock lock(mutex);
    return cv.wait_for(lock, timeout, pred);
}
}  // namespace

bool LoopbackWebSocketServer::WaitForHandshakes(std::size_t count, std::chrono::milliseconds timeout) const {
    return WaitFor(impl_->mutex, impl_->changed, timeout, [&] { return impl_->handshakes.size() >= count; });
}

bool LoopbackWebSocketServer::WaitForOpenConnections(std::size_t count, std::chrono::milliseconds timeout) const {
    return WaitFor(impl_->mutex, impl_->changed, timeout, [&] { return impl_->open == count; });
}

bool LoopbackWebSocketServer::WaitForFrames(std::size_t count, std::chrono::milliseconds timeout) const {
    return WaitFor(impl_->mutex, impl_->changed, timeout, [&] { return impl_->frames.size() >= count; });
}

}  // namespace testsupport
