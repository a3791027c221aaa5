#include "platform/net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string_view>
#include <unordered_set>

#include "platform/engine/Engine.h"

namespace platform {

namespace {

// Long enough for a slow mobile network, short enough that a dead address fails before the player
// gives up. There is deliberately no limit on the whole exchange.
constexpr long kConnectTimeoutMs = 15000;

constexpr const char* kAbortedText = "Request aborted";
constexpr const char* kNotResentText =
    "Connection closed after the request was sent and before a reply; the request is not sent again";
constexpr const char* kShutDownText = "HTTP client shut down";

void EnsureCurlGlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

bool IsTokenChar(unsigned char c) {
    if (std::isalnum(c) && c < 0x80) return true;
    return std::strchr("!#$%&'*+-.^_`|~", c) != nullptr && c != '\0';
}

bool IsToken(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return IsTokenChar(static_cast<unsigned char>(c)); });
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

std::string_view Trim(std::string_view s) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

// Error texts quote what the caller gave; control characters are shown escaped so that a message
// about a smuggled line break cannot itself break a log line.
std::string Printable(std::string_view s) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (char ch : s) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == '\r') out += "\\r";
        else if (c == '\n') out += "\\n";
        else if (c < 0x20 || c == 0x7F) {
            out += "\\x";
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        } else out += ch;
    }
    return out;
}

// Why a header value cannot be sent, or empty when it can. A line break would end the header and
// let the rest of the value pass as headers of its own; curl would send it as given.
std::string ValueProblem(std::string_view value) {
    for (char ch : value) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == '\r' || c == '\n') return "contains a line break";
        if ((c < 0x20 && c != '\t') || c == 0x7F) return "contains a control character";
    }
    return {};
}

std::string UrlProblem(const std::string& url) {
    CURLU* parsed = curl_url();
    if (!parsed) return "out of memory";
    std::string problem;
    if (auto rc = curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0); rc != CURLUE_OK) {
        problem = curl_url_strerror(rc);
    } else {
        char* scheme = nullptr;
        if (curl_url_get(parsed, CURLUPART_SCHEME, &scheme, 0) != CURLUE_OK || !scheme ||
            (std::strcmp(scheme, "http") != 0 && std::strcmp(scheme, "https") != 0))
            problem = "only http and https addresses are supported";
        curl_free(scheme);
    }
    curl_url_cleanup(parsed);
    return problem;
}

const char* ReasonPhrase(std::int64_t status) {
    switch (status) {
        case 400: return "Bad Request";
        case 401: return "Unauthorized";
        case 403: return "Forbidden";
        case 404: return "Not Found";
        case 405: return "Method Not Allowed";
        case 408: return "Request Timeout";
        case 409: return "Conflict";
        case 410: return "Gone";
        case 413: return "Payload Too Large";
        case 422: return "Unprocessable Entity";
        case 429: return "Too Many Requests";
        case 500: return "Internal Server Error";
        case 501: return "Not Implemented";
        case 502: return "Bad Gateway";
        case 503: return "Service Unavailable";
        case 504: return "Gateway Timeout";
        default: return nullptr;
    }
}

// Loopback never goes through a proxy, whatever the environment says, so tests against local
// servers behave the same on every machine.
std::string NoProxyList() {
    std::string list;
    for (const char* name : {"no_proxy", "NO_PROXY"})
        if (const char* v = std::getenv(name); v && *v) {
            list = v;
            break;
        }
    if (!list.empty()) list += ',';
    return list + "localhost,127.0.0.1,::1";
}

}  // namespace

const char* ToString(HttpResult result) {
    switch (result) {
        case HttpResult::InProgress: return "InProgress";
        case HttpResult::Success: return "Success";
        case HttpResult::ConnectionError: return "ConnectionError";
        case HttpResult::ProtocolError: return "ProtocolError";
        case HttpResult::DataProcessingError: return "DataProcessingError";
        case HttpResult::InvalidRequest: return "InvalidRequest";
    }
    return "Unknown";
}

// ---- Implementation details only below ----

struct HttpExchange::Transfer {
    HttpClient::Impl* client = nullptr;  // set while the easy handle sits in the client's multi handle
    CURL* easy = nullptr;
    curl_slist* requestHeaders = nullptr;
    std::string url;
    std::size_t maxBody = 0;
    bool bodyTooLarge = false;
    // How many times curl was about to write the request onto a connection; see OnBeforeRequest.
    int requestsWritten = 0;

