/*
 * Turns the platform's HTTP client into observables. Each public operation captures its arguments
 * in a function that builds an Outgoing, and Exchange calls that function once per subscription.
 * SendRequest then runs as a routine: it sends the request, waits frame by frame and reports to
 * the observer. A Cancellation shared by the routine and the subscription's Disposable lets either
 * side end the exchange without touching other subscriptions.
 */
#include "server/rest/HttpRequestRx.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <memory>
#include <optional>

#include "platform/engine/Engine.h"
#include "platform/engine/Routine.h"
#include "platform/net/HttpClient.h"

namespace game {

namespace {

constexpr const char* kJsonContentType = "application/json";

// The sizes are compared first because std::equal is given no end for b and would read past a
// shorter one. The casts are needed since std::tolower is undefined for negative char values,
// which bytes above 127 can be.
bool EqualsNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// What one subscription sends.
struct Outgoing {
    std::string url;
    std::string method;
    // Nullopt means the request has no body at all, as for GET, which differs from a body that is
    // present but empty.
    std::optional<std::string> body;
    std::optional<std::string> contentType;
    HeaderMap headers;
};

// Set by the subscription's disposal. The exchange is reachable from here so that a disposal aborts
// the request at once, closing its connection even if no further frame runs.
struct Cancellation {
    bool cancelled = false;
    std::shared_ptr<platform::HttpExchange> exchange;
};

// Text is logged whole, a picture just by its size, since its bytes are not readable. A further
// data type needs an overload here for ToString to compile.
std::string DataText(const std::string& text) { return text; }
std::string DataText(const platform::Texture& picture) {
    return "picture of " + std::to_string(picture.bytes.size()) + " bytes";
}

// The general form has no definition: each data type must have its own specialisation below.
template <class TData>
TData TakeData(const platform::HttpExchange& exchange);
template <>
std::string TakeData<std::string>(const platform::HttpExchange& exchange) {
    return exchange.Body();
}
template <>
platform::Texture TakeData<platform::Texture>(const platform::HttpExchange& exchange) {
    return platform::Texture{exchange.Body()};
}

// The exchange gives a 64-bit status and HttpErrorException takes a 32-bit one. Clamping keeps an
// odd value from wrapping: -1 becomes 0 and 5000000000 becomes 2147483647.
std::int32_t ToStatus32(std::int64_t status) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(status, 0, std::numeric_limits<std::int32_t>::max()));
}

// Carries one request from sending to its single outcome. The parameters are taken by value
// because they must live in the coroutine's frame across the waits, after the subscribing call has
// returned.
template <class TData>
platform::Routine SendRequest(Outgoing request, platform::Observer<HttpRequestRx::ResponseOf<TData>> observer,
                              std::shared_ptr<Cancellation> cancel) {
    platform::HttpRequest http;
    // Copied, while method, body and content type are moved: the address is needed again below for
    // HttpErrorException.
    http.url = request.url;
    http.method = std::move(request.method);
    http.body = std::move(request.body);
    http.contentType = std::move(request.contentType);
    http.headers = request.headers.entries();
    auto exchange = platform::Engine::Current().Service<platform::HttpClient>().Send(std::move(http));
    // Published before the first wait, so that a disposal between frames finds an exchange to
    // abort.
    cancel->exchange = exchange;
    // However the routine ends (finished, stopped with its engine, or by a throwing observer), the
    // request is released with the frame: nothing else keeps it.
    struct Release {
        Cancellation& c;
        // The reference stays valid here because the frame destroys its locals before the cancel
        // parameter that owns the object.
        ~Release() { c.exchange.reset(); }
    } release{*cancel};

    while (!exchange->IsDone() && !cancel->cancelled) co_await platform::NextFrame();
    // Tested before the result is read: if the reply arrives and the subscription is disposed
    // before the routine resumes, the observer still hears nothing.
    if (cancel->cancelled) {
        // The disposal aborts just the exchange it finds; this call would also cover a
        // cancellation made before the exchange was published.
        exchange->Abort();
        co_return;
    }

    switch (exchange->Result()) {
        // A request that could not be built was never sent, so like a request that got no reply it
        // fails as a network error, on the error channel rather than thrown at the caller.
        case platform::HttpResult::InvalidRequest:
        case platform::HttpResult::ConnectionError:
        case platform::HttpResult::InProgress:
            observer.OnError(std::make_exception_ptr(HttpRequestRx::NetworkErrorException(exchange->ErrorText())));
            break;
        case platform::HttpResult::Success:
            // The body is taken while the exchange is still held; one value and then completion is
            // the whole success sequence.
            observer.OnNext(HttpRequestRx::ResponseOf<TData>{TakeData<TData>(*exchange), exchange->StatusCode(),
                                                             exchange->ResponseHeaderMap()});
            observer.OnCompleted();
            break;
        case platform::HttpResult::ProtocolError:
        case platform::HttpResult::DataProcessingError:
            observer.OnError(std::make_exception_ptr(HttpRequestRx::HttpErrorException(
                exchange->Body(), exchange->ErrorText(), request.url, ToStatus32(exchange->StatusCode()))));
            break;
    }
}

// Takes a function instead of a finished Outgoing, so that subscribing again, as a retry does,
// builds the request anew with its headers read at that moment.
template <class TData>
platform::Observable<HttpRequestRx::ResponseOf<TData>> Exchange(std::function<Outgoing()> build) {
    using Response = HttpRequestRx::ResponseOf<TData>;
    return platform::Observable<Response>::Create([build = std::move(build)](const platform::Observer<Response>& o) {
        // One per subscription: disposing one subscriber leaves the requests of others running.
        auto cancel = std::make_shared<Cancellation>();
        // Hosted by the engine rather than a component: the exchange ends with its subscription.
        platform::Engine::Current().routines().Start(SendRequest<TData>(build(), o, cancel));
        return platform::Disposable([cancel] {
            // The flag is set before the abort, so the routine cannot take the aborted exchange
            // for a failed one and report it.
            cancel->cancelled = true;
            // The local copy keeps the exchange alive during Abort even if the routine clears the
            // shared pointer. After a finished exchange the pointer is null and a late disposal
            // does nothing more.
            if (auto exchange = cancel->exchange) exchange->Abort();
        });
    });
}

