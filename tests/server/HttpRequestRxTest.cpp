#include "server/rest/HttpRequestRx.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/net/HttpClient.h"
#include "platform/rx/Scheduling.h"
#include "support/FrameDriver.h"
#include "support/LoopbackHttpServer.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::StartsWith;
using testsupport::Reply;
using Response = HttpRequestRx::Response;
using NetworkError = HttpRequestRx::NetworkErrorException;
using HttpError = HttpRequestRx::HttpErrorException;

template <class T>
struct Outcome {
    std::vector<T> values;
    std::exception_ptr error;
    bool completed = false;

    bool Ended() const { return error || completed; }
    std::size_t Events() const { return values.size() + (error ? 1 : 0) + (completed ? 1 : 0); }
};

template <class E>
std::optional<E> As(std::exception_ptr error) {
    try {
        if (error) std::rethrow_exception(error);
    } catch (const E& e) {
        return e;
    } catch (...) {
    }
    return std::nullopt;
}

// The header set the game's endpoints send, in their order.
HeaderMap GameHeaders() {
    return {{"Accept", "application/json"},
            {"Content-Type", "application/json"},
            {"Accept-Language", ""},
            {"Client-Version", "142"},
            {"Authorization", "Bearer abc"}};
}

class HttpRequestRxTest : public ::testing::Test {
protected:
    // Declared first so it stops last, after the engine has closed the client's connections.
    testsupport::LoopbackHttpServer server;
    std::optional<testsupport::FrameDriver> frames{std::in_place};

    platform::Engine& engine() { return frames->engine(); }

    template <class T>
    platform::Disposable Watch(const platform::Observable<T>& source, Outcome<T>& out) {
        return source.Subscribe([&out](const T& v) { out.values.push_back(v); },
                                [&out](std::exception_ptr e) { out.error = e; }, [&out] { out.completed = true; });
    }

    // The server answers in real time on its own threads; frames are ticked (yielding the CPU
    // between them) until the condition holds, with a real-time bound so a fault fails instead of hanging.
    bool TickUntil(const std::function<bool()>& done) {
        return frames->TickUntil(done);
    }

    template <class T>
    Outcome<T> Run(const platform::Observable<T>& source) {
        Outcome<T> out;
        auto subscription = Watch(source, out);
        EXPECT_TRUE(TickUntil([&] { return out.Ended(); }));
        return out;
    }
};

// A cold observable that shared one request between subscriptions, or read the headers once at
// the call, would send a stale token on every retry.
TEST_F(HttpRequestRxTest, EachSubscriptionSendsItsOwnRequestWithHeadersReadAtThatMoment) {
    server.On("POST", "/rest/user", Reply::Ok(R"({"ok":true})"));
    int calls = 0;
    auto post = HttpRequestRx::Post(server.Url("/rest/user"), R"({"nickname":"a"})", [&calls] {
        ++calls;
        return HeaderMap{{"Authorization", "Bearer token-" + std::to_string(calls)}};
    });
    EXPECT_EQ(calls, 0);

    auto first = Run(post);
    auto second = Run(post);

    EXPECT_EQ(calls, 2);
    for (const auto* out : {&first, &second}) {
        ASSERT_EQ(out->values.size(), 1u);
        EXPECT_TRUE(out->completed);
    }
    auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].Header("Authorization"), "Bearer token-1");
    EXPECT_EQ(requests[1].Header("Authorization"), "Bearer token-2");
    EXPECT_EQ(requests[0].body, R"({"nickname":"a"})");
    EXPECT_EQ(requests[1].body, R"({"nickname":"a"})");
}