    std::string body;
    HttpHeaderList headers;
    std::string statusLine;
    std::int64_t status = 0;
    HttpResult result = HttpResult::InProgress;
    std::string errorText;
    char errorBuffer[CURL_ERROR_SIZE] = {};

    ~Transfer() { ReleaseCurl(); }
    void ReleaseCurl();
    void End(HttpResult r, std::string text) {
        ReleaseCurl();
        result = r;
        errorText = std::move(text);
    }

    std::string StatusText() const {
        std::string text = statusLine.empty() ? "HTTP " + std::to_string(status) : statusLine;
        // HTTP/2 has no reason phrase; give the familiar one so messages read the same either way.
        if (std::count(text.begin(), text.end(), ' ') < 2)
            if (const char* reason = ReasonPhrase(status)) text += std::string(" ") + reason;
        return text;
    }

    static size_t OnBody(char* data, size_t size, size_t count, void* user) noexcept {
        auto& t = *static_cast<Transfer*>(user);
        const size_t bytes = size * count;
        if (t.body.size() + bytes > t.maxBody) {
            t.bodyTooLarge = true;
            return 0;
        }
        try {
            t.body.append(data, bytes);
        } catch (...) {
            return 0;
        }
        return bytes;
    }

    // A request goes out at most once, whatever happens to its connection. When a kept-alive
    // connection dies after the request was written and before any byte of a reply, libcurl (7.88
    // as everywhere) sends the same request again on a fresh connection, up to five times, without
    // telling the caller ("Connection died, retrying a fresh connect"): a spin report or a sign-in
    // the server had already booked would be booked twice, and a retry policy's attempts would no
    // longer be the only repeats. libcurl has no switch for that retry. CURLOPT_FORBID_REUSE or
    // CURLOPT_FRESH_CONNECT would avoid it only by opening a connection per request, and only for
    // the requests they are set on; a liveness check before writing cannot see a connection that
    // dies after the write. The pre-request callback (CURLOPT_PREREQFUNCTION, libcurl 7.80) runs
    // right before each time the request is written, on a fresh or a reused connection; redirects
    // are not followed here, so a second call can only be that silent resend, and refusing it
    // fails the transfer (CURLE_ABORTED_BY_CALLBACK) before a byte goes out. Connections are still
    // pooled and reused for every request.
    static int OnBeforeRequest(void* user, char*, char*, int, int) noexcept {
        auto& t = *static_cast<Transfer*>(user);
        return ++t.requestsWritten == 1 ? CURL_PREREQFUNC_OK : CURL_PREREQFUNC_ABORT;
    }

    static size_t OnHeader(char* data, size_t size, size_t count, void* user) noexcept {
        auto& t = *static_cast<Transfer*>(user);
        const size_t bytes = size * count;
        try {
            std::string_view line(data, bytes);
            while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
            if (line.starts_with("HTTP/")) {
                // A new status line starts a new reply (after 100 Continue, or after a proxy's CONNECT).
                t.statusLine = std::string(Trim(line));
                t.headers.clear();
            } else if (!line.empty() && (line.front() == ' ' || line.front() == '\t')) {
                if (!t.headers.empty()) {
                    t.headers.back().second += ' ';
                    t.headers.back().second += Trim(line);
                }
            } else if (auto colon = line.find(':'); colon != std::string_view::npos) {
                t.headers.emplace_back(std::string(Trim(line.substr(0, colon))), std::string(Trim(line.substr(colon + 1))));
            }
        } catch (...) {
            return 0;
        }
        return bytes;
    }
};

struct HttpClient::Impl {
    explicit Impl(Engine& e) : engine(e), noProxy(NoProxyList()) {
        EnsureCurlGlobalInit();
        multi = curl_multi_init();
        hook = engine.AddFrameHook(FramePhase::Early, [this] { Poll(); });
    }

    ~Impl() {
        engine.RemoveFrameHook(hook);
        for (auto* t : std::vector<HttpExchange::Transfer*>(active.begin(), active.end()))
            t->End(HttpResult::ConnectionError, kShutDownText);
        if (multi) curl_multi_cleanup(multi);
    }

    void Detach(HttpExchange::Transfer& t) {
        curl_multi_remove_handle(multi, t.easy);
        active.erase(&t);
        t.client = nullptr;
    }

