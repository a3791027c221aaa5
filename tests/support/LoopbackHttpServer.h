// A real HTTP server on 127.0.0.1 for tests of anything that crosses the network: an ephemeral port
// from construction to destruction, its own threads, scripted replies per route (method and decoded
// path), and a record of every request. It answers in real time while the client moves only with
// frames, so tests tick frames in bounded loops. By default each connection serves one request; a
// server made with Connections::KeepAlive serves a client's further requests on the same connection
// (as a real server does), so tests can drop or reset a connection that served an earlier request.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace testsupport {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct RecordedRequest {
    std::size_t order = 0;  // arrival order, from 0
    std::size_t connection = 0;  // the connection it came on, numbered from 0 in order of acceptance
    std::string method;
    std::string target;  // exactly as sent: path and query, percent-encoding kept
    std::string path;    // decoded, as routed
    HttpHeaders headers;  // exactly as sent, in order, empty values included
    std::string body;     // the bytes read for methods that carry a body (not for GET or HEAD)

    bool HasHeader(std::string_view name) const;
    // The first value of the header (names compare without case); empty when absent.
    std::string Header(std::string_view name) const;
    std::size_t HeaderCount(std::string_view name) const;
};

struct Reply {
    enum class Kind {
        Respond,  // answer (after the delay, or once released when held)
        Drop,     // read the request, then close the connection without a byte of reply
        Reset,    // read the request, then reset the connection (TCP RST) without a byte of reply
        Never,    // keep the connection open without answering until the client leaves or the server stops
    };

    Kind kind = Kind::Respond;
    int status = 200;
    std::string body;
    std::string contentType = "application/json";  // empty: no Content-Type header
    HttpHeaders headers;
    std::chrono::milliseconds delay{0};
    bool held = false;

    static Reply Ok(std::string body = {}) { return Status(200, std::move(body)); }
    static Reply Status(int status, std::string body = {});
    static Reply Drop();
    static Reply Reset();
    static Reply Never();

    Reply& WithHeader(std::string name, std::string value);
    Reply& WithContentType(std::string type);
    // Real time: for tests that must act while a reply is on its way.
    Reply& DelayedBy(std::chrono::milliseconds ms);
    // Not sent until the test calls Release for the route.
    Reply& HeldUntilReleased();
};

class LoopbackHttpServer {
public:
    static constexpr std::chrono::milliseconds kDefaultWait{5000};

    enum class Connections {
        OnePerRequest,  // every connection is closed after its reply
        KeepAlive,      // a connection serves request after request until either side closes it
    };

    explicit LoopbackHttpServer(Connections connections = Connections::OnePerRequest);
    ~LoopbackHttpServer();  // releases every pending reply and stops within about a second
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    int Port() const;
    // "http://127.0.0.1:<port>" followed by the target ("/path?query").
    std::string Url(std::string_view target = "/") const;
    // A loopback address on which nothing listens (a port bound and closed again).
    static std::string ClosedPortUrl(std::string_view target = "/");

    // Every request on the route gets this reply. Routes without a script answer 404.
    void On(std::string method, std::string path, Reply reply);
    // The n-th request on the route gets the n-th reply; the last one repeats.
    void OnSequence(std::string method, std::string path, std::vector<Reply> replies);
    // Every request on the route is answered by the function, on the server's thread (it must guard
    // what it shares with the test): for a server that keeps state, such as a balance it books.
    void OnRequest(std::string method, std::string path, std::function<Reply(const RecordedRequest&)> answer);
    // Lets every held reply on the route go: those waiting now and those to come.
    void Release(std::string_view method, std::string_view path);

    std::vector<RecordedRequest> Requests() const;
    std::size_t RequestCount() const;
    // Replies written to the client in full (dropped, abandoned and never-sent ones do not count).
    std::size_t RepliesSent() const;
    // True when the client's connection went away while the request's reply was still pending.
    bool ConnectionClosed(std::size_t order) const;

    // Bounded real-time waits on the server's own threads; false when the time ran out.
    bool WaitForRequests(std::size_t count, std::chrono::milliseconds timeout = kDefaultWait) const;
    bool WaitForRepliesSent(std::size_t count, std::chrono::milliseconds timeout = kDefaultWait) const;
    bool WaitForConnectionClosed(std::size_t order, std::chrono::milliseconds timeout = kDefaultWait) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace testsupport
