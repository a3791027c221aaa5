// The one place where the game speaks HTTP. Every operation returns a cold observable: each
// subscription reads its headers, builds and sends a request of its own (so a retry is a fresh one).
// The exchange runs in a routine on the current engine, polled once per frame; the observer is called
// on the main thread with one Response and completion, or one NetworkErrorException (no HTTP reply)
// or HttpErrorException (a failed reply). Disposing aborts the request; the observer hears nothing.
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <initializer_list>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/HttpExceptions.h"
#include "platform/net/Texture.h"
#include "platform/rx/Observable.h"

namespace game {

// Request headers in the order they are set. Setting a name again (names compare without case)
// replaces the value in its first place, as setting a header on a request does.
class HeaderMap {
public:
    using Entry = std::pair<std::string, std::string>;
    using const_iterator = std::vector<Entry>::const_iterator;

    HeaderMap() = default;
    HeaderMap(std::initializer_list<Entry> entries);

    HeaderMap& Set(std::string name, std::string value);
    // Null when absent.
    const std::string* Find(std::string_view name) const;
    bool Contains(std::string_view name) const { return Find(name) != nullptr; }

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }
    const std::vector<Entry>& entries() const { return entries_; }

    friend bool operator==(const HeaderMap&, const HeaderMap&) = default;

private:
    std::vector<Entry> entries_;
};

class HttpRequestRx {
public:
    HttpRequestRx() = delete;

    // Called at every subscription, so each request (each retry) carries the headers of its moment,
    // the current access token among them.
    using HeadersGetter = std::function<HeaderMap()>;

    template <class TData>
    struct ResponseOf {
        TData Data{};
        std::int64_t StatusCode = 0;
        std::map<std::string, std::string> Headers;

        // For logs: "WebRequest status: ...", "Data: ...", "Response headers:", then "\tName: value"
        // per header, each line ending in a line feed.
        std::string ToString() const;
    };
    using Response = ResponseOf<std::string>;
    using TextureResponse = ResponseOf<platform::Texture>;

    // No HTTP reply: refused, unreachable, reset, empty reply, or a request that could not be built.
    // The message is the HTTP client's error text.
    using NetworkErrorException = ::game::NetworkErrorException;
    // A reply arrived but the exchange failed (status 400 or more, or a body that could not be taken).
    // Message: "Status: " + the client's error text + ". " + the body.
    using HttpErrorException = ::game::HttpErrorException;

    static platform::Observable<Response> Get(std::string url, HeadersGetter headers);
    static platform::Observable<Response> Get(std::string url, HeaderMap headers);
    // Text is UTF-8 throughout, so "encoding" the JSON text sends its bytes unchanged.
    static platform::Observable<Response> Post(std::string url, std::string jsonText, HeadersGetter headers);
    // The bytes go out unchanged (any byte values), as "application/json".
    static platform::Observable<Response> PostBytes(std::string url, std::string bytes, HeadersGetter headers);
    static platform::Observable<Response> Post(std::string url, std::string jsonText, HeaderMap headers);
    static platform::Observable<Response> Put(std::string url, std::string jsonText, HeaderMap headers);
    static platform::Observable<Response> Delete(std::string url, std::string jsonText, HeaderMap headers);
    // Any method; an empty text is sent as a single byte of value 0, never as an empty body.
    static platform::Observable<Response> Request(std::string url, std::string method, std::string text,
                                                  HeaderMap headers);
    // A picture download: a GET without headers; Data holds the picture as received.
    static platform::Observable<TextureResponse> GetTexture(std::string url);
};

}  // namespace game