    void Poll() {
        if (active.empty() || !multi) return;
        int running = 0;
        curl_multi_perform(multi, &running);
        // The messages die with their handles, so take them all before ending any transfer.
        std::vector<std::pair<CURL*, CURLcode>> finished;
        int left = 0;
        while (CURLMsg* m = curl_multi_info_read(multi, &left))
            if (m->msg == CURLMSG_DONE) finished.emplace_back(m->easy_handle, m->data.result);
        for (auto [easy, code] : finished) {
            char* priv = nullptr;
            curl_easy_getinfo(easy, CURLINFO_PRIVATE, &priv);
            auto* t = reinterpret_cast<HttpExchange::Transfer*>(priv);
            if (t && active.contains(t)) Complete(*t, code);
        }
    }

    static void Complete(HttpExchange::Transfer& t, CURLcode code) {
        long status = 0;
        curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
        t.status = status;
        if (code == CURLE_OK) {
            if (status >= 400)
                t.End(HttpResult::ProtocolError, t.StatusText());
            else
                t.End(HttpResult::Success, {});
            return;
        }
        if (code == CURLE_WRITE_ERROR && t.bodyTooLarge) {
            t.End(HttpResult::DataProcessingError, "Response body exceeds " + std::to_string(t.maxBody) + " bytes");
            return;
        }
        if (code == CURLE_ABORTED_BY_CALLBACK && t.requestsWritten > 1) {
            t.End(HttpResult::ConnectionError, kNotResentText);
            return;
        }
        std::string text = t.errorBuffer[0] ? std::string(Trim(t.errorBuffer)) : curl_easy_strerror(code);
        const bool dataFault = code == CURLE_WRITE_ERROR || code == CURLE_BAD_CONTENT_ENCODING || code == CURLE_FILESIZE_EXCEEDED;
        t.End(dataFault ? HttpResult::DataProcessingError : HttpResult::ConnectionError, std::move(text));
    }

    Engine& engine;
    CURLM* multi = nullptr;
    std::uint64_t hook = 0;
    std::string noProxy;
    std::unordered_set<HttpExchange::Transfer*> active;
};

void HttpExchange::Transfer::ReleaseCurl() {
    if (client) client->Detach(*this);
    if (easy) curl_easy_cleanup(easy);
    easy = nullptr;
    if (requestHeaders) curl_slist_free_all(requestHeaders);
    requestHeaders = nullptr;
}

HttpExchange::HttpExchange(std::unique_ptr<Transfer> transfer) : transfer_(std::move(transfer)) {}
HttpExchange::~HttpExchange() = default;

bool HttpExchange::IsDone() const { return transfer_->result != HttpResult::InProgress; }
HttpResult HttpExchange::Result() const { return transfer_->result; }
std::int64_t HttpExchange::StatusCode() const { return transfer_->status; }
const std::string& HttpExchange::Body() const { return transfer_->body; }
const HttpHeaderList& HttpExchange::ResponseHeaders() const { return transfer_->headers; }
const std::string& HttpExchange::ErrorText() const { return transfer_->errorText; }
const std::string& HttpExchange::Url() const { return transfer_->url; }

std::map<std::string, std::string> HttpExchange::ResponseHeaderMap() const {
    std::map<std::string, std::string> map;
    // Named members, not a structured binding: older clang cannot capture one in the lambda.
    for (const auto& header : transfer_->headers) {
        const std::string& name = header.first;
        auto it = std::find_if(map.begin(), map.end(), [&](const auto& e) { return EqualsNoCase(e.first, name); });
        if (it == map.end())
            map.emplace(name, header.second);
        else
            it->second += ", " + header.second;
    }
    return map;
}

void HttpExchange::Abort() {
    if (IsDone()) return;
    transfer_->End(HttpResult::ConnectionError, kAbortedText);
}

HttpClient::HttpClient(Engine& engine) : impl_(std::make_unique<Impl>(engine)) {}
HttpClient::~HttpClient() = default;

std::size_t HttpClient::InFlight() const { return impl_->active.size(); }

std::shared_ptr<HttpExchange> HttpClient::Download(std::string url, std::size_t maxResponseBytes) {
    HttpRequest request;
    request.url = std::move(url);
    request.maxResponseBytes = maxResponseBytes;
    return Send(std::move(request));
}

