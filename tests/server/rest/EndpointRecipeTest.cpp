// The endpoint recipe against a real loopback server: header sets, retry policies on the frame clock,
// the token read at every attempt, parsing after the retries, and values in paths.
#include <gtest/gtest.h>

#include "foundation/AccessToken.h"
#include "foundation/json/JsonRecord.h"
#include "server/rest/EndpointRecipe.h"
#include "server/rest/PathValue.h"
#include "server/rest/RestClient.h"
#include "support/LogCapture.h"
#include "support/game/GameServerFixture.h"
#include "support/game/Outcome.h"

using namespace game;
using platform::LogLevel;
using testsupport::Is;
using testsupport::Reply;
using testsupport::Watch;

namespace game {
// The reply record of the probe endpoint. The tests fill it from bodies such as
// {"coins":5,"name":"x"}; members a reply leaves out have the defaults given here to fall back on.
struct CoinsReply {
    std::int64_t coins = 0;
    std::string name;
};
struct NoteRequest {
    std::int32_t note = 0;
};
// The listed members are also the JSON keys, so renaming a member changes the wire format:
// NoteRequest{4} goes out as {"note":4}, which the body checks compare letter for letter.
JSON_RECORD(CoinsReply, coins, name)
JSON_RECORD(NoteRequest, note)
}  // namespace game

namespace {

// An endpoint of our own, written by the same recipe as the game's.
class ProbeWS : public BaseWS {
public:
    // The policy comes from the caller so that one route can be run under each retry kind. The
    // token defaults to Yes; the header test passes No to get the anonymous header set.
    platform::Observable<CoinsReply> Fetch(const RetryPolicy& policy, rest::Token token = rest::Token::Yes) {
        return rest::Get<CoinsReply>(RestUrl() + "/probe", token, policy);
    }
    // The argument becomes the note member of the posted record. The reply type is Unit, so the
    // caller learns that the call succeeded and gets no record from the body.
    platform::Observable<platform::Unit> Note(std::int32_t stars, const RetryPolicy& policy) {
        return rest::Post<platform::Unit>(RestUrl() + "/app/rate", NoteRequest{stars}, rest::Token::Yes, policy);
    }
};

using Outcome = testsupport::Outcome<CoinsReply>;

class Recipe : public testsupport::GameServerTest {
protected:
    // Keeps the five headers the recipe is responsible for, in the order they arrived, and drops
    // the rest, so the transport's own headers cannot upset a comparison. An empty value still
    // leaves its separator: an empty language reads "Accept-Language: " with the space at the end.
    std::vector<std::string> OurHeaders(const testsupport::RecordedRequest& r) {
        std::vector<std::string> out;
        for (auto& [name, value] : r.headers)
            if (name == "Accept" || name == "Content-Type" || name == "Accept-Language" || name == "Client-Version" ||
                name == "Authorization")
                out.push_back(name + ": " + value);
        return out;
    }
    ProbeWS probe;
};

}  // namespace

// Each call is awaited before the next begins, so the server's record holds them in call order:
// index 0 before any session, index 1 signed in, index 2 anonymous. Starting two at once would
// make the indexes below unreliable.
TEST_F(Recipe, HeaderSetsInTheirOrderWithTheCurrentToken) {
    server.On("GET", "/rest/probe", Reply::Ok(R"({"coins":5,"name":"x"})"));
    Outcome before, signedIn, anonymous;
    auto a = Watch(probe.Fetch(RetryPolicy::None()), before);
    TickUntil([&] { return before.Done(); }, "first reply");
    StartLocalisation();
    AccessToken::Set("tok-1");
    auto b = Watch(probe.Fetch(RetryPolicy::None()), signedIn);
    TickUntil([&] { return signedIn.Done(); }, "second reply");
    auto c = Watch(probe.Fetch(RetryPolicy::None(), rest::Token::No), anonymous);
    TickUntil([&] { return anonymous.Done(); }, "third reply");

    auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 3u);
    // Before any session or language: "Bearer " alone and an empty language. The space that ends
    // "Bearer " goes on the wire; the server's parser, as HTTP says, drops a value's trailing blanks.
    EXPECT_EQ(OurHeaders(requests[0]), (std::vector<std::string>{"Accept: application/json", "Content-Type: application/json",
                                                                 "Accept-Language: ", "Client-Version: 142",
                                                                 "Authorization: Bearer"}));
    EXPECT_EQ(OurHeaders(requests[1]), (std::vector<std::string>{"Accept: application/json", "Content-Type: application/json",
                                                                 "Accept-Language: en", "Client-Version: 142",
                                                                 "Authorization: Bearer tok-1"}));
    // The token is still "tok-1" here, yet no Authorization header may go out. The vectors are
    // compared in order, and this set puts Accept-Language ahead of Content-Type, the reverse of
    // the two sets above.
    EXPECT_EQ(OurHeaders(requests[2]), (std::vector<std::string>{"Accept: application/json", "Accept-Language: en",
                                                                 "Content-Type: application/json", "Client-Version: 142"}));
    EXPECT_EQ(requests[0].target, "/rest/probe");
    ASSERT_TRUE(before.value);
    EXPECT_EQ(before.value->coins, 5);
    EXPECT_TRUE(before.completed);
}