// The retry of an endpoint is a new subscription after a delay on the frame clock: the second
// attempt carries the token current at that time, and does not go out before the delay has passed.
TEST_F(HttpRequestRxTest, RetryAfterDelaySendsANewRequestWithTheCurrentToken) {
    server.OnSequence("GET", "/rest/quests", {Reply::Status(503, "busy"), Reply::Ok("[]")});
    std::string token = "old";
    auto get = HttpRequestRx::Get(server.Url("/rest/quests"), [&token] {
        return HeaderMap{{"Authorization", "Bearer " + token}};
    });
    Outcome<Response> out;
    auto subscription = Watch(platform::RetryWithDelay(get, 2, 5.0), out);

    ASSERT_TRUE(TickUntil([&] { return server.RepliesSent() == 1; }));
    token = "new";
    frames->Advance(4.5);
    EXPECT_EQ(server.RequestCount(), 1u);
    ASSERT_TRUE(TickUntil([&] { return out.Ended(); }));

    ASSERT_EQ(out.values.size(), 1u);
    EXPECT_EQ(out.values[0].Data, "[]");
    auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].Header("Authorization"), "Bearer old");
    EXPECT_EQ(requests[1].Header("Authorization"), "Bearer new");
}

// A disposal that only stopped the observer would leave the request running on the server; one that
// waited for the next frame would leave it open while the game is paused.
TEST_F(HttpRequestRxTest, DisposingInFlightAbortsTheRequestAndTheObserverHearsNothing) {
    server.On("GET", "/rest/slow", Reply::Ok("late").HeldUntilReleased());
    Outcome<Response> out;
    auto subscription = Watch(HttpRequestRx::Get(server.Url("/rest/slow"), GameHeaders()), out);
    ASSERT_TRUE(TickUntil([&] { return server.RequestCount() == 1; }));

    subscription.Dispose();

    EXPECT_TRUE(server.WaitForConnectionClosed(0));
    server.Release("GET", "/rest/slow");
    frames->Tick(120);
    EXPECT_EQ(out.Events(), 0u);
    EXPECT_EQ(engine().Service<platform::HttpClient>().InFlight(), 0u);
    EXPECT_EQ(engine().routines().Count(), 0u);
}

TEST_F(HttpRequestRxTest, EngineShutdownWithARequestInFlightClosesItSilently) {
    server.On("GET", "/rest/never", Reply::Never());
    Outcome<Response> out;
    auto subscription = Watch(HttpRequestRx::Get(server.Url("/rest/never"), GameHeaders()), out);
    ASSERT_TRUE(TickUntil([&] { return server.RequestCount() == 1; }));

    frames.reset();

    EXPECT_TRUE(server.WaitForConnectionClosed(0));
    EXPECT_EQ(out.Events(), 0u);
    subscription.Dispose();  // a subscription may outlive its engine
}

// The per-frame poll must hand each finished transfer to its own exchange.
TEST_F(HttpRequestRxTest, ExchangesInFlightTogetherEndIndependently) {
    server.On("GET", "/rest/held", Reply::Ok("held").HeldUntilReleased());
    server.On("GET", "/rest/quick", Reply::Ok("quick"));
    Outcome<Response> held, quick;
    auto a = Watch(HttpRequestRx::Get(server.Url("/rest/held"), GameHeaders()), held);
    auto b = Watch(HttpRequestRx::Get(server.Url("/rest/quick"), GameHeaders()), quick);

    ASSERT_TRUE(TickUntil([&] { return quick.Ended(); }));
    EXPECT_EQ(held.Events(), 0u);
    server.Release("GET", "/rest/held");
    ASSERT_TRUE(TickUntil([&] { return held.Ended(); }));

    ASSERT_EQ(quick.values.size(), 1u);
    ASSERT_EQ(held.values.size(), 1u);
    EXPECT_EQ(quick.values[0].Data, "quick");
    EXPECT_EQ(held.values[0].Data, "held");
}

