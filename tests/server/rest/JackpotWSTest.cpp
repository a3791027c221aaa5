// The spin report and the slot list against a real loopback server: the encrypted body read back with
// the test key, the failure path's order and single request, the level-up prize stored before the
// caller sees the answer, and the slot list's query.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "foundation/AccessToken.h"
#include "foundation/GameData.h"
#include "foundation/json/JsonException.h"
#include "platform/services/Analytics.h"
#include "server/rest/RestClient.h"
#include "support/LogCapture.h"
#include "support/game/GameServerFixture.h"
#include "support/game/Outcome.h"

using namespace game;
using platform::LogLevel;
using testsupport::Is;
using testsupport::Outcome;
using testsupport::Reply;
using testsupport::Watch;

namespace {

// Writes every event into a shared timeline, so its order against log lines and handlers shows.
class TimelineAnalytics : public platform::Analytics {
public:
    explicit TimelineAnalytics(std::vector<std::string>& timeline) : timeline_(timeline) {}
    void LogEvent(const std::string& name, std::vector<platform::AnalyticsParameter> parameters) override {
        // Recorded before the base class gets the event, so the attempt shows in the timeline even
        // when the base is set to fail.
        timeline_.push_back("event " + name);
        platform::Analytics::LogEvent(name, std::move(parameters));
    }

private:
    // Held by reference: the vector has to outlive every LogEvent call on this service.
    std::vector<std::string>& timeline_;
};

// Compared as exact text, so member order and the missing whitespace matter. It mirrors Payload():
// the s values {3, 1, 2} become lh, wmt and hww, while bpc and h, which Payload() never sets, must
// still be written as 0 and "".
constexpr const char* kPayloadJson =
    R"({"sid":7,"b":1000,"bpc":0,"wc":2500,"st":1767000000000,"h":"","mb":50000,"s":{"lh":3,"wmt":1,"hww":2}})";

class SpinReport : public testsupport::GameServerTest {
protected:
    SpinReport() {
        // GameData is global state, so it is reset both before and after each test; otherwise the
        // User installed by the level-up test would leak into the next one.
        GameData::Reset();
        frames.engine().SetService<platform::Analytics>(std::make_shared<TimelineAnalytics>(timeline));
    }
    ~SpinReport() override { GameData::Reset(); }

    static SlotSpinPayload Payload() {
        SlotSpinPayload p;
        p.sid = 7;
        p.b = 1000;
        p.wc = 2500;
        p.st = 1767000000000;
        p.mb = 50000;
        p.s = {3, 1, 2};
        return p;
    }
    // Returns the TimelineAnalytics registered by the constructor, seen as its base, which offers
    // events(), Clear() and FailWith().
    platform::Analytics& analytics() { return frames.engine().Service<platform::Analytics>(); }

    std::vector<std::string> timeline;
};

}  // namespace

// The server decrypts with the shared key; a body that is not vector + ciphertext of the JSON, or
// that repeats a vector, would be refused or weaken the cipher.
TEST_F(SpinReport, BodyDecryptsAtTheServerToThePayloadJson) {
    // The answer mixes the ways a member can arrive: safe holds an object, quest is null and
    // levelReward is left out. The assertions at the end check that the last two both read as
    // empty.
    server.On("POST", "/rest/slot/spin",
              Reply::Ok(R"({"userResponse":{"id":9,"profile":{"coins":3500,"level":4}},"safe":{"coins":120},)"
                        R"("quest":null,"treasureMapFreeSpinAdded":true})"));
    AccessToken::Set("tok-7");
    Outcome<SlotSpinResponse> first, second;
    // Both reports carry the same payload under the same key, so a difference between their bodies
    // can only come from the vector.
    auto a = Watch(RestClient::Jackpot().SlotSpin(Payload()), first);
    auto b = Watch(RestClient::Jackpot().SlotSpin(Payload()), second);
    TickUntil([&] { return first.Done() && second.Done(); }, "both answers");

    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    for (const auto& r : requests) {
        EXPECT_EQ(r.method, "POST");
        EXPECT_EQ(r.target, "/rest/slot/spin");
        EXPECT_EQ(r.Header("Content-Type"), "application/json");
        EXPECT_EQ(r.Header("Authorization"), "Bearer tok-7");
        EXPECT_EQ(DecryptSpinReport(r.body), kPayloadJson);
    }
    // The body starts with the vector, so equal first 16 bytes would mean that it was reused. The
    // whole bodies are compared as well, since the ciphertext has to change with the vector.
    EXPECT_NE(requests[0].body.substr(0, 16), requests[1].body.substr(0, 16));
    EXPECT_NE(requests[0].body, requests[1].body);

    ASSERT_TRUE(first.value);
    EXPECT_TRUE(first.completed);
    ASSERT_TRUE(first.value->userResponse.profile);
    EXPECT_EQ(first.value->userResponse.profile->coins.Value(), 3500);
    EXPECT_TRUE(first.value->treasureMapFreeSpinAdded);
    EXPECT_FALSE(first.value->levelReward);
    ASSERT_TRUE(first.value->safe.HasValue());
    EXPECT_EQ(first.value->safe.Value().at("coins"), 120);
    EXPECT_FALSE(first.value->quest.HasValue());
}

