/*
 * Turns an HTTP exchange into an observable. Each subscription starts a coroutine that sends its
 * own copy of the request, waits frame by frame, then delivers one value and completion, or one
 * error. A shared Cancellation links the coroutine to the Disposable, which sets the flag and
 * aborts the exchange if there is one.
 */
#include "platform/net/TextDownload.h"

#include <memory>
#include <utility>

#include "platform/engine/Engine.h"
#include "platform/engine/Routine.h"

namespace platform {

namespace {

struct Cancellation {
    bool cancelled = false;
    std::shared_ptr<HttpExchange> exchange;
};

Routine Download(HttpRequest request, Observer<std::string> observer, std::shared_ptr<Cancellation> cancel) {
    auto exchange = Engine::Current().Service<HttpClient>().Send(std::move(request));
    cancel->exchange = exchange;
    // Runs on each way out of the coroutine, so a Disposable kept afterwards does not hold the
    // reply in memory.
    struct Release {
        Cancellation& c;
        ~Release() { c.exchange.reset(); }
    } release{*cancel};

    while (!exchange->IsDone() && !cancel->cancelled) co_await NextFrame();
    // Tested before the result, so a disposed subscriber gets neither value nor error, even for a
    // finished reply.
    if (cancel->cancelled) {
        exchange->Abort();
        co_return;
    }
    if (exchange->Result() == HttpResult::Success) {
        observer.OnNext(exchange->Body());
        observer.OnCompleted();
    } else {
        observer.OnError(std::make_exception_ptr(
            DownloadError(exchange->ErrorText(), exchange->Body(), exchange->StatusCode())));
    }
}

}  // namespace

// The base is built before the members, so the message reads both strings before they are moved
// from.
DownloadError::DownloadError(std::string errorText, std::string text, std::int64_t status)
    : std::runtime_error("Download failed: " + errorText + (text.empty() ? "" : ". " + text)),
      errorText_(std::move(errorText)),
      text_(std::move(text)),
      status_(status) {}

Observable<std::string> DownloadText(std::string url, HttpHeaderList headers) {
    HttpRequest request;
    request.url = std::move(url);
    request.headers = std::move(headers);
    return SendText(std::move(request));
}

Observable<std::string> SendText(HttpRequest request) {
    return Observable<std::string>::Create([request = std::move(request)](const Observer<std::string>& o) {
        auto cancel = std::make_shared<Cancellation>();
        Engine::Current().routines().Start(Download(request, o, cancel));
        return Disposable([cancel] {
            cancel->cancelled = true;
            if (auto exchange = cancel->exchange) exchange->Abort();
        });
    });
}

}  // namespace platform