// The exchange lives on the frame loop: not even the request goes out before a frame, and an answer
// already waiting in the socket is not delivered until the next one.
TEST_F(HttpRequestRxTest, NothingHappensBetweenFrames) {
    server.On("GET", "/", Reply::Ok("{}").HeldUntilReleased());
    Outcome<Response> out;
    auto subscription = Watch(HttpRequestRx::Get(server.Url("/"), GameHeaders()), out);

    EXPECT_FALSE(server.WaitForRequests(1, 200ms));
    ASSERT_TRUE(TickUntil([&] { return server.RequestCount() == 1; }));
    server.Release("GET", "/");
    ASSERT_TRUE(server.WaitForRepliesSent(1));
    EXPECT_EQ(out.Events(), 0u);

    ASSERT_TRUE(TickUntil([&] { return out.Ended(); }));
    ASSERT_EQ(out.values.size(), 1u);
    EXPECT_TRUE(out.completed);
}

TEST_F(HttpRequestRxTest, SuccessReportsBodyStatusAndReplyHeaders) {
    const std::string body = R"({"nickname":"Zoë"})";
    server.On("GET", "/rest/user", Reply::Status(201, body).WithHeader("X-Request-Id", "r-7"));

    auto out = Run(HttpRequestRx::Get(server.Url("/rest/user"), GameHeaders()));

    ASSERT_EQ(out.values.size(), 1u);
    EXPECT_TRUE(out.completed);
    EXPECT_FALSE(out.error);
    const auto& response = out.values[0];
    EXPECT_EQ(response.Data, body);
    EXPECT_EQ(response.StatusCode, 201);
    EXPECT_EQ(response.Headers.at("X-Request-Id"), "r-7");
    EXPECT_EQ(response.Headers.at("Content-Type"), "application/json");
}