// An empty getter means no headers; calling it would throw std::bad_function_call.
HeaderMap Headers(const HttpRequestRx::HeadersGetter& getter) { return getter ? getter() : HeaderMap{}; }

platform::Observable<HttpRequestRx::Response> WithBody(std::string url, std::string method, std::string body,
                                                      HeaderMap headers) {
    return Exchange<std::string>([url = std::move(url), method = std::move(method), body = std::move(body),
                                  headers = std::move(headers)] {
        // The captures are copied, not moved, into each Outgoing: a second subscription needs the
        // same address and body again.
        return Outgoing{url, method, body, kJsonContentType, headers};
    });
}

platform::Observable<HttpRequestRx::Response> WithBody(std::string url, std::string body,
                                                      HttpRequestRx::HeadersGetter getter) {
    return Exchange<std::string>([url = std::move(url), body = std::move(body), getter = std::move(getter)] {
        // The getter runs here, at subscription, whereas the overload above repeats one fixed set
        // of headers.
        return Outgoing{url, "POST", body, kJsonContentType, Headers(getter)};
    });
}

}  // namespace

// Goes through Set so that a list obeys the same rule on repeated names: {"A","1"}, {"a","2"}
// leaves one entry, "A" with "2".
HeaderMap::HeaderMap(std::initializer_list<Entry> entries) {
    for (const auto& [name, value] : entries) Set(name, value);
}

// A replaced entry keeps the spelling of the name it was first set with.
HeaderMap& HeaderMap::Set(std::string name, std::string value) {
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return EqualsNoCase(e.first, name); });
    if (it == entries_.end())
        entries_.emplace_back(std::move(name), std::move(value));
    else
        it->second = std::move(value);
    return *this;
}

// The pointer leads into the vector, so a later Set that adds a name may leave it dangling; use it
// before changing the map.
const std::string* HeaderMap::Find(std::string_view name) const {
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return EqualsNoCase(e.first, name); });
    return it == entries_.end() ? nullptr : &it->second;
}

template <class TData>
std::string HttpRequestRx::ResponseOf<TData>::ToString() const {
    std::string text = "WebRequest status: " + std::to_string(StatusCode) + "\n";
    text += "Data: " + DataText(Data) + "\n";
    text += "Response headers:\n";
    for (const auto& [name, value] : Headers) text += "\t" + name + ": " + value + "\n";
    return text;
}

// ToString is defined in this source file, so each data type used elsewhere must be instantiated
// here or its callers will not link.
template struct HttpRequestRx::ResponseOf<std::string>;
template struct HttpRequestRx::ResponseOf<platform::Texture>;

platform::Observable<HttpRequestRx::Response> HttpRequestRx::Get(std::string url, HeadersGetter headers) {
    return Exchange<std::string>([url = std::move(url), headers = std::move(headers)] {
        return Outgoing{url, "GET", std::nullopt, std::nullopt, Headers(headers)};
    });
}


platform::Observable<HttpRequestRx::Response> HttpRequestRx::Get(std::string url, HeaderMap headers) {
    return Exchange<std::string>([url = std::move(url), headers = std::move(headers)] {
        return Outgoing{url, "GET", std::nullopt, std::nullopt, headers};
    });
}

platform::Observable<HttpRequestRx::Response> HttpRequestRx::Post(std::string url, std::string jsonText,
                                                                  HeadersGetter headers) {
    // The getter as third argument selects the WithBody that reads headers late and always sends a
    // POST.
    return WithBody(std::move(url), std::move(jsonText), std::move(headers));
}

platform::Observable<HttpRequestRx::Response> HttpRequestRx::PostBytes(std::string url, std::string bytes,
                                                                       HeadersGetter headers) {
    return WithBody(std::move(url), std::move(bytes), std::move(headers));
}

platform::Observable<HttpRequestRx::Response> HttpRequestRx::Post(std::string url, std::string jsonText,
                                                                  HeaderMap headers) {
    return WithBody(std::move(url), "POST", std::move(jsonText), std::move(headers));
}

platform::Observable<HttpRequestRx::Response> HttpRequestRx::Put(std::string url, std::string jsonText,
                                                                 HeaderMap headers) {
    return WithBody(std::move(url), "PUT", std::move(jsonText), std::move(headers));
}

platform::Observable<HttpRequestRx::Response> HttpRequestRx::Delete(std::string url, std::string jsonText,
                                                                    HeaderMap headers) {
    return WithBody(std::move(url), "DELETE", std::move(jsonText), std::move(headers));
}

platform::Observable<HttpRequestRx::Response> HttpRequestRx::Request(std::string url, std::string method,
                                                                     std::string text, HeaderMap headers) {
    // Kept as the server has always received it: an empty text arrives as one zero byte, not as an
    // empty body.
    if (text.empty()) text.assign(1, '\0');
    return WithBody(std::move(url), std::move(method), std::move(text), std::move(headers));
}

platform::Observable<HttpRequestRx::TextureResponse> HttpRequestRx::GetTexture(std::string url) {
    // The empty header map means the access token does not go out with a picture's address.
    return Exchange<platform::Texture>([url = std::move(url)] { return Outgoing{url, "GET", std::nullopt, std::nullopt, {}}; });
}

}  // namespace game
