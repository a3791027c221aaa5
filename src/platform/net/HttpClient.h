// The engine's HTTP client: one libcurl multi handle per engine, advanced once per frame from an early
// frame hook, so an exchange makes progress only while frames run. Main thread only.
// Send never throws for a bad request: the exchange comes back already done with InvalidRequest.
// An exchange may outlive its client (or its engine): it then reports a connection error.
// Connections are kept alive and reused, but a request is written at most once: a connection that
// dies after the request went out ends the exchange with ConnectionError, never a silent resend.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

class Engine;

// How an exchange ended, as the engine's web request reports it.
enum class HttpResult {
    InProgress,
    Success,              // a reply with a status below 400
    ConnectionError,      // no HTTP reply: refused, name not resolved, reset, empty reply, aborted, closed
                          // after the request was sent (never sent again)
    ProtocolError,        // a reply with a status of 400 or more
    DataProcessingError,  // a reply arrived but its body could not be taken (too large, bad encoding)
    InvalidRequest,       // the request could not be built (bad URL, method or header); nothing was sent
};

const char* ToString(HttpResult result);

using HttpHeaderList = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    std::string url{};  // absolute http or https address
    std::string method = "GET";
    // Set in order; a later entry replaces an earlier one of the same name (names compare without
    // case) in the earlier one's place. Content-Length and Transfer-Encoding come from the body.
    HttpHeaderList headers{};
    // A body is sent only when both are present, and never with GET or HEAD. The bytes go out
    // exactly as given, zero bytes included; an empty body is sent as "Content-Length: 0".
    std::optional<std::string> body{};
    std::optional<std::string> contentType{};  // the first Content-Type entry, before the headers
    // A larger reply body ends the exchange with DataProcessingError instead of exhausting memory.
    std::size_t maxResponseBytes = std::size_t{64} << 20;
};

class HttpExchange {
public:
    HttpExchange(const HttpExchange&) = delete;
    HttpExchange& operator=(const HttpExchange&) = delete;
    ~HttpExchange();  // aborts the transfer if it is still in flight

    bool IsDone() const;
    HttpResult Result() const;
    // 0 until a status line has arrived.
    std::int64_t StatusCode() const;
    // The whole reply body as received (bytes; text is UTF-8).
    const std::string& Body() const;
    // The final reply's headers, names and values as received, in order (interim 1xx replies dropped).
    const HttpHeaderList& ResponseHeaders() const;
    // The same as a map; a name received more than once holds the values joined with ", ".
    std::map<std::string, std::string> ResponseHeaderMap() const;
    // Empty on success; curl's message for a failed transfer; the status line for an HTTP failure
    // ("HTTP/1.1 404 Not Found"); the reason for an invalid request.
    const std::string& ErrorText() const;
    const std::string& Url() const;

    // Ends the transfer at once and closes its connection, so the server sees it go. Afterwards the
    // exchange is done with ConnectionError "Request aborted". Harmless when already done.
    void Abort();

    struct Transfer;  // the curl side, defined in HttpClient.cpp

private:
    friend class HttpClient;
    explicit HttpExchange(std::unique_ptr<Transfer> transfer);
    std::unique_ptr<Transfer> transfer_;
};

class HttpClient {
public:
    // Created by the engine as a service: Engine::Service<HttpClient>().
    explicit HttpClient(Engine& engine);
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;
    ~HttpClient();  // ends every exchange still in flight with ConnectionError

    // Queues the request; it is first sent by the next frame's poll.
    std::shared_ptr<HttpExchange> Send(HttpRequest request);
    // A plain GET without headers or body, for picture downloads: Body() holds the raw bytes. A reply
    // body beyond maxResponseBytes ends it with DataProcessingError, without reading further.
    std::shared_ptr<HttpExchange> Download(std::string url, std::size_t maxResponseBytes = std::size_t{64} << 20);

    std::size_t InFlight() const;

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