// Each kind of policy, counted at the server: requests made, log lines written, what the caller sees.
TEST_F(Recipe, RetryPoliciesCountAttemptsAndLogEachFailure) {
    struct Case {
        const char* name;
        RetryPolicy policy;
        std::size_t requests;
        std::size_t logs;
    };
    // The third column counts attempts in total, not repeats after the first. None and Attempts(1)
    // both send a single request; they differ in that None leaves the failure unlogged while
    // Attempts(1) logs it.
    const Case cases[] = {
        {"none", RetryPolicy::None(), 1, 0},
        {"1 attempt", RetryPolicy::Attempts(1), 1, 1},
        {"3 attempts", RetryPolicy::Attempts(3), 3, 3},
        {"3 attempts, 1 s", RetryPolicy::Attempts(3, 1.0), 3, 3},
    };
    // The server's count runs on through all rows, so each row subtracts what came before. The
    // count goes 1, 2, 5, 8, and the last row sees 8 - 5 = 3.
    std::size_t seen = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.On("GET", "/rest/probe", Reply::Status(500, R"({"message":"down","hash":"h"})"));
        testsupport::LogCapture log;
        Outcome out;
        auto sub = Watch(probe.Fetch(c.policy), out);
        TickUntil([&] { return out.Done(); }, "final failure");
        EXPECT_EQ(server.RequestCount() - seen, c.requests);
        seen = server.RequestCount();
        EXPECT_TRUE(Is<HttpRequestRx::HttpErrorException>(out.error));
        EXPECT_EQ(log.Count(LogLevel::Error), c.logs);
        if (c.logs) {
            // The line carries the status, the address and the server's message. The hash "h" from
            // the body is left out of it.
            EXPECT_EQ(log.Entries(LogLevel::Error)[0].message, "Error: (500) " + server.Url("/rest/probe") + "\ndown");
        }
    }
}

// Against a dead server: two failures logged, the second 2 s of frame time after the first.
TEST_F(Recipe, TwoAttemptsTwoSecondsApartAgainstAnUnreachableServer) {
    UseBaseUrl(testsupport::LoopbackHttpServer::ClosedPortUrl(""));
    testsupport::LogCapture log;
    Outcome out;
    auto sub = Watch(probe.Fetch(RetryPolicy::Attempts(2, 2.0)), out);
    TickUntil([&] { return log.Count(LogLevel::Exception) == 1; }, "first failure");
    // The clock is read once the first failure is in the log, because the delay runs from the
    // failure and not from the call. Connecting may itself take frames, which would otherwise
    // count towards the 2 s.
    const double first = platform::Time::time();
    TickUntil([&] { return out.Done(); }, "final failure");
    EXPECT_EQ(log.Count(LogLevel::Exception), 2u);
    EXPECT_GE(platform::Time::time() - first, 2.0);
    EXPECT_TRUE(Is<HttpRequestRx::NetworkErrorException>(out.error));
}

