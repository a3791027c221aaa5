// The reactive library's plain text download: a GET with headers fixed when it is made, whose reply
// body is yielded as text on a success status. When no reply comes, or the status is 400 or more, it
// fails with a DownloadError (the client's error text, the reply text, the status), never with the
// game transport's own failures. Cold: each subscription sends anew with the same headers; disposing
// aborts the request. Polled once per frame on the current engine; main thread only.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

#include "platform/net/HttpClient.h"
#include "platform/rx/Observable.h"

namespace platform {

class DownloadError : public std::runtime_error {
public:
    DownloadError(std::string errorText, std::string text, std::int64_t status);

    const std::string& ErrorText() const { return errorText_; }
    // The reply body; empty when no reply came.
    const std::string& Text() const { return text_; }
    // 0 when no reply came.
    std::int64_t StatusCode() const { return status_; }

private:
    std::string errorText_;
    std::string text_;
    std::int64_t status_;
};

Observable<std::string> DownloadText(std::string url, HttpHeaderList headers);
// The same for any request (a POST with a body, say).
Observable<std::string> SendText(HttpRequest request);

}  // namespace platform