std::shared_ptr<HttpExchange> HttpClient::Send(HttpRequest request) {
    auto t = std::make_unique<HttpExchange::Transfer>();
    t->url = request.url;
    t->maxBody = request.maxResponseBytes;
    auto finish = [&t](HttpResult result, std::string text) {
        t->result = result;
        t->errorText = std::move(text);
        return std::shared_ptr<HttpExchange>(new HttpExchange(std::move(t)));
    };
    auto invalid = [&finish](std::string text) { return finish(HttpResult::InvalidRequest, std::move(text)); };

    if (auto problem = UrlProblem(request.url); !problem.empty())
        return invalid("Invalid URL \"" + Printable(request.url) + "\": " + problem);
    if (!IsToken(request.method)) return invalid("Invalid HTTP method \"" + Printable(request.method) + "\"");

    const bool bodiless = request.method == "GET" || request.method == "HEAD";
    const bool withBody = request.body && request.contentType && !bodiless;

    HttpHeaderList headers;
    auto set = [&headers](const std::string& name, const std::string& value) {
        auto it = std::find_if(headers.begin(), headers.end(), [&](const auto& h) { return EqualsNoCase(h.first, name); });
        if (it == headers.end())
            headers.emplace_back(name, value);
        else
            it->second = value;
    };
    if (withBody) {
        if (auto problem = ValueProblem(*request.contentType); !problem.empty())
            return invalid("Invalid content type \"" + Printable(*request.contentType) + "\": " + problem);
        set("Content-Type", *request.contentType);
    }
    for (const auto& [name, value] : request.headers) {
        if (!IsToken(name)) return invalid("Invalid request header name \"" + Printable(name) + "\"");
        if (auto problem = ValueProblem(value); !problem.empty())
            return invalid("Invalid value for request header \"" + name + "\": " + problem);
        if (EqualsNoCase(name, "Content-Length") || EqualsNoCase(name, "Transfer-Encoding"))
            return invalid("Request header \"" + name + "\" cannot be set: it is derived from the body");
        set(name, value);
    }

    const auto has = [&headers](std::string_view name) {
        return std::any_of(headers.begin(), headers.end(), [&](const auto& h) { return EqualsNoCase(h.first, name); });
    };
    std::vector<std::string> lines;
    for (const auto& [name, value] : headers)
        // "Name:" would tell curl to drop the header; "Name;" sends it with an empty value.
        lines.push_back(Trim(value).empty() ? name + ";" : name + ": " + value);
    // curl adds these on its own; the server sees only what the caller asked for.
    if (!has("Content-Type")) lines.push_back("Content-Type:");
    if (!has("Accept")) lines.push_back("Accept:");
    if (!has("Expect")) lines.push_back("Expect:");

    t->easy = curl_easy_init();
    if (!t->easy) return finish(HttpResult::ConnectionError, "Could not create a transfer");
    for (const auto& line : lines) {
        auto* next = curl_slist_append(t->requestHeaders, line.c_str());
        if (!next) return finish(HttpResult::ConnectionError, "Out of memory");
        t->requestHeaders = next;
    }

    CURL* e = t->easy;
    curl_easy_setopt(e, CURLOPT_PRIVATE, static_cast<void*>(t.get()));
    curl_easy_setopt(e, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, kConnectTimeoutMs);
    curl_easy_setopt(e, CURLOPT_NOPROXY, impl_->noProxy.c_str());
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorBuffer);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &HttpExchange::Transfer::OnBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, static_cast<void*>(t.get()));
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &HttpExchange::Transfer::OnHeader);
    curl_easy_setopt(e, CURLOPT_HEADERDATA, static_cast<void*>(t.get()));
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->requestHeaders);
    curl_easy_setopt(e, CURLOPT_PREREQFUNCTION, &HttpExchange::Transfer::OnBeforeRequest);
    curl_easy_setopt(e, CURLOPT_PREREQDATA, static_cast<void*>(t.get()));

    if (request.method == "GET") {
        curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
    } else if (request.method == "HEAD") {
        curl_easy_setopt(e, CURLOPT_NOBODY, 1L);
    } else if (request.method != "POST") {
        curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    }
    // A POST always states its length, even with nothing to send; without post fields curl would
    // read the body from standard input.
    if (withBody || request.method == "POST") {
        static const std::string kNoBody;
        const std::string& bytes = withBody ? *request.body : kNoBody;
        // The size goes first, so that the copy takes exactly these bytes (zero bytes included).
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(bytes.size()));
        curl_easy_setopt(e, CURLOPT_COPYPOSTFIELDS, bytes.data());
    }

    if (auto rc = curl_multi_add_handle(impl_->multi, e); rc != CURLM_OK)
        return finish(HttpResult::ConnectionError, curl_multi_strerror(rc));
    t->client = impl_.get();
    impl_->active.insert(t.get());
    return std::shared_ptr<HttpExchange>(new HttpExchange(std::move(t)));
}

}  // namespace platform