// A report is never sent twice (the spin is already charged), and its failure is told in this order.
TEST_F(SpinReport, FailureIsLoggedThenCountedTwiceThenHandedToTheCallerAfterOneRequest) {
    // Both kinds of failure must take the same path: an error status with a JSON body, and a
    // connection dropped without any answer.
    for (const auto& failing : {Reply::Status(500, R"({"message":"down","hash":"h"})"), Reply::Drop()}) {
        SCOPED_TRACE(failing.kind == Reply::Kind::Drop ? "dropped" : "500");
        timeline.clear();
        analytics().Clear();
        server.On("POST", "/rest/slot/spin", failing);
        // The server's count keeps growing over both rounds, so each round checks only its own
        // increase.
        const auto before = server.RequestCount();
        testsupport::LogCapture log;
        // Only the level is recorded, but for every log line, so an extra line of any level would
        // also break the exact timeline comparison below.
        const auto sink = platform::Log::AddSink([this](const platform::LogEntry& e) {
            timeline.push_back(std::string("log ") + platform::ToString(e.level));
        });
        Outcome<SlotSpinResponse> out;
        // Subscribes directly rather than through Watch, because the error handler has to put its
        // own entry into the timeline.
        auto sub = RestClient::Jackpot().SlotSpin(Payload()).Subscribe(
            [&](const SlotSpinResponse&) { out.completed = true; },
            [&](std::exception_ptr e) {
                timeline.push_back("handler");
                out.error = e;
            });
        TickUntil([&] { return out.Done(); }, "the failure");
        // Time runs on after the failure so that a delayed resend would reach the server and raise
        // the count checked below.
        frames.Advance(5);
        // The sink captures this fixture and would go on writing to its timeline, so it is removed
        // before the round is judged.
        platform::Log::RemoveSink(sink);

        EXPECT_EQ(server.RequestCount() - before, 1u);
        EXPECT_EQ(timeline, (std::vector<std::string>{"log " + std::string(platform::ToString(LogLevel::Exception)),
                                                      "event post_slot_results_error_retry",
                                                      "event post_slot_results_error", "handler"}));
        // The two rounds end in different exceptions, one for an answer with an error status and
        // one for a lost connection; either is accepted here.
        EXPECT_TRUE(Is<HttpRequestRx::HttpErrorException>(out.error) ||
                    Is<HttpRequestRx::NetworkErrorException>(out.error));
        // No log line of the failure path may contain the encryption key.
        for (const auto& e : log.Entries()) EXPECT_EQ(e.message.find(kSpinReportTestKey), std::string::npos);
    }
}

// An analytics service that fails must not swallow the failure the machine's dialog waits for.
TEST_F(SpinReport, FailingAnalyticsStillReachesTheCaller) {
    server.On("POST", "/rest/slot/spin", Reply::Status(500));
    // From here on each event fails. The failure path sends two of them, so the log should hold 1
    // + 2 = 3 exception lines, and the caller must still receive the original HTTP error, not the
    // analytics one.
    analytics().FailWith(std::make_exception_ptr(std::runtime_error("analytics down")));
    testsupport::LogCapture log;
    Outcome<SlotSpinResponse> out;
    auto sub = Watch(RestClient::Jackpot().SlotSpin(Payload()), out);
    TickUntil([&] { return out.Done(); }, "the failure");
    EXPECT_TRUE(Is<HttpRequestRx::HttpErrorException>(out.error));
    EXPECT_EQ(log.Count(LogLevel::Exception), 3u);  // the failure, then each analytics failure
}

