// Sign-in, start-up and the player's own endpoints against a real loopback server: each operation's
// verb, target, token, body and retry count, the start-up information's address and spacing, and the
// development account tools that merge their answer into the live player.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "foundation/AccessToken.h"
#include "foundation/GameData.h"
#include "foundation/json/JsonSettings.h"
#include "platform/engine/Engine.h"
#include "server/rest/RestClient.h"
#include "support/LogCapture.h"
#include "support/game/GameServerFixture.h"
#include "support/game/Outcome.h"

using namespace game;
using platform::LogLevel;
using testsupport::Heard;
using testsupport::Is;
using testsupport::Op;
using testsupport::Operation;
using testsupport::Outcome;
using testsupport::Reply;
using testsupport::Watch;

namespace {

// Runs RestClient operations against a loopback server and checks both what goes onto the wire and
// what comes back. An operation is started into a Heard or an Outcome, TickUntil runs until it has
// ended, and the server's recorded requests and the captured log are then compared with what was
// expected. GameData and AccessToken are reached statically, so the fixture resets GameData around
// each test and the tests that depend on a token set their own. The account tools return nothing,
// so their effect is read from GameData::User() and the log.
class AccountEndpoints : public testsupport::GameServerTest {
protected:
    // Resetting on both sides means a test neither starts with a player left by an earlier one nor
    // leaves its own behind.
    AccountEndpoints() { GameData::Reset(); }
    ~AccountEndpoints() override { GameData::Reset(); }
};

}  // namespace