// Below 400 is success (redirects are reported, not followed); from 400 on, an HttpErrorException
// with the reply's status and body, the request's address and a message the error dialog parses.
TEST_F(HttpRequestRxTest, StatusDecidesBetweenResponseAndHttpError) {
    struct Case {
        int status;
        std::string body;
        std::string statusLine;  // empty: a success
    };
    const std::vector<Case> cases = {
        {200, "", ""},
        {204, "", ""},
        {302, "moved", ""},
        {400, R"({"message":"bad","hash":"h1"})", "HTTP/1.1 400 Bad Request"},
        {404, R"({"message":"USER_NOT_FOUND","hash":"h2"})", "HTTP/1.1 404 Not Found"},
        {500, "<html>oops</html>", "HTTP/1.1 500 Internal Server Error"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        const std::string path = "/rest/status/" + std::to_string(c.status);
        auto reply = Reply::Status(c.status, c.body);
        if (c.status == 302) reply.WithHeader("Location", server.Url("/elsewhere"));
        server.On("GET", path, reply);

        auto out = Run(HttpRequestRx::Get(server.Url(path), GameHeaders()));

        if (c.statusLine.empty()) {
            ASSERT_EQ(out.values.size(), 1u);
            EXPECT_EQ(out.values[0].StatusCode, c.status);
            EXPECT_EQ(out.values[0].Data, c.body);
            EXPECT_TRUE(out.completed);
        } else {
            EXPECT_TRUE(out.values.empty());
            auto error = As<HttpError>(out.error);
            ASSERT_TRUE(error);
            EXPECT_EQ(error->StatusCode(), c.status);
            EXPECT_EQ(error->Text(), c.body);
            EXPECT_EQ(error->Url(), server.Url(path));
            EXPECT_THAT(error->what(), StartsWith("Status: "));
            EXPECT_EQ(std::string(error->what()), "Status: " + c.statusLine + ". " + c.body);
        }
    }
    EXPECT_EQ(server.RequestCount(), cases.size());  // the redirect was not followed
}

// No HTTP reply at all must never look like an HTTP failure: the error texts shown to the player differ.
TEST_F(HttpRequestRxTest, NoReplyFailsWithNetworkError) {
    server.On("POST", "/rest/dropped", Reply::Drop());
    struct Case {
        std::string name;
        std::string url;
        std::string text;  // a part of the client's error text
    };
    const std::vector<Case> cases = {
        {"nothing listening", testsupport::LoopbackHttpServer::ClosedPortUrl("/rest/user"), "Failed to connect"},
        {"connection dropped after the request", server.Url("/rest/dropped"), "Empty reply from server"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto out = Run(HttpRequestRx::Post(c.url, "{}", GameHeaders()));

        EXPECT_TRUE(out.values.empty());
        EXPECT_FALSE(As<HttpError>(out.error));
        auto error = As<NetworkError>(out.error);
        ASSERT_TRUE(error);
        EXPECT_THAT(error->what(), HasSubstr(c.text));
    }
    EXPECT_EQ(server.RequestCount(), 1u);
}

TEST_F(HttpRequestRxTest, EachOperationSendsItsMethodAndBodyBytesAsJson) {
    using Make = std::function<platform::Observable<Response>(const std::string& url)>;
    struct Case {
        std::string name;
        std::string method;
        Make make;
        std::string body;
    };
    const auto getter = [] { return GameHeaders(); };
    const std::vector<Case> cases = {
        {"Post with an empty text sends an empty body", "POST",
         [&](const std::string& u) { return HttpRequestRx::Post(u, "", getter); }, ""},
        {"Post with a header map", "POST", [](const std::string& u) { return HttpRequestRx::Post(u, "{}", GameHeaders()); },
         "{}"},
        {"accented text arrives as its UTF-8 bytes", "POST",
         [&](const std::string& u) { return HttpRequestRx::Post(u, R"({"nickname":"Zoë Åsa"})", getter); },
         "{\"nickname\":\"Zo\xC3\xAB \xC3\x85sa\"}"},
        {"PostBytes sends the bytes unchanged", "POST",
         [&](const std::string& u) { return HttpRequestRx::PostBytes(u, std::string("\x00\xFF\x10\x80", 4), getter); },
         std::string("\x00\xFF\x10\x80", 4)},
        {"Put", "PUT", [](const std::string& u) { return HttpRequestRx::Put(u, R"({"id":1})", GameHeaders()); },
         R"({"id":1})"},
        {"Delete carries its text", "DELETE",
         [](const std::string& u) { return HttpRequestRx::Delete(u, R"({"id":2})", GameHeaders()); }, R"({"id":2})"},
        {"Request with an empty text sends one zero byte", "PATCH",
         [](const std::string& u) { return HttpRequestRx::Request(u, "PATCH", "", GameHeaders()); },
         std::string(1, '\0')},
        {"Request with a text sends the text", "PUT",
         [](const std::string& u) { return HttpRequestRx::Request(u, "PUT", "x", GameHeaders()); }, "x"},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.name);
        const std::string path = "/rest/body/" + std::to_string(i);
        server.On(c.method, path, Reply::Ok());

        auto out = Run(c.make(server.Url(path)));

        EXPECT_TRUE(out.completed);
        auto requests = server.Requests();
        ASSERT_EQ(requests.size(), i + 1);
        const auto& sent = requests.back();
        EXPECT_EQ(sent.method, c.method);
        EXPECT_EQ(sent.body, c.body);
        EXPECT_EQ(sent.Header("Content-Length"), std::to_string(c.body.size()));
        EXPECT_EQ(sent.HeaderCount("Content-Type"), 1u);
        EXPECT_EQ(sent.Header("Content-Type"), "application/json");
        EXPECT_FALSE(sent.HasHeader("Expect"));
    }
}

// A GET names a content type in the shared header set but must not carry a body; the set goes out
// in its order, and an empty value (no language chosen yet) is sent rather than dropped.
TEST_F(HttpRequestRxTest, GetSendsEveryHeaderOfTheSetAndNoBody) {
    server.On("GET", "/rest/slot/list", Reply::Ok("[]"));
    const std::vector<platform::Observable<Response>> gets = {
        HttpRequestRx::Get(server.Url("/rest/slot/list?variant=B&flag=True"), [] { return GameHeaders(); }),
        HttpRequestRx::Get(server.Url("/rest/slot/list?variant=B&flag=True"), GameHeaders()),
    };
    for (const auto& get : gets) {
        auto out = Run(get);
        EXPECT_TRUE(out.completed);
    }

    auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    for (const auto& sent : requests) {
        EXPECT_EQ(sent.method, "GET");
        EXPECT_EQ(sent.target, "/rest/slot/list?variant=B&flag=True");
        testsupport::HttpHeaders theirs;
        for (const auto& h : sent.headers)
            if (h.first != "Host") theirs.push_back(h);
        EXPECT_EQ(theirs, GameHeaders().entries());  // in order, and nothing added
        EXPECT_FALSE(sent.HasHeader("Content-Length"));
        EXPECT_FALSE(sent.HasHeader("Transfer-Encoding"));
        EXPECT_TRUE(sent.body.empty());
    }
}

// A value with a line break would let a player's text (a nickname in a header) inject headers of its
// own; such a request, like a malformed address, fails on the error channel and is never sent.
TEST_F(HttpRequestRxTest, RequestThatCannotBeBuiltFailsOnTheErrorChannelWithoutSending) {
    server.On("GET", "/rest/user", Reply::Ok());
    struct Case {
        std::string name;
        std::string url;
        HeaderMap headers;
        std::string text;
    };
    const std::vector<Case> cases = {
        {"header injection", server.Url("/rest/user"), {{"X-Nick", "a\r\nX-Injected: 1"}},
         "Invalid value for request header \"X-Nick\": contains a line break"},
        {"lone line feed", server.Url("/rest/user"), {{"Accept-Language", "en\n"}}, "contains a line break"},
        {"header name with a space", server.Url("/rest/user"), {{"Bad Name", "v"}}, "Invalid request header name"},
        {"address with a space", server.Url("/rest/us er"), {}, "Invalid URL"},
        {"address that is not http", "ftp://127.0.0.1/rest/user", {}, "only http and https"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Outcome<Response> out;
        platform::Disposable subscription;
        EXPECT_NO_THROW(subscription = Watch(HttpRequestRx::Get(c.url, c.headers), out));
        ASSERT_TRUE(TickUntil([&] { return out.Ended(); }));

        EXPECT_TRUE(out.values.empty());
        auto error = As<NetworkError>(out.error);
        ASSERT_TRUE(error);
        EXPECT_THAT(error->what(), HasSubstr(c.text));
    }
    frames->Tick(10);
    EXPECT_FALSE(server.WaitForRequests(1, 100ms));
}

TEST_F(HttpRequestRxTest, GetTextureDownloadsTheRawPictureWithoutHeaders) {
    const std::string png("\x89PNG\r\n\x1a\n\0\xff", 10);
    server.On("GET", "/avatars/7.png", Reply::Ok(png).WithContentType("image/png"));

    auto out = Run(HttpRequestRx::GetTexture(server.Url("/avatars/7.png")));
    auto missing = Run(HttpRequestRx::GetTexture(server.Url("/avatars/8.png")));

    ASSERT_EQ(out.values.size(), 1u);
    EXPECT_EQ(out.values[0].Data.bytes, png);
    EXPECT_EQ(out.values[0].StatusCode, 200);
    auto sent = server.Requests().at(0);
    EXPECT_FALSE(sent.HasHeader("Authorization"));
    EXPECT_FALSE(sent.HasHeader("Content-Type"));
    auto error = As<HttpError>(missing.error);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->StatusCode(), 404);
}

TEST(HttpRequestRxResponse, TextFormForLogs) {
    HttpRequestRx::Response response{R"({"a":1})", 200, {{"Content-Type", "application/json"}, {"X-Id", "7"}}};
    EXPECT_EQ(response.ToString(),
              "WebRequest status: 200\n"
              "Data: {\"a\":1}\n"
              "Response headers:\n"
              "\tContent-Type: application/json\n"
              "\tX-Id: 7\n");
}

}  // namespace
}  // namespace game
