#include "support/LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <stdexcept>
#include <thread>

#include <httplib.h>

namespace testsupport {

namespace {

constexpr auto kPollInterval = std::chrono::milliseconds(2);
constexpr int kReadTimeoutMs = 1000;

bool EqualsNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

std::string RouteKey(std::string_view method, std::string_view path) {
    return std::string(method) + " " + std::string(path);
}

std::string_view TrimBlanks(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

bool WaitFor(int fd, short events, int timeoutMs) {
    pollfd p{fd, events, 0};
    int rc;
    do rc = poll(&p, 1, timeoutMs);
    while (rc < 0 && errno == EINTR);
    return rc > 0;
}

bool PeerClosed(int fd) {
    char byte;
    const auto n = recv(fd, &byte, 1, MSG_PEEK | MSG_DONTWAIT);
    if (n == 0) return true;
    return n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR;
}

void AddressOf(int fd, bool peer, std::string& ip, int& port) {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    const int rc = peer ? getpeername(fd, reinterpret_cast<sockaddr*>(&address), &length)
                        : getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    if (rc != 0 || address.ss_family != AF_INET) return;
    const auto& in = reinterpret_cast<const sockaddr_in&>(address);
    char text[INET_ADDRSTRLEN] = {};
    inet_ntop(AF_INET, &in.sin_addr, text, sizeof text);
    ip = text;
    port = ntohs(in.sin_port);
}

// One accepted connection, read and written by the server's request processing. It keeps every byte
// it reads, because the server's parsed headers are sorted by name and lose empty values; the raw
// request head gives the headers exactly as the client sent them.
class ConnectionStream final : public httplib::Stream {
public:
    ConnectionStream(int fd, std::size_t id) : fd_(fd), id_(id) {}

    bool is_readable() const override { return WaitFor(fd_, POLLIN, kReadTimeoutMs); }
    bool is_writable() const override { return WaitFor(fd_, POLLOUT, kReadTimeoutMs); }

    ssize_t read(char* ptr, size_t size) override {
        if (!is_readable()) return -1;
        ssize_t n;
        do n = recv(fd_, ptr, size, 0);
        while (n < 0 && errno == EINTR);
        if (n > 0) received_.append(ptr, static_cast<size_t>(n));
        return n;
    }

    ssize_t write(const char* ptr, size_t size) override {
        if (abandoned != Abandon::No || !is_writable()) return -1;
        ssize_t n;
        do n = send(fd_, ptr, size, MSG_NOSIGNAL);
        while (n < 0 && errno == EINTR);
        return n;
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override { AddressOf(fd_, true, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { AddressOf(fd_, false, ip, port); }
    socket_t socket() const override { return fd_; }

    // The header lines of the request head read so far, in order; nullopt before the head is complete.
    std::optional<HttpHeaders> RawHeaders() const {
        const auto end = received_.find("\r\n\r\n");
        if (end == std::string::npos) return std::nullopt;
        HttpHeaders headers;
        std::string_view head(received_.data(), end);
        auto next = head.find("\r\n");  // past the request line
        while (next != std::string_view::npos) {
            head.remove_prefix(next + 2);
            next = head.find("\r\n");
            const auto line = head.substr(0, next);
            const auto colon = line.find(':');
            if (colon == std::string_view::npos) continue;
            headers.emplace_back(std::string(line.substr(0, colon)), std::string(TrimBlanks(line.substr(colon + 1))));
        }
        return headers;
    }

    // A new request starts: what was read before belongs to the previous one.
    void StartRequest() { received_.clear(); }

    // Waits for the next request of a kept-alive connection: false when the client closed it or
    // the server stops first.
    bool NextRequestArrives(const std::atomic<bool>& stopping) const {
        while (!stopping.load()) {
            if (WaitFor(fd_, POLLIN, 50)) return !PeerClosed(fd_);
        }
        return false;
    }

    std::size_t id() const { return id_; }

    enum class Abandon { No, Close, Reset };

    bool answered = false;  // the handler produced a reply to send
    // Set by the handler of a dropped or reset request: nothing more is written on the connection.
    Abandon abandoned = Abandon::No;

private:
    int fd_;
    std::size_t id_;
    std::string received_;
};

// The connection the current server thread is processing; the handler and the logger run inside it.
thread_local ConnectionStream* t_connection = nullptr;

// Serves requests on a stream of our own (see ConnectionStream): one per connection, or one after
// another on a kept-alive connection until the client closes it, a reply is abandoned or the server
// stops. An abandoned reply closes the connection, or resets it (no lingering: the close sends RST).
class RecordingServer final : public httplib::Server {
public:
    bool keepAlive = false;
    std::atomic<bool> stopping{false};

private:
    bool process_and_close_socket(socket_t sock) override {
        bool ok = false;
        bool reset = false;
        {
            ConnectionStream stream(sock, nextConnection_++);
            bool more = stream.is_readable();
            while (more) {
                stream.StartRequest();
                t_connection = &stream;
                bool closed = false;
                ok = process_request(stream, /*close_connection=*/!keepAlive, closed, {});
                t_connection = nullptr;
                reset = stream.abandoned == ConnectionStream::Abandon::Reset;
                more = keepAlive && ok && !closed && stream.abandoned == ConnectionStream::Abandon::No &&
                       stream.NextRequestArrives(stopping);
            }
        }
        if (reset) {
            linger now{1, 0};
            ::setsockopt(sock, SOL_SOCKET, SO_LINGER, &now, sizeof now);
        } else {
            ::shutdown(sock, SHUT_RDWR);
        }
        ::close(sock);
        return ok;
    }

    std::atomic<std::size_t> nextConnection_{0};
};

}  // namespace

bool RecordedRequest::HasHeader(std::string_view name) const { return HeaderCount(name) > 0; }

std::string RecordedRequest::Header(std::string_view name) const {
    for (const auto& [n, v] : headers)
        if (EqualsNoCase(n, name)) return v;
    return {};
}

std::size_t RecordedRequest::HeaderCount(std::string_view name) const {
    return static_cast<std::size_t>(
        std::count_if(headers.begin(), headers.end(), [&](const auto& h) { return EqualsNoCase(h.first, name); }));
}

Reply Reply::Status(int status, std::string body) {
    Reply r;
    r.status = status;
    r.body = std::move(body);
    return r;
}

Reply Reply::Drop() {
    Reply r;
    r.kind = Kind::Drop;
    return r;
}

Reply Reply::Reset() {
    Reply r;
    r.kind = Kind::Reset;
    return r;
}

Reply Reply::Never() {
    Reply r;
    r.kind = Kind::Never;
    return r;
}

Reply& Reply::WithHeader(std::string name, std::string value) {
    headers.emplace_back(std::move(name), std::move(value));
    return *this;
}

Reply& Reply::WithContentType(std::string type) {
    contentType = std::move(type);
    return *this;
}

Reply& Reply::DelayedBy(std::chrono::milliseconds ms) {
    delay = ms;
    return *this;
}

Reply& Reply::HeldUntilReleased() {
    held = true;
    return *this;
}

struct LoopbackHttpServer::Impl {
    struct Route {
        std::vector<Reply> replies;
        std::function<Reply(const RecordedRequest&)> answer;
        std::size_t next = 0;
        bool released = false;
    };

    RecordingServer server;
    std::thread thread;
    int port = -1;

    mutable std::mutex mutex;
    mutable std::condition_variable changed;
    std::map<std::string, Route> routes;
    std::vector<RecordedRequest> requests;
    std::set<std::size_t> closed;
    std::size_t repliesSent = 0;
    bool stopping = false;

    explicit Impl(Connections connections) {
        server.keepAlive = connections == Connections::KeepAlive;
        // Held replies each keep a thread; leave room for several at once.
        server.new_task_queue = [] { return new httplib::ThreadPool(16); };
        server.set_logger([this](const httplib::Request&, const httplib::Response&) { OnReplyWritten(); });
        auto handler = [this](const httplib::Request& req, httplib::Response& res) { Handle(req, res); };
        server.Get(".*", handler);
        server.Post(".*", handler);
        server.Put(".*", handler);
        server.Patch(".*", handler);
        server.Delete(".*", handler);
        server.Options(".*", handler);

        port = server.bind_to_any_port("127.0.0.1");
        if (port <= 0) throw std::runtime_error("loopback HTTP server: no port to bind");
        thread = std::thread([this] { server.listen_after_bind(); });
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!server.is_running() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    ~Impl() {
        {
            std::lock_guard lock(mutex);
            stopping = true;
        }
        server.stopping = true;
        changed.notify_all();
        server.stop();
        if (thread.joinable()) thread.join();
    }

    // Runs after the server has written a reply (or tried to).
    void OnReplyWritten() {
        auto* connection = t_connection;
        if (!connection || !connection->answered) return;
        connection->answered = false;
        {
            std::lock_guard lock(mutex);
            ++repliesSent;
        }
        changed.notify_all();
    }

    static RecordedRequest Record(const httplib::Request& req, std::size_t order) {
        RecordedRequest r;
        r.order = order;
        r.connection = t_connection ? t_connection->id() : 0;
        r.method = req.method;
        r.target = req.target;
        r.path = req.path;
        r.body = req.body;
        if (auto raw = t_connection ? t_connection->RawHeaders() : std::nullopt) {
            r.headers = std::move(*raw);
        } else {
            for (const auto& [name, value] : req.headers) r.headers.emplace_back(name, value);
        }
        return r;
    }

    void Handle(const httplib::Request& req, httplib::Response& res) {
        auto* connection = t_connection;
        const int fd = connection ? connection->socket() : -1;
        Reply reply;
        std::size_t order;
        const std::string key = RouteKey(req.method, req.path);
        std::function<Reply(const RecordedRequest&)> answer;
        {
            std::lock_guard lock(mutex);
            order = requests.size();
            requests.push_back(Record(req, order));
            if (auto it = routes.find(key); it != routes.end() && it->second.answer) {
                answer = it->second.answer;
            } else if (it != routes.end() && !it->second.replies.empty()) {
                auto& route = it->second;
                reply = route.replies[std::min(route.next, route.replies.size() - 1)];
                ++route.next;
            } else {
                reply = Reply::Status(404, "No route for " + key);
                reply.contentType = "text/plain";
            }
        }
        if (answer) {
            RecordedRequest request;
            {
                std::lock_guard lock(mutex);
                request = requests[order];
            }
            reply = answer(request);
        }
        changed.notify_all();

        if (reply.kind == Reply::Kind::Drop || reply.kind == Reply::Kind::Reset) {
            // The client reads end-of-stream (or the reset, once the connection is closed) before any
            // byte of a reply; the server's own attempt to answer afterwards fails quietly.
            if (connection)
                connection->abandoned = reply.kind == Reply::Kind::Drop ? ConnectionStream::Abandon::Close
                                                                        : ConnectionStream::Abandon::Reset;
            if (fd >= 0 && reply.kind == Reply::Kind::Drop) ::shutdown(fd, SHUT_RDWR);
            return;
        }

        if (reply.kind == Reply::Kind::Never || reply.held || reply.delay.count() > 0) {
            const auto due = std::chrono::steady_clock::now() + reply.delay;
            std::unique_lock lock(mutex);
            while (!stopping) {
                const bool waited = std::chrono::steady_clock::now() >= due;
                const bool free = !reply.held || routes[key].released;
                if (reply.kind == Reply::Kind::Respond && waited && free) break;
                lock.unlock();
                const bool gone = fd >= 0 && PeerClosed(fd);
                lock.lock();
                if (gone) {
                    closed.insert(order);
                    lock.unlock();
                    changed.notify_all();
                    return;
                }
                changed.wait_for(lock, kPollInterval);
            }
            if (stopping) {
                if (fd >= 0) ::shutdown(fd, SHUT_RDWR);  // no made-up reply on the way out
                return;
            }
        }

        res.status = reply.status;
        for (const auto& [name, value] : reply.headers) res.set_header(name, value);
        if (reply.contentType.empty())
            res.body = reply.body;
        else
            res.set_content(reply.body, reply.contentType);
        if (connection) connection->answered = true;
    }
};

LoopbackHttpServer::LoopbackHttpServer(Connections connections) : impl_(std::make_unique<Impl>(connections)) {}
LoopbackHttpServer::~LoopbackHttpServer() = default;

int LoopbackHttpServer::Port() const { return impl_->port; }

std::string LoopbackHttpServer::Url(std::string_view target) const {
    return "http://127.0.0.1:" + std::to_string(impl_->port) + std::string(target);
}

std::string LoopbackHttpServer::ClosedPortUrl(std::string_view target) {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) throw std::runtime_error("loopback HTTP server: no socket");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    socklen_t length = sizeof address;
    int port = -1;
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    close(fd);
    if (port <= 0) throw std::runtime_error("loopback HTTP server: no port to bind");
    return "http://127.0.0.1:" + std::to_string(port) + std::string(target);
}

void LoopbackHttpServer::On(std::string method, std::string path, Reply reply) {
    OnSequence(std::move(method), std::move(path), {std::move(reply)});
}

void LoopbackHttpServer::OnSequence(std::string method, std::string path, std::vector<Reply> replies) {
    std::lock_guard lock(impl_->mutex);
    auto& route = impl_->routes[RouteKey(method, path)];
    route.replies = std::move(replies);
    route.answer = nullptr;
    route.next = 0;
    route.released = false;
}

void LoopbackHttpServer::OnRequest(std::string method, std::string path,
                                   std::function<Reply(const RecordedRequest&)> answer) {
    std::lock_guard lock(impl_->mutex);
    auto& route = impl_->routes[RouteKey(method, path)];
    route.replies.clear();
    route.answer = std::move(answer);
    route.next = 0;
    route.released = false;
}

void LoopbackHttpServer::Release(std::string_view method, std::string_view path) {
    {
        std::lock_guard lock(impl_->mutex);
        impl_->routes[RouteKey(method, path)].released = true;
    }
    impl_->changed.notify_all();
}

std::vector<RecordedRequest> LoopbackHttpServer::Requests() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->requests;
}

std::size_t LoopbackHttpServer::RequestCount() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->requests.size();
}

std::size_t LoopbackHttpServer::RepliesSent() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->repliesSent;
}

bool LoopbackHttpServer::ConnectionClosed(std::size_t order) const {
    std::lock_guard lock(impl_->mutex);
    return impl_->closed.contains(order);
}

bool LoopbackHttpServer::WaitForRequests(std::size_t count, std::chrono::milliseconds timeout) const {
    std::unique_lock lock(impl_->mutex);
    return impl_->changed.wait_for(lock, timeout, [&] { return impl_->requests.size() >= count; });
}

bool LoopbackHttpServer::WaitForRepliesSent(std::size_t count, std::chrono::milliseconds timeout) const {
    std::unique_lock lock(impl_->mutex);
    return impl_->changed.wait_for(lock, timeout, [&] { return impl_->repliesSent >= count; });
}

bool LoopbackHttpServer::WaitForConnectionClosed(std::size_t order, std::chrono::milliseconds timeout) const {
    std::unique_lock lock(impl_->mutex);
    return impl_->changed.wait_for(lock, timeout, [&] { return impl_->closed.contains(order); });
}

}  // namespace testsupport