TEST_F(Recipe, NoLimitKeepsTryingUntilDisposed) {
    server.On("GET", "/rest/probe", Reply::Status(503));
    testsupport::LogCapture log;
    Outcome out;
    auto sub = Watch(probe.Fetch(RetryPolicy::NoLimit(1.0)), out);
    TickUntil([&] { return server.RequestCount() == 4; }, "four attempts");
    EXPECT_FALSE(out.Done());
    sub.Dispose();
    // Five seconds is five times the retry delay, so an attempt that survived the disposal would
    // have reached the server and raised the count above four.
    frames.Advance(5);
    EXPECT_EQ(server.RequestCount(), 4u);
    EXPECT_FALSE(out.Done());
}

TEST_F(Recipe, RetryCarriesTheNewTokenAndTheSameBody) {
    server.OnSequence("POST", "/rest/app/rate", {Reply::Status(500), Reply::Ok()});
    AccessToken::Set("old");
    testsupport::Outcome<platform::Unit> out;
    auto sub = Watch(probe.Note(4, RetryPolicy::Attempts(2, 1.0)), out);
    TickUntil([&] { return server.RequestCount() == 1; }, "first attempt");
    // The token changes only after the first request has arrived and while the 1 s delay runs.
    // Setting it earlier could let the first attempt carry "new" and hide whether the retry reads
    // the token afresh.
    AccessToken::Set("new");
    TickUntil([&] { return out.Done(); }, "second attempt");
    auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].Header("Authorization"), "Bearer old");
    EXPECT_EQ(requests[1].Header("Authorization"), "Bearer new");
    EXPECT_EQ(requests[0].body, R"({"note":4})");
    EXPECT_EQ(requests[1].body, requests[0].body);
    EXPECT_TRUE(out.completed);
}

TEST_F(Recipe, UnparsableReplyFailsOnceWithoutRetryOrLog) {
    server.On("GET", "/rest/probe", Reply::Ok("<html>not json</html>"));
    testsupport::LogCapture log;
    Outcome out;
    auto sub = Watch(probe.Fetch(RetryPolicy::Attempts(3, 1.0)), out);
    TickUntil([&] { return out.Done(); }, "parse failure");
    // The policy would allow two more attempts 1 s apart. Three seconds of frames give them time
    // to show up, so the count of one means the parse failure did not reach the retry step.
    frames.Advance(3);
    EXPECT_EQ(server.RequestCount(), 1u);
    EXPECT_TRUE(Is<JsonException>(out.error));
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(Recipe, PathValuesAreWrittenAndEncodedSafely) {
    EXPECT_EQ(rest::PathValue(false), "False");
    EXPECT_EQ(rest::PathValue(true), "True");
    // The magnitude is 2^53 + 1, which a double cannot hold. A conversion that went through
    // floating point would print a neighbouring number.
    EXPECT_EQ(rest::PathValue(std::int64_t{-9007199254740993}), "-9007199254740993");
    // Text from anyone cannot end the value, add a key or climb the path.
    EXPECT_EQ(rest::PathValue("a b&c=d/../e?f#g"), "a%20b%26c%3Dd%2F..%2Fe%3Ff%23g");
    EXPECT_EQ(rest::PathValue("Zo\xc3\xab"), "Zo%C3%AB");

    server.On("GET", "/rest/user/find", Reply::Ok("{}"));
    Outcome out;
    auto sub = Watch(rest::Get<CoinsReply>(BaseWS::RestUrl() + "/user/find?name=" + rest::PathValue("x&admin=True") +
                                               "&exact=" + rest::PathValue(false),
                                           rest::Token::Yes, RetryPolicy::None()),
                     out);
    TickUntil([&] { return out.Done(); }, "reply");
    ASSERT_EQ(server.RequestCount(), 1u);
    // The route is registered by path alone, while target is the whole request line target with
    // its query. The "&" and "=" inside the name arrive as %26 and %3D, so the query has two keys,
    // name and exact, and no admin.
    EXPECT_EQ(server.Requests()[0].target, "/rest/user/find?name=x%26admin%3DTrue&exact=False");
}

// A plain TEST without the server fixture, since nothing is sent. Comparing addresses shows that
// the registry hands out the same object on each call and does not build a new one.
TEST(Registry, EndpointsExistAndTheJsonDefaultsAreInstalledOnFirstUse) {
    auto& auth = RestClient::Auth();
    EXPECT_EQ(&auth, &RestClient::Auth());
    (void)RestClient::TreasureHunt();
    EXPECT_TRUE(JsonSettings::DefaultsInstalled());
}