// One row per operation, each against a server that fails: what was sent, how often, what was logged.
TEST_F(AccountEndpoints, EachOperationSendsItsRowAndRetriesAsItsPolicySays) {
    struct Case {
        const char* name;
        Operation call;
        const char* method;
        // The path the server's reply is registered under; target is what the recorded request
        // must show.
        const char* route;
        const char* target;
        bool token;
        // An empty string differs from nullptr: DeleteAccount and ResetAccount are POSTs expected
        // to carry an empty body.
        const char* body;  // nullptr: a GET, no body read
        // Requests sent before the failure is final. The rows with 2 are all GETs; each POST is
        // sent once, so a failed change is not repeated.
        std::size_t attempts;
        // Error entries expected, one per failed attempt except for DeleteAccount, which fails
        // with none.
        std::size_t logged;
    };
    // The last member is left unset to show that an empty optional is still written to the body,
    // as "firebaseMessagingToken":null.
    const AuthLoginRequest login{AuthProviderType::GOOGLE_PLAY_GAMES, "pid", "Linux 6", "ptok", 142, std::nullopt};
    // gender, playerTitleSkin and backgroundSkin stay unset and must appear as null. The two skins
    // that are set have different shapes: the avatar becomes
    // {"id":-1,"authProviderAvatar":"GUEST"}, the frame {"skinId":7}.
    UserProfileUpdateRequest profile;
    profile.nickname = "Neo";
    profile.countryCode = "PL";
    profile.avatarSkin = SkinsSetUserAvatarRequest(-1, AuthProviderType::GUEST);
    profile.frameSkin = SkinsSetUserSkinRequest(7);
    const GameSettingsUpdate settings{true, std::nullopt};
    const UserNotificationsSettingsUpdate notifications{true, false, true};
    // The lambdas that capture by reference use the request objects above, which must therefore
    // outlive the loop that runs the rows.
    const Case cases[] = {
        {"GetInitialInfo", Op([] { return RestClient::InitialInfo().GetInitialInfo(); }), "GET", "/", "/", false,
         nullptr, 2, 2},
        {"Login", Op([&] { return RestClient::Auth().Login(login); }), "POST", "/auth/login", "/auth/login", false,
         R"({"authProvider":"GOOGLE_PLAY_GAMES","providerUserId":"pid","operatingSystem":"Linux 6",)"
         R"("authProviderToken":"ptok","versionCode":142,"firebaseMessagingToken":null})",
         1, 1},
        {"RefreshAuthToken", Op([] { return RestClient::Auth().RefreshAuthToken("r-1"); }), "POST",
         "/auth/token/refresh", "/auth/token/refresh", false, R"({"refreshToken":"r-1"})", 1, 1},
        {"GetExternalApiToken", Op([] { return RestClient::User().GetExternalApiToken(); }), "GET",
         "/rest/user/external-api/token", "/rest/user/external-api/token", true, nullptr, 2, 2},
        {"UpdateUserProfile", Op([&] { return RestClient::User().UpdateUserProfile(profile); }), "POST",
         "/rest/user/profile", "/rest/user/profile", true, R"({"nickname":"Neo","countryCode":"PL","gender":null,"avatarSkin":{"id":-1,"authProviderAvatar":"GUEST"},)"
         R"("frameSkin":{"skinId":7},"playerTitleSkin":null,"backgroundSkin":null})",
         1, 1},
        {"GetUserWithRankingPlace", Op([] { return RestClient::User().GetUserWithRankingPlace(42); }), "GET",
         "/rest/user/42", "/rest/user/42", true, nullptr, 1, 1},
        {"LoadUserSkins", Op([] { return RestClient::User().LoadUserSkins(); }), "GET", "/rest/skins", "/rest/skins",
         true, nullptr, 1, 1},
        {"LoadUserSkinsGallery", Op([] { return RestClient::User().LoadUserSkinsGallery(42); }), "GET",
         "/rest/skins/users/42/showcase", "/rest/skins/users/42/showcase", true, nullptr, 1, 1},
        {"DeleteAccount", Op([] { return RestClient::User().DeleteAccount(); }), "POST", "/rest/user/delete",
         "/rest/user/delete", true, "", 1, 0},
        {"ResetAccount", Op([] { return RestClient::User().ResetAccount(); }), "POST", "/rest/user/reset",
         "/rest/user/reset", true, "", 1, 1},
        {"GetStats", Op([] { return RestClient::UserStats().GetStats(); }), "GET", "/rest/user-stats",
         "/rest/user-stats", true, nullptr, 2, 2},
        {"GetUserStats", Op([] { return RestClient::UserStats().GetUserStats(42); }), "GET",
         "/rest/user-stats/users/42", "/rest/user-stats/users/42", true, nullptr, 2, 2},
        {"UpdateUserGameSettings", Op([&] { return RestClient::GameSettingsWs().UpdateUserGameSettings(settings); }),
         "POST", "/rest/user/game-settings", "/rest/user/game-settings", true,
         R"({"playingWithTheScreen":true,"blockClubInvitations":null})", 1, 1},
        {"UpdateUserNotificationsSettings",
         Op([&] { return RestClient::NotificationsWs().UpdateUserNotificationsSettings(notifications); }), "POST",
         "/rest/notifications/settings/update", "/rest/notifications/settings/update", true,
         R"({"clubRewardsNotificationEnabled":true,"missedDayStreakNotificationEnabled":false,)"
         R"("bronzeWheelNotificationEnabled":true})",
         1, 1},
        {"GetAppRateReward", Op([] { return RestClient::AppRate().GetAppRateReward(); }), "GET", "/rest/app/rate/reward",
         "/rest/app/rate/reward", true, nullptr, 2, 2},
        {"RateAppRequest", Op([] { return RestClient::AppRate().RateAppRequest(AppRateRequest{4}); }), "POST",
         "/rest/app/rate", "/rest/app/rate", true, R"({"note":4})", 1, 1},
    };
    // Set for the token-free rows too, so that they are checked while a token is there to be sent
    // by mistake.
    AccessToken::Set("tok-3");
    // The server's record grows across rows, so this holds the index of the current row's first
    // request. GetInitialInfo sends 2, which moves it to 2; after Login the size is 3, giving 3 -
    // 2 = 1 attempt, found at requests[2].
    std::size_t seen = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.On(c.method, c.route, Reply::Status(500, R"({"message":"no","hash":"h"})"));
        // A new capture per row keeps the errors of earlier rows out of the count.
        testsupport::LogCapture log;
        Heard heard;
        auto sub = c.call(heard);
        // Waits for the operation to end, not for its first failure, so a second attempt is
        // already recorded when the requests are counted.
        TickUntil([&] { return heard.Done(); }, "the final failure");
        const auto requests = server.Requests();
        // Must be an ASSERT: with no request sent, requests[seen] below would read past the end.
        ASSERT_EQ(requests.size() - seen, c.attempts);
        testsupport::ExpectSent(requests[seen], c.method, c.target, c.token ? "tok-3" : nullptr, c.body);
        seen = requests.size();
        EXPECT_EQ(log.Count(LogLevel::Error), c.logged);
        sub.Dispose();
    }
}

