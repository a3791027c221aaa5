// The recipe of every endpoint operation, for the endpoints' .cpp files (it brings in the JSON
// helpers). When the operation is called: the address is formed and the body serialised once; on
// each subscription the transport reads the headers anew (token or not) and sends; the retry policy
// wraps only the transport; the reply is parsed after it, so a reply that does not parse fails at
// once, neither retried nor logged, with a JsonException that names the reply and the fault.
#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "foundation/ExceptionExtensions.h"
#include "foundation/json/JsonException.h"
#include "foundation/json/JsonSettings.h"
#include "foundation/paging/PageJson.h"
#include "platform/rx/Scheduling.h"
#include "platform/rx/Unit.h"
#include "server/rest/BaseWS.h"
#include "server/rest/RetryPolicy.h"

namespace game::rest {

enum class Token { Yes, No };

inline HttpRequestRx::HeadersGetter Headers(Token token) {
    if (token == Token::Yes) return [] { return BaseWS::GetHeaderWithToken(); };
    return [] { return BaseWS::GetHeaderWithoutToken(); };
}

template <class T>
platform::Observable<T> WithRetry(const platform::Observable<T>& source, const RetryPolicy& policy) {
    if (!policy.logs && !policy.onFailure && policy.attempts <= 1) return source;
    auto onFailure = policy.onFailure;
    if (!onFailure && policy.logs) onFailure = [](std::exception_ptr e) { ExceptionExtensions::LogException(e); };
    return platform::RetryWithDelay(source, policy.attempts, policy.delaySeconds, onFailure, policy.retries);
}

namespace detail {
template <class T>
struct ListOf : std::false_type {};
template <class T>
struct ListOf<std::vector<T>> : std::true_type {
    using Item = T;
};
template <class T>
struct PageOf : std::false_type {};
template <class T>
struct PageOf<Page<T>> : std::true_type {
    using Item = T;
};
}  // namespace detail

// What a reply is, for failures: "StoreStateResponse", "list of ClubLeague", "Page of Club".
template <class Reply>
std::string ReplyName() {
    if constexpr (detail::ListOf<Reply>::value)
        return "list of " + ReplyName<typename detail::ListOf<Reply>::Item>();
    else if constexpr (detail::PageOf<Reply>::value)
        return "Page of " + ReplyName<typename detail::PageOf<Reply>::Item>();
    else if constexpr (std::is_same_v<Reply, std::string>)
        return "String";
    else if constexpr (requires { KvJsonRecordName(static_cast<const Reply*>(nullptr)); })
        return std::string(KvJsonRecordName(static_cast<const Reply*>(nullptr)));
    else
        return "reply";
}

// A reply body read as the reply record; a failure names the reply before the fault.
template <class Reply>
Reply ReadReply(std::string_view body) {
    try {
        return JsonSettings::Deserialize<Reply>(body);
    } catch (const JsonException& e) {
        throw JsonException("The reply " + ReplyName<Reply>() + " could not be read: " + e.what(),
                            JsonException::Text::Exact);
    }
}

// The reply's body as the reply record; platform::Unit for a reply of nothing (the body is ignored).
template <class Reply>
platform::Observable<Reply> Parse(const platform::Observable<HttpRequestRx::Response>& replies) {
    return replies.Select([](const HttpRequestRx::Response& r) -> Reply {
        if constexpr (std::is_same_v<Reply, platform::Unit>)
            return platform::Unit{};
        else if constexpr (std::is_same_v<Reply, std::string>)
            return r.Data;
        else
            return ReadReply<Reply>(r.Data);
    });
}

template <class Reply>
platform::Observable<Reply> Get(const std::string& url, Token token, const RetryPolicy& policy) {
    return Parse<Reply>(WithRetry(HttpRequestRx::Get(url, Headers(token)), policy));
}

// A POST of the body record as JSON; pass std::string() (the empty text) for an empty body.
template <class Reply, class Body>
platform::Observable<Reply> Post(const std::string& url, const Body& body, Token token, const RetryPolicy& policy) {
    std::string text;
    if constexpr (std::is_same_v<Body, std::string>)
        text = body;
    else
        text = JsonSettings::Serialize(body);
    return Parse<Reply>(WithRetry(HttpRequestRx::Post(url, std::move(text), Headers(token)), policy));
}

template <class Reply>
platform::Observable<Reply> PostBytes(const std::string& url, std::string bytes, Token token, const RetryPolicy& policy) {
    return Parse<Reply>(WithRetry(HttpRequestRx::PostBytes(url, std::move(bytes), Headers(token)), policy));
}

}  // namespace game::rest
