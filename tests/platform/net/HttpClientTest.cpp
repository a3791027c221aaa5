#include "platform/net/HttpClient.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <thread>

#include "support/FrameDriver.h"
#include "support/LoopbackHttpServer.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using testsupport::Reply;

class HttpClientTest : public ::testing::Test {
protected:
    testsupport::LoopbackHttpServer server;  // stops after the engine has closed its connections
    std::optional<testsupport::FrameDriver> frames{std::in_place};

    HttpClient& client() { return frames->engine().Service<HttpClient>(); }

    bool TickUntil(const std::function<bool()>& done) {
        return frames->TickUntil(done);
    }

    std::shared_ptr<HttpExchange> Run(HttpRequest request) {
        auto exchange = client().Send(std::move(request));
        EXPECT_TRUE(TickUntil([&] { return exchange->IsDone(); }));
        return exchange;
    }
};

// curl adds Accept, Expect and a form Content-Type of its own; the server must see only the caller's
// headers, in the caller's order, with a later entry of the same name replacing the earlier one.
TEST_F(HttpClientTest, SendsExactlyTheCallersHeadersInOrder) {
    server.On("POST", "/h", Reply::Ok());
    HttpRequest request;
    request.url = server.Url("/h");
    request.method = "POST";
    request.body = "x";
    request.contentType = "text/plain";
    request.headers = {{"content-type", "application/json"}, {"X-A", "1"}, {"Accept-Language", ""}, {"x-a", "2"}};

    auto exchange = Run(request);

    ASSERT_EQ(exchange->Result(), HttpResult::Success);
    auto sent = server.Requests().at(0);
    HttpHeaderList theirs;
    for (const auto& h : sent.headers)
        if (h.first != "Host" && h.first != "Content-Length") theirs.push_back(h);
    EXPECT_EQ(theirs, (HttpHeaderList{{"Content-Type", "application/json"}, {"X-A", "2"}, {"Accept-Language", ""}}));
    EXPECT_EQ(sent.body, "x");
}

TEST_F(HttpClientTest, PostWithoutBodyStatesZeroLengthAndNoContentType) {
    server.On("POST", "/empty", Reply::Ok());
    HttpRequest request;
    request.url = server.Url("/empty");
    request.method = "POST";
    request.contentType = "application/json";  // without a body it is not sent either

    auto exchange = Run(request);

    ASSERT_EQ(exchange->Result(), HttpResult::Success);
    auto sent = server.Requests().at(0);
    EXPECT_EQ(sent.Header("Content-Length"), "0");
    EXPECT_FALSE(sent.HasHeader("Content-Type"));
    EXPECT_TRUE(sent.body.empty());
}

TEST_F(HttpClientTest, ReplyHeadersKeepTheirOrderAndRepeatsJoinInTheMap) {
    server.On("GET", "/dup", Reply::Ok("{}").WithHeader("X-Dup", "a").WithHeader("X-Other", "o").WithHeader("X-Dup", "b"));

    auto exchange = Run({.url = server.Url("/dup")});

    ASSERT_EQ(exchange->Result(), HttpResult::Success);
    HttpHeaderList dups;
    for (const auto& h : exchange->ResponseHeaders())
        if (h.first == "X-Dup") dups.push_back(h);
    EXPECT_EQ(dups, (HttpHeaderList{{"X-Dup", "a"}, {"X-Dup", "b"}}));
    auto map = exchange->ResponseHeaderMap();
    EXPECT_EQ(map.at("X-Dup"), "a, b");
    EXPECT_EQ(map.at("X-Other"), "o");
}

// A reply too large to hold is the data-processing failure, not a connection error: a reply did come.
TEST_F(HttpClientTest, OversizedReplyIsADataProcessingError) {
    server.On("GET", "/big", Reply::Ok(std::string(100, 'x')));

    auto exchange = Run({.url = server.Url("/big"), .maxResponseBytes = 10});

    EXPECT_EQ(exchange->Result(), HttpResult::DataProcessingError);
    EXPECT_EQ(exchange->StatusCode(), 200);
    EXPECT_EQ(exchange->ErrorText(), "Response body exceeds 10 bytes");
}