// Start-up runs before any session: the bare base address, the token-free header set in its order,
// and a second attempt 2 s of game time after the first failure.
TEST_F(AccountEndpoints, StartUpInformationIsFetchedFromTheBareBaseTwiceTwoSecondsApart) {
    StartLocalisation();
    // With a token in place, a missing Authorization header shows that it was withheld, not that
    // there was none to send.
    AccessToken::Set("stale");
    // The good reply leaves out clubTournamentStartTime and varnholdIntegrationFeatureFlag, so
    // that the checks at the end can tell what an absent key becomes.
    server.OnSequence("GET", "/",
                      {Reply::Status(503, R"({"message":"busy","hash":"h"})"),
                       Reply::Ok(R"({"serverTime":1767000000000,"requiredClientVersion":140,"clubTournamentStarted":true,)"
                                 R"("clubTournamentEndTime":1767100000000,"globalExpMultiplier":1.5,"spinBoxId":8})")});
    testsupport::LogCapture log;
    Outcome<StartInfo> out;
    auto sub = Watch(RestClient::InitialInfo().GetInitialInfo(), out);
    // The subscriber is not told of a failure that will be retried, so the error log is what marks
    // the moment the first attempt failed.
    TickUntil([&] { return log.Count(LogLevel::Error) == 1; }, "the first failure");
    const double failedAt = platform::Time::time();
    TickUntil([&] { return out.Done(); }, "the answer");
    ASSERT_EQ(server.RequestCount(), 2u);
    // The clock is read when the answer arrives, not when the second request leaves, so the
    // difference also contains that round trip. Hence only a lower bound is checked.
    EXPECT_GE(platform::Time::time() - failedAt, 2.0);

    // Covers both attempts, since the retry must repeat the target and the headers of the first.
    for (const auto& r : server.Requests()) {
        EXPECT_EQ(r.target, "/");
        // Headers outside the five names are ignored; the rest keep the order they were received
        // in, so the comparison also catches a changed order or a header sent twice.
        std::vector<std::string> names;
        for (const auto& [name, value] : r.headers)
            if (name == "Accept" || name == "Accept-Language" || name == "Content-Type" || name == "Client-Version" ||
                name == "Authorization")
                names.push_back(name + ": " + value);
        // Authorization is among the names collected but not among those expected, so sending the
        // token would add an entry and fail here.
        EXPECT_EQ(names, (std::vector<std::string>{"Accept: application/json", "Accept-Language: en",
                                                   "Content-Type: application/json", "Client-Version: 142"}));
    }
    ASSERT_TRUE(out.value);
    // Millisecond times such as this are far above the 32-bit limit of 2147483647, so a narrower
    // field would not hold them.
    EXPECT_EQ(out.value->serverTime, 1767000000000);
    EXPECT_EQ(out.value->requiredClientVersion, 140);
    EXPECT_TRUE(out.value->clubTournamentStarted);
    EXPECT_EQ(out.value->clubTournamentEndTime, 1767100000000);
    // The key is absent from the reply, which must give an empty optional and not a time of zero.
    EXPECT_FALSE(out.value->clubTournamentStartTime);
    EXPECT_EQ(out.value->globalExpMultiplier, 1.5);
    EXPECT_EQ(out.value->spinBoxId, 8);
    EXPECT_TRUE(out.value->varnholdIntegrationFeatureFlag);  // on unless the server turns it off
}

// Checks that nested objects, enum names, a date text and a list all reach their typed fields. The
// request is left at its defaults because only the reply matters here.
TEST_F(AccountEndpoints, SignInAnswerIsReadWhole) {
    server.On("POST", "/auth/login",
              Reply::Ok(R"({"user":{"id":5,"profile":{"coins":10,"level":2}},"accessToken":"a","refreshToken":"r",)"
                        R"("isBanned":true,"bannedUntil":"2027-01-02 03:04:05","userAuthProviders":["GUEST","APPLE_ID"],)"
                        R"("clubPermissions":{"role":"LEADER","kickingMembers":true}})"));
    Outcome<UserLoginResponse> out;
    auto sub = Watch(RestClient::Auth().Login(AuthLoginRequest{}), out);
    TickUntil([&] { return out.Done(); }, "the answer");
    ASSERT_TRUE(out.value);
    EXPECT_EQ(out.value->user.id, 5);
    EXPECT_EQ(out.value->user.profile->level.Value(), 2);
    EXPECT_EQ(out.value->accessToken, "a");
    EXPECT_EQ(out.value->refreshToken, "r");
    EXPECT_TRUE(out.value->isBanned);
    ASSERT_TRUE(out.value->bannedUntil);
    // The year and the second are the first and last parts of "2027-01-02 03:04:05", so a text
    // read only in part would show.
    EXPECT_EQ(out.value->bannedUntil->year, 2027);
    EXPECT_EQ(out.value->bannedUntil->second, 5);
    EXPECT_EQ(out.value->userAuthProviders,
              (std::vector<AuthProviderType>{AuthProviderType::GUEST, AuthProviderType::APPLE_ID}));
    ASSERT_TRUE(out.value->clubPermissions);
    EXPECT_EQ(out.value->clubPermissions->role, ClubMemberRole::LEADER);
    EXPECT_TRUE(out.value->clubPermissions->kickingMembers);
}

