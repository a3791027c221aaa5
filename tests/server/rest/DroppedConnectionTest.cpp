// The endpoints that go out once (spin report, sign-in, token refresh, slot list) against a server
// that keeps connections alive and then drops one after reading a request, as a real network does:
// the request arrives once and the call fails on its error channel with a network error.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>

#include "foundation/AccessToken.h"
#include "foundation/GameData.h"
#include "server/rest/RestClient.h"
#include "support/game/GameServerFixture.h"
#include "support/game/Outcome.h"

using namespace game;
using namespace std::chrono_literals;
using testsupport::Is;
using testsupport::Outcome;
using testsupport::Reply;

namespace {

class DroppedConnection : public testsupport::GameServerTest {
protected:
    DroppedConnection() { GameData::Reset(); }
    ~DroppedConnection() override { GameData::Reset(); }

public:
    // Watches the call to its end; true when it failed with a network error.
    template <class T>
    bool FailsWithNetworkError(const platform::Observable<T>& call) {
        Outcome<T> out;
        auto sub = Watch(call, out);
        TickUntil([&] { return out.Done(); }, "the call's end");
        frames.Advance(5);  // a retry, were there one, would have gone out by now
        return !out.value && Is<HttpRequestRx::NetworkErrorException>(out.error);
    }

};

SlotSpinPayload Payload() {
    SlotSpinPayload p;
    p.sid = 7;
    p.b = 1000;
    p.mb = 50000;
    return p;
}

}  // namespace

// Catches the transport's silent resend on a fresh connection: a spin or a sign-in the server booked
// before the connection died would be booked twice.
TEST_F(DroppedConnection, EachSingleAttemptCallArrivesOnceAndFailsAsANetworkError) {
    struct Call {
        const char* name;
        const char* method;
        const char* path;
        std::function<bool(DroppedConnection&)> run;
    };
    const Call calls[] = {
        {"spin report", "POST", "/rest/slot/spin",
         [](DroppedConnection& t) { return t.FailsWithNetworkError(RestClient::Jackpot().SlotSpin(Payload())); }},
        {"sign-in", "POST", "/auth/login",
         [](DroppedConnection& t) { return t.FailsWithNetworkError(RestClient::Auth().Login(AuthLoginRequest{})); }},
        {"token refresh", "POST", "/auth/token/refresh",
         [](DroppedConnection& t) { return t.FailsWithNetworkError(RestClient::Auth().RefreshAuthToken("refresh-1")); }},
        {"slot list", "GET", "/rest/slot/list",
         [](DroppedConnection& t) { return t.FailsWithNetworkError(RestClient::Jackpot().GetSlotsList(2)); }},
    };
    AccessToken::Set("tok-1");
    auto& alive = KeptAliveServer();
    for (const auto& call : calls) {
        for (const auto& [ending, how] : {std::pair{Reply::Reset(), "reset"}, std::pair{Reply::Drop(), "closed"}}) {
            SCOPED_TRACE(std::string(call.name) + ", " + how + " after reading the request");
            alive.On(call.method, call.path, ending);
            WarmUpKeptAliveConnection();
            const auto before = alive.Requests();

            EXPECT_TRUE(call.run(*this));

            const auto after = alive.Requests();
            ASSERT_EQ(after.size(), before.size() + 1);
            EXPECT_EQ(after.back().path, call.path);
            EXPECT_EQ(after.back().connection, before.back().connection) << "the call must reuse the warm connection";
        }
    }
}