// An exchange kept past its engine must neither touch the freed multi handle nor stay open.
TEST_F(HttpClientTest, ExchangeOutlivingItsEngineEndsAsConnectionError) {
    server.On("GET", "/never", Reply::Never());
    auto exchange = client().Send({.url = server.Url("/never")});
    ASSERT_TRUE(TickUntil([&] { return server.RequestCount() == 1; }));

    frames.reset();

    EXPECT_TRUE(server.WaitForConnectionClosed(0));
    EXPECT_TRUE(exchange->IsDone());
    EXPECT_EQ(exchange->Result(), HttpResult::ConnectionError);
    EXPECT_EQ(exchange->ErrorText(), "HTTP client shut down");
    exchange->Abort();
    EXPECT_EQ(exchange->ErrorText(), "HTTP client shut down");
}

// Catches the transport resending a request by itself: libcurl retries a request whose reused
// connection died before the reply, so a spin the server had booked would be booked twice. Each row
// sends a first request that is answered on a kept-alive connection, then one the server reads and
// drops or resets on that same connection.
TEST(HttpClientKeptAlive, RequestOnADyingReusedConnectionIsSentOnceAndFailsAsConnectionError) {
    struct Row {
        const char* method;
        Reply ending;
        const char* what;
    };
    const Row rows[] = {
        {"POST", Reply::Drop(), "POST closed after reading"},
        {"POST", Reply::Reset(), "POST reset after reading"},
        {"GET", Reply::Drop(), "GET closed after reading"},
        {"GET", Reply::Reset(), "GET reset after reading"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        testsupport::LoopbackHttpServer server(testsupport::LoopbackHttpServer::Connections::KeepAlive);
        testsupport::FrameDriver frames;
        auto& client = frames.engine().Service<HttpClient>();
        server.On("GET", "/first", Reply::Ok("{}"));
        server.On(row.method, "/second", row.ending);
        auto run = [&](const char* method, const char* path) {
            HttpRequest request;
            request.url = server.Url(path);
            request.method = method;
            request.body = "{\"spin\":1}";
            request.contentType = "application/json";
            auto exchange = client.Send(std::move(request));
            EXPECT_TRUE(frames.TickUntil([&] { return exchange->IsDone(); }));
            return exchange;
        };

        ASSERT_EQ(run("GET", "/first")->Result(), HttpResult::Success);
        auto second = run(row.method, "/second");

        EXPECT_EQ(second->Result(), HttpResult::ConnectionError);
        EXPECT_NE(second->ErrorText().find("not sent again"), std::string::npos) << second->ErrorText();
        // Give a resend, were there one, time to arrive.
        EXPECT_FALSE(server.WaitForRequests(3, 200ms));
        const auto requests = server.Requests();
        ASSERT_EQ(requests.size(), 2u);
        EXPECT_EQ(requests[1].connection, requests[0].connection) << "the second request must reuse the connection";
    }
}

// Catches a fix that gives up connection reuse: requests one after another share one connection.
TEST(HttpClientKeptAlive, ConsecutiveRequestsReuseOneConnection) {
    testsupport::LoopbackHttpServer server(testsupport::LoopbackHttpServer::Connections::KeepAlive);
    testsupport::FrameDriver frames;
    auto& client = frames.engine().Service<HttpClient>();
    server.On("GET", "/list", Reply::Ok("[]"));
    server.On("POST", "/spin", Reply::Ok("{}"));
    for (const char* method : {"GET", "POST", "GET", "POST"}) {
        HttpRequest request;
        request.url = server.Url(std::string(method) == "GET" ? "/list" : "/spin");
        request.method = method;
        request.body = "{}";
        request.contentType = "application/json";
        auto exchange = client.Send(std::move(request));
        ASSERT_TRUE(frames.TickUntil([&] { return exchange->IsDone(); }));
        ASSERT_EQ(exchange->Result(), HttpResult::Success) << exchange->ErrorText();
    }
    for (const auto& request : server.Requests()) EXPECT_EQ(request.connection, 0u);
}

}  // namespace
}  // namespace platform