// Both ignore what the server says on success: an empty reply is a success, not a parse failure.
TEST_F(AccountEndpoints, RepliesOfNothingYieldOneValueEvenWhenEmpty) {
    server.On("POST", "/rest/user/delete", Reply::Ok(""));
    // This reply lacks a content type as well as a body, and neither may turn the success into an
    // error.
    server.On("POST", "/rest/notifications/settings/update", Reply::Ok("").WithContentType(""));
    Outcome<platform::Unit> deleted, saved;
    // Both operations run at the same time, so the wait below has to cover the two outcomes.
    auto a = Watch(RestClient::User().DeleteAccount(), deleted);
    auto b = Watch(RestClient::NotificationsWs().UpdateUserNotificationsSettings({}), saved);
    TickUntil([&] { return deleted.Done() && saved.Done(); }, "both replies");
    // Completion alone is not enough: a caller that acts on the value would never hear of the
    // success if no Unit were delivered.
    EXPECT_TRUE(deleted.value && deleted.completed);
    EXPECT_TRUE(saved.value && saved.completed);
}

// The account tools answer with the player's new record; the views bound to it must see the change,
// and a bad reply must leave the record alone.
TEST_F(AccountEndpoints, DevelopmentToolsMergeTheirAnswerIntoTheLivePlayer) {
    const char* live = R"({"id":1,"profile":{"coins":100,"tokens":5,"level":3},"misc":{},"gameSettings":{},
                          "notificationSettings":{}})";
    struct Case {
        const char* name;
        // The tools return void, so there is nothing to subscribe to and the test has to watch the
        // player and the log instead.
        void (UserWs::*call)();
        const char* path;
    };
    const Case cases[] = {
        {"Add1M", &UserWs::Add1M, "/rest/user/add1m"},
        {"Add100M", &UserWs::Add100M, "/rest/user/add100m"},
        {"Add10Tokens", &UserWs::Add10Tokens, "/rest/user/add10tokens"},
        {"Add100Tokens", &UserWs::Add100Tokens, "/rest/user/add100tokens"},
        {"Add1Lvl", &UserWs::Add1Lvl, "/rest/user/add1lvl"},
        {"Add100Lvls", &UserWs::Add100Lvls, "/rest/user/add100lvls"},
    };
    AccessToken::Set("dev");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row starts again from level 3; otherwise the level 4 merged by the previous row
        // would end the wait below at once.
        GameData::User() = std::make_shared<User>(JsonSettings::Deserialize<User>(live));
        // A copy of the property, taken before the merge as a bound view would hold it. It sees
        // the new value only if the merge writes into the existing property; replacing the
        // property would leave seenCoins empty.
        auto coins = GameData::User()->profile->coins;
        std::vector<std::int64_t> seenCoins;
        // Changes() does not report the present value, so the starting 100 is not expected in
        // seenCoins.
        auto watch = coins.Changes().Subscribe([&](std::int64_t v) { seenCoins.push_back(v); });
        const auto before = server.RequestCount();

        // Every tool gets the same answer, coins 100 to 1000100 and level 3 to 4, so the rows
        // check the path and the merge, not the amount a tool's name suggests.
        server.On("POST", c.path, Reply::Ok(R"({"profile":{"coins":1000100,"tokens":5,"level":4},"misc":{},"gameSettings":{}})"));
        (RestClient::User().*c.call)();
        TickUntil([&] { return GameData::User()->profile->level.Value() == 4; }, "the merge");
        EXPECT_EQ(seenCoins, (std::vector<std::int64_t>{1000100}));
        // Requests pile up over the rows, so the count taken before the call is the index of the
        // one it sent.
        const auto sent = server.Requests()[before];
        EXPECT_EQ(sent.method, "POST");
        EXPECT_EQ(sent.Header("Authorization"), "Bearer dev");

        // A reply that is not a player, then a failed request: logged, nothing written.
        for (const auto& reply : {Reply::Ok(R"({"profile":{"coins":null}})"), Reply::Status(500)}) {
            testsupport::LogCapture log;
            server.On("POST", c.path, reply);
            const auto count = server.RequestCount();
            (RestClient::User().*c.call)();
            // Either kind of bad reply must end as one entry at Exception level, which is the only
            // sign the caller gets.
            TickUntil([&] { return log.Count(LogLevel::Exception) == 1; }, "the logged failure");
            // One request per call, so the failure was logged without a retry before it.
            EXPECT_EQ(server.RequestCount(), count + 1);
        }
        EXPECT_EQ(coins.Value(), 1000100);
        // The value alone would miss a write that was later undone; a size still at 1 shows that
        // no other change was published in between.
        EXPECT_EQ(seenCoins.size(), 1u);
        watch.Dispose();
    }
}