// An answer with a success status but no JSON fails while it is being read, after the request
// itself has succeeded. The caller gets the JsonException, but the logging and events that go with
// a failed request do not run, and nothing is sent again.
TEST_F(SpinReport, UnparsableAnswerFailsWithoutLogOrAnalytics) {
    server.On("POST", "/rest/slot/spin", Reply::Ok("<html>maintenance</html>"));
    testsupport::LogCapture log;
    Outcome<SlotSpinResponse> out;
    auto sub = Watch(RestClient::Jackpot().SlotSpin(Payload()), out);
    TickUntil([&] { return out.Done(); }, "the parse failure");
    EXPECT_TRUE(Is<JsonException>(out.error));
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_TRUE(analytics().events().empty());
    EXPECT_EQ(server.RequestCount(), 1u);
}

// The level-up effect builds its rows from the stored prize when the caller applies the answer.
TEST_F(SpinReport, LevelUpPrizeIsStoredBeforeTheCallerRuns) {
    struct Case {
        const char* name;
        const char* answer;
        PrizeResources expected;
    };
    const Case cases[] = {
        {"with a prize", R"({"userResponse":{},"levelReward":{"coins":500,"tokens":3}})", {500, 3}},
        {"without a prize", R"({"userResponse":{}})", {1, 1}},
        {"with a null prize", R"({"userResponse":{},"levelReward":null})", {1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh user for each case, so the prize stored by the first case cannot carry over into
        // the next.
        GameData::User() = std::make_shared<User>();
        // The starting value {1, 1} differs from the prize {500, 3} and from an empty one, so the
        // cases without a prize prove that the stored value is left alone, not cleared.
        GameData::User()->LastLevelUpReward = PrizeResources{1, 1};
        server.On("POST", "/rest/slot/spin", Reply::Ok(c.answer));
        // Stays empty if the call ends in an error, which then fails the comparison instead of
        // passing unnoticed.
        std::optional<PrizeResources> seenByCaller;
        bool done = false;
        auto sub = RestClient::Jackpot().SlotSpin(Payload()).Subscribe(
            [&](const SlotSpinResponse&) {
                // Read inside the handler on purpose: a prize stored only after the caller ran
                // would show up here as the old {1, 1}, though a check after the wait would miss
                // it.
                seenByCaller = GameData::User()->LastLevelUpReward;
                done = true;
            },
            [&](std::exception_ptr) { done = true; });
        TickUntil([&] { return done; }, "the answer");
        EXPECT_EQ(seenByCaller, c.expected);
    }
}

// A production build without a key setting cannot report; it says so at the call and sends nothing.
TEST_F(SpinReport, WithoutAKeyTheReportFailsAtTheCallAndNothingIsSent) {
    UseBaseUrl(server.Url(""), /*development=*/false);
    // The call itself has to throw. The result is never subscribed to, so an error delivered
    // through the stream would not be caught here and the test would fail.
    try {
        (void)RestClient::Jackpot().SlotSpin(Payload());
        ADD_FAILURE() << "no error";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "No spin-report key for this build: set KV_SPIN_REPORT_KEY");
    }
    // Gives a request sent by mistake time to arrive before the count is read.
    frames.Advance(1);
    EXPECT_EQ(server.RequestCount(), 0u);
}

// The variant travels in the query string, and the list is a bare JSON array. Each entry leaves
// out a member that the other one has, so missing members must not make the read fail.
TEST_F(SpinReport, SlotListIsRequestedWithItsVariant) {
    server.On("GET", "/rest/slot/list",
              Reply::Ok(R"([{"slotId":1,"requiredLevel":0,"enabled":true},{"slotId":4,"requiredLevel":12,"clubRequired":true}])"));
    Outcome<std::vector<SlotInfo>> out;
    auto sub = Watch(RestClient::Jackpot().GetSlotsList(2), out);
    TickUntil([&] { return out.Done(); }, "the list");
    ASSERT_EQ(server.RequestCount(), 1u);
    EXPECT_EQ(server.Requests()[0].target, "/rest/slot/list?variant=2");
    EXPECT_TRUE(server.Requests()[0].HasHeader("Authorization"));
    ASSERT_TRUE(out.value);
    ASSERT_EQ(out.value->size(), 2u);
    // The second entry is checked because its values 4, 12 and true cannot be mistaken for
    // defaults, unlike the first entry's required level of 0.
    EXPECT_EQ((*out.value)[1].slotId, 4);
    EXPECT_EQ((*out.value)[1].requiredLevel, 12);
    EXPECT_TRUE((*out.value)[1].clubRequired);
}
