// The stand-in game server's calls over loopback, as the client makes them: its replies must read
// back with the client's own records and JSON settings.
#include <gtest/gtest.h>
#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>
#include <nlohmann/json.hpp>

#include "apps/StandInSession.h"
#include "foundation/json/JsonSettings.h"
#include "foundation/model/GameEventInfo.h"
#include "foundation/rewards/CollectRewardResponse.h"
#include "platform/crypto/Aes128Cbc.h"
#include "platform/net/WebSocketClient.h"
#include "server/rest/AuthWS.h"
#include "server/rest/GameTutorialWS.h"
#include "server/rest/UserStatsWS.h"
#include "foundation/model/UserWithRankingPlaceResponse.h"
#include "server/rest/InitialInfoWS.h"
#include "server/rest/JackpotWS.h"
#include "server/rest/SlotRoomsWS.h"
#include "apps/SpinReports.h"
#include "server/rest/UserWs.h"
#include "support/TempDir.h"

namespace {

using standin::Encrypt;
using standin::kKey;
using standin::Report;

// Starts a game server on loopback before each fixture test and talks to it the way the client
// does: sign in, send the access token as a bearer header, read the JSON reply back into the
// client's records. Where a reply is not enough, a test asks the server object itself through
// FindPlayer. Calling StartServer again within a test replaces the running server, which is how
// the tests show that players outlast a restart while access tokens do not. The socket tests also
// open a separate notifications port, and the setup tests at the end of the namespace construct
// servers without this fixture.
class StandInServerTest : public standin::StandInSessionTest {
protected:
    StandInServerTest() { StartServer(); }

    // With data, the server reads the game's resources (skins, store) from data/.
    void StartServer(std::int64_t startingCoins = 1000, std::int32_t startingLevel = 1, bool tutorial = true,
                     bool withData = false) {
        // Starts from the base fixture's options and overrides just what a test varies. Launch
        // then puts a new server behind the shared server and client members, so nothing obtained
        // from the earlier server object should be used after a second call.
        auto options = BaseOptions();
        // These two machines are what the tests can spin on, and their order matters: the lobby
        // list is expected to show 9001 before 3. A report or room for another id, such as 77, is
        // expected to get 400.
        options.slotIds = {9001, 3};
        options.startingCoins = startingCoins;
        options.startingLevel = startingLevel;
        options.tutorialForNewPlayers = tutorial;
        if (withData) options.storeDataDir = KV_DATA_DIR;
        Launch(options);
    }

    // Sends the body exactly as given, so a caller encrypts a valid report first and a refusal
    // test can pass plain text or damaged blocks through the same path.
    httplib::Result Spin(const std::string& token, const std::string& body) {
        return client->Post("/rest/slot/spin", {{"Authorization", "Bearer " + token}}, body, "application/octet-stream");
    }

    // Reads the text of an error reply. It throws if the body is not JSON or has no message field,
    // so a refusal without a readable message fails the test even where the status is right.
    static std::string Message(const httplib::Result& res) {
        return game::JsonSettings::Parse(res->body).at("message").get<std::string>();
    }
};

TEST_F(StandInServerTest, StartInfoCarriesTheServerTime) {
    auto res = client->Get("/");
    ASSERT_TRUE(res);
    ASSERT_EQ(res->status, 200);
    auto info = game::JsonSettings::Deserialize<game::StartInfo>(res->body);
    // The bound separates epoch milliseconds from seconds: the same moment counted in seconds is
    // about a thousand times smaller and would fail.
    EXPECT_GT(info.serverTime, 1'700'000'000'000);
    EXPECT_EQ(info.requiredClientVersion, 0);
}

TEST_F(StandInServerTest, GuestSignInCreatesThePlayerOnceAndIssuesFreshTokens) {
    auto first = SignIn();
    // These four parts are nullable in the record, so their presence is asserted before the lines
    // below dereference the profile.
    ASSERT_TRUE(first.user.profile && first.user.misc && first.user.notificationSettings && first.user.gameSettings);
    EXPECT_EQ(first.user.profile->coins.Value(), 1000);
    EXPECT_EQ(first.user.profile->level.Value(), 1);
    EXPECT_FALSE(first.accessToken.empty());
    EXPECT_FALSE(first.refreshToken.empty());

    // The same device signing in again must find its player, so the id stays while the access
    // token changes; a different device id must give a different player.
    auto again = SignIn();
    EXPECT_EQ(again.user.id, first.user.id);
    EXPECT_NE(again.accessToken, first.accessToken);
    EXPECT_NE(SignIn("device-2").user.id, first.user.id);
}

TEST_F(StandInServerTest, SignInRefusesMalformedOrAnonymousRequests) {
    // The four bodies fail at different depths: not JSON, a known provider with an empty user id,
    // valid JSON that is not an object, and an object naming an unknown provider.
    for (std::string body : {"{not json", R"({"authProvider":"GUEST","providerUserId":""})", R"([1,2])",
                             R"({"authProvider":"NOBODY","providerUserId":"x"})"}) {
        auto res = client->Post("/auth/login", body, "application/json");
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, 400) << body;
        EXPECT_FALSE(Message(res).empty());
    }
}

TEST_F(StandInServerTest, RefreshNeedsTheSignInsRefreshToken) {
    auto login = SignIn();
    auto res = client->Post("/auth/token/refresh", R"({"refreshToken":")" + login.refreshToken + R"("})", "application/json");
    ASSERT_TRUE(res);
    ASSERT_EQ(res->status, 200) << res->body;
    auto renewed = game::JsonSettings::Deserialize<game::UserAuthAccessTokenResponse>(res->body).accessToken;
    // Using the renewed token on a call that demands one proves that it was registered with the
    // server, not merely returned.
    auto list = client->Get("/rest/slot/list?variant=0", {{"Authorization", "Bearer " + renewed}});
    EXPECT_EQ(list->status, 200);

    // A readable body with an unknown or empty token is an authorisation failure, 401, while a
    // body that cannot be read as JSON is a bad request, 400. The client can tell the two cases
    // apart by status.
    EXPECT_EQ(client->Post("/auth/token/refresh", R"({"refreshToken":"forged"})", "application/json")->status, 401);
    EXPECT_EQ(client->Post("/auth/token/refresh", R"({"refreshToken":""})", "application/json")->status, 401);
    EXPECT_EQ(client->Post("/auth/token/refresh", "refresh please", "application/json")->status, 400);
}

TEST_F(StandInServerTest, SlotListNeedsAKnownTokenAndListsTheMachinesInOrder) {
    EXPECT_EQ(client->Get("/rest/slot/list?variant=0")->status, 401);
    EXPECT_EQ(client->Get("/rest/slot/list?variant=0", {{"Authorization", "Bearer nobody"}})->status, 401);

    auto res = client->Get("/rest/slot/list?variant=0", {{"Authorization", "Bearer " + SignIn().accessToken}});
    ASSERT_EQ(res->status, 200);
    auto slots = game::JsonSettings::Deserialize<std::vector<game::SlotInfo>>(res->body);
    ASSERT_EQ(slots.size(), 2u);
    EXPECT_EQ(slots[0].slotId, 9001);
    EXPECT_EQ(slots[1].slotId, 3);
    EXPECT_TRUE(slots[1].enabled);
    // The reply's order is not the whole check: sortingOrder must rise as well, so a client that
    // sorts by that field arrives at the same sequence.
    EXPECT_LT(slots[0].sortingOrder, slots[1].sortingOrder);
}

TEST_F(StandInServerTest, SpinBooksThePriceAndTheWin) {
    struct Case {
        std::int64_t bet, won, purchase, balance;
    };
    // From 1000 coins, one after the other: a loss, a win, a bonus purchase (its cost is the price),
    // and a bet of the whole balance.
    const Case cases[] = {{100, 0, 0, 900}, {100, 350, 0, 1150}, {100, 0, 500, 650}, {650, 0, 0, 0}};
    // One token serves the four spins, so each balance builds on the one before: 1000 - 100 = 900,
    // then 900 - 100 + 350 = 1150, then 1150 - 500 = 650 because the purchase replaces the bet as
    // the price, then 650 - 650 = 0.
    auto token = SignIn().accessToken;
    for (const auto& c : cases) {
        auto res = Spin(token, Encrypt(Report(c.bet, c.won, c.purchase)));
        ASSERT_TRUE(res);
        ASSERT_EQ(res->status, 200) << res->body;
        auto answer = game::JsonSettings::Deserialize<game::SlotSpinResponse>(res->body);
        ASSERT_TRUE(answer.userResponse.profile);
        EXPECT_EQ(answer.userResponse.profile->coins.Value(), c.balance) << "bet " << c.bet << " won " << c.won;
    }
    // Every price is experience: 1350 so far.
    auto player = server->FindPlayer("device-1");
    // The experience is the sum of the prices, 100 + 100 + 500 + 650 = 1350; the win of 350 adds
    // nothing to it. The level staying at 1 shows that this is still short of what the first level
    // requires.
    ASSERT_TRUE(player);
    EXPECT_EQ(player->level, 1);
    EXPECT_DOUBLE_EQ(player->points, 1350);
    EXPECT_EQ(player->spins, 4);
}

// Catches a tool that changes another player, answers the old values, or is open without a token.
TEST_F(StandInServerTest, TheAccountToolsGrantToTheSignedInPlayerAndResetStartsItAfresh) {
    auto token = SignIn().accessToken;
    const httplib::Headers bearer{{"Authorization", "Bearer " + token}};
    // Posts to one tool and returns the user it answers. It uses EXPECT because gtest's ASSERT
    // macros return without a value and cannot be used in a lambda that returns a User; with no
    // reply at all it reads an empty object instead of dereferencing a missing result.
    auto user = [&](const char* path) {
        auto res = client->Post(path, bearer, "", "application/json");
        EXPECT_TRUE(res && res->status == 200) << path;
        return game::JsonSettings::Deserialize<game::User>(res ? res->body : "{}");
    };
    // The losing spin moves the player off the starting values, to 900 coins and one spin, so that
    // the reset further down has a balance and a spin count to undo.
    ASSERT_EQ(Spin(token, Encrypt(Report(100, 0, 0)))->status, 200);
    EXPECT_EQ(user("/rest/user/add10tokens").profile->tokens.Value(), 10);
    EXPECT_EQ(user("/rest/user/add100tokens").profile->tokens.Value(), 110);
    // The grants add up across calls: 900 + 1,000,000 here, then another 100,000,000 on top in the
    // next line. An answer built from the values before the grant would be one step behind.
    EXPECT_EQ(user("/rest/user/add1m").profile->coins.Value(), 900 + 1'000'000);
    EXPECT_EQ(user("/rest/user/add100m").profile->coins.Value(), 900 + 101'000'000);
    EXPECT_EQ(user("/rest/user/add1lvl").profile->level.Value(), 2);
    EXPECT_EQ(user("/rest/user/add100lvls").profile->level.Value(), 102);
    const auto fresh = user("/rest/user/reset");
    EXPECT_EQ(fresh.profile->coins.Value(), 1000);
    EXPECT_EQ(fresh.profile->tokens.Value(), 0);
    EXPECT_EQ(fresh.profile->level.Value(), 1);
    EXPECT_EQ(server->FindPlayer("device-1")->spins, 0);
    // The same call without the bearer header, after the reset, so a 401 can only come from the
    // missing token.
    auto refused = client->Post("/rest/user/add1m", "", "application/json");
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->status, 401);
}

// Would catch settings not kept with the player (or lost on a restart), a deletion that leaves the
// device's player or its session, and the starting level ignored.
TEST_F(StandInServerTest, SettingsAreKeptWithThePlayerAndDeletionStartsTheDeviceAfresh) {
    // Replaces the server the constructor started, before anyone has signed in, so the device's
    // player is created under starting level 10 and not 1.
    StartServer(1000, 10);
    auto login = SignIn();
    EXPECT_EQ(login.user.profile->level.Value(), 10);
    const httplib::Headers bearer{{"Authorization", "Bearer " + login.accessToken}};
    auto game = client->Post("/rest/user/game-settings", bearer, R"({"blockClubInvitations":true})", "application/json");
    ASSERT_TRUE(game);
    ASSERT_EQ(game->status, 200) << game->body;
    const auto answered = game::JsonSettings::Deserialize<game::UserGameSettings>(game->body);
    EXPECT_TRUE(answered.blockClubInvitations);
    // The body did not name this switch, so it has to come back with its default of false instead
    // of being switched on along with the other.
    EXPECT_FALSE(answered.playingWithTheScreen);
    auto notifications = client->Post("/rest/notifications/settings/update", bearer,
                                      R"({"clubRewardsNotificationEnabled":false,"missedDayStreakNotificationEnabled":true,)"
                                      R"("bronzeWheelNotificationEnabled":true})",
                                      "application/json");
    ASSERT_TRUE(notifications);
    EXPECT_EQ(notifications->status, 200);
    // An array is valid JSON but names no settings. Its 400 also must not disturb what was saved
    // just above, which the checks after the restart would reveal.
    EXPECT_EQ(client->Post("/rest/user/game-settings", bearer, "[]", "application/json")->status, 400);

    StartServer(1000, 10);  // the players file keeps them
    auto again = SignIn();
    EXPECT_EQ(again.user.id, login.user.id);
    EXPECT_TRUE(again.user.gameSettings->blockClubInvitations);
    EXPECT_TRUE(again.user.notificationSettings->missedDayStreakNotificationEnabled);
    EXPECT_FALSE(again.user.notificationSettings->clubRewardsNotificationEnabled);

    // The token comes from the sign-in after the restart, since access tokens of the earlier run
    // are no longer accepted. Once the player is deleted this session must be dead too: the second
    // delete and the slot list both answer 401.
    const httplib::Headers session{{"Authorization", "Bearer " + again.accessToken}};
    EXPECT_EQ(client->Post("/rest/user/delete", session, "", "application/json")->status, 200);
    EXPECT_EQ(client->Post("/rest/user/delete", session, "", "application/json")->status, 401);
    EXPECT_EQ(client->Get("/rest/slot/list", session)->status, 401);
    EXPECT_FALSE(server->FindPlayer("device-1"));
    auto fresh = SignIn();
    // A new id together with default settings shows that the device got a new player and not the
    // deleted one revived.
    EXPECT_NE(fresh.user.id, login.user.id);
    EXPECT_FALSE(fresh.user.gameSettings->blockClubInvitations);
}

// Would catch a settings save that resets the switches it does not name: a body that is not a JSON
// object or names no switch is refused and changes nothing, and a partial save keeps the others
// (its keys read in any letter case, as the client's JSON reads them).
TEST_F(StandInServerTest, ASettingsSaveChangesOnlyTheSwitchesItNames) {
    SignIn();
    // Every switch is turned on first. If a refused or partial save reset the ones it does not
    // name to false, the difference would show; starting from false it would go unnoticed.
    ASSERT_EQ(Post("/rest/user/game-settings", R"({"playingWithTheScreen":true,"blockClubInvitations":true})")->status,
              200);
    ASSERT_EQ(Post("/rest/notifications/settings/update",
                   R"({"clubRewardsNotificationEnabled":true,"missedDayStreakNotificationEnabled":true,)"
                   R"("bronzeWheelNotificationEnabled":true})")
                  ->status,
              200);
    // Six bodies on two calls give twelve refusals. Of the six, an object with just an unknown key
    // is the subtle one: it parses, but accepting it would report success for a save that changed
    // nothing.
    for (const char* path : {"/rest/user/game-settings", "/rest/notifications/settings/update"})
        for (const char* body : {"null", R"({"enabled":false})", "{}", "[]", "false", ""}) {
            auto res = Post(path, body);
            EXPECT_EQ(res->status, 400) << path << " " << body;
            EXPECT_TRUE(game::JsonSettings::Parse(res->body).contains("message")) << res->body;
        }
    auto player = server->FindPlayer("device-1");
    EXPECT_TRUE(player->playingWithTheScreen && player->blockClubInvitations && player->clubRewardsNotifications &&
                player->missedDayStreakNotifications && player->bronzeWheelNotifications);

    // The key starts with a capital letter and an unknown key stands beside it. The save must
    // succeed because one switch is recognised; unlike the body with only an unknown key, the
    // extra one here does no harm.
    auto game = Post("/rest/user/game-settings", R"({"PlayingWithTheScreen":false,"unknown":true})");
    ASSERT_EQ(game->status, 200) << game->body;
    const auto answered = game::JsonSettings::Deserialize<game::UserGameSettings>(game->body);
    EXPECT_FALSE(answered.playingWithTheScreen);
    EXPECT_TRUE(answered.blockClubInvitations);
    ASSERT_EQ(Post("/rest/notifications/settings/update", R"({"bronzeWheelNotificationEnabled":false})")->status, 200);
    // Looked up again after both saves, so these checks do not depend on what the earlier lookup
    // returned. Of the five switches, the two that were named are now false and the other three
    // are still true.
    player = server->FindPlayer("device-1");
    EXPECT_FALSE(player->playingWithTheScreen);
    EXPECT_TRUE(player->blockClubInvitations);
    EXPECT_TRUE(player->clubRewardsNotifications);
    EXPECT_TRUE(player->missedDayStreakNotifications);
    EXPECT_FALSE(player->bronzeWheelNotifications);
}

// Would catch a game event that ignores the store-event option, a rating that credits twice or
// takes a note outside 1 to 5, and a rated mark lost with the players file.
TEST_F(StandInServerTest, GameEventAndRatingCreditTheRewardOnceAndMarkThePlayer) {
    auto login = SignIn();
    const httplib::Headers bearer{{"Authorization", "Bearer " + login.accessToken}};
    auto event = client->Get("/rest/game-event", bearer);
    ASSERT_TRUE(event);
    ASSERT_EQ(event->status, 200) << event->body;
    EXPECT_FALSE(game::JsonSettings::Deserialize<game::GameEventInfo>(event->body).isShopEvent);
    EXPECT_EQ(client->Get("/rest/game-event")->status, 401);

    auto reward = client->Get("/rest/app/rate/reward", bearer);
    ASSERT_EQ(reward->status, 200) << reward->body;
    const auto offered = game::JsonSettings::Deserialize<game::Reward>(reward->body);
    ASSERT_EQ(offered.components.size(), 1u);
    EXPECT_EQ(offered.components[0].type, game::RewardType::COINS);
    // The amount is taken from the offer instead of being written into the test, so the later
    // balances check that the reward credited is the reward shown, whatever its size.
    const auto coins = offered.components[0].value;
    EXPECT_GT(coins, 0);

    // 0 and 6 lie just outside the accepted range of 1 to 5. These refusals come before the valid
    // note on purpose: if one of them marked the player as rated, the note of 4 below would be
    // refused in turn.
    for (const char* bad : {R"({"note":0})", R"({"note":6})", "[]"})
        EXPECT_EQ(client->Post("/rest/app/rate", bearer, bad, "application/json")->status, 400) << bad;
    auto rated = client->Post("/rest/app/rate", bearer, R"({"note":4})", "application/json");
    ASSERT_EQ(rated->status, 200) << rated->body;
    const auto answer = game::JsonSettings::Deserialize<game::CollectRewardResponse>(rated->body);
    EXPECT_EQ(answer.updatedUser.profile->coins.Value(), 1000 + coins);
    EXPECT_TRUE(answer.updatedUser.misc->appRated);
    // A second rating with a valid note is refused, so the 400 is about the player having rated
    // already. After the restart the balance is still 1000 plus one reward.
    EXPECT_EQ(client->Post("/rest/app/rate", bearer, R"({"note":5})", "application/json")->status, 400);

    StartServer();
    auto again = SignIn();
    EXPECT_TRUE(again.user.misc->appRated);
    EXPECT_EQ(again.user.profile->coins.Value(), 1000 + coins);

    // The store-event option.
    client.reset();
    server.reset();
    // These options are built from their defaults and not from BaseOptions, with the report key
    // and the store event as the two exceptions. The old client and server are released first
    // because both members are reused.
    gameserver::ServerOptions options;
    options.spinReportKey = kKey;
    options.storeEvent = true;
    server = std::make_unique<gameserver::StandInServer>(options);
    // Start is given port 0 and its return value is the port the client connects to, so the test
    // needs no fixed port that another process might hold.
    client = std::make_unique<httplib::Client>("127.0.0.1", server->Start(0));
    auto fresh = SignIn();
    auto shop = client->Get("/rest/game-event", {{"Authorization", "Bearer " + fresh.accessToken}});
    ASSERT_EQ(shop->status, 200) << shop->body;
    EXPECT_TRUE(game::JsonSettings::Deserialize<game::GameEventInfo>(shop->body).isShopEvent);
}

// Would catch the tutorial's reward credited twice, its flag lost with the players file, or the
// option that starts players past it ignored.
TEST_F(StandInServerTest, TheTutorialRewardIsClaimedOnceAndClearsTheFlag) {
    auto login = SignIn();
    EXPECT_TRUE(login.user.misc->tutorialAvailable);
    const httplib::Headers bearer{{"Authorization", "Bearer " + login.accessToken}};
    EXPECT_EQ(client->Get("/rest/game-tutorial")->status, 401);
    auto offer = client->Get("/rest/game-tutorial", bearer);
    ASSERT_EQ(offer->status, 200) << offer->body;
    const auto offered = game::JsonSettings::Deserialize<game::GameTutorialRewardResponse>(offer->body);
    ASSERT_EQ(offered.reward.components.size(), 1u);
    EXPECT_EQ(offered.reward.components[0].type, game::RewardType::COINS);
    // Kept from the offer so that the claim can be checked against it: the balance must rise from
    // 1000 by this amount, once.
    const auto coins = offered.reward.components[0].value;

    auto claim = client->Post("/rest/game-tutorial", bearer, "", "application/json");
    ASSERT_EQ(claim->status, 200) << claim->body;
    const auto answer = game::JsonSettings::Deserialize<game::CollectRewardResponse>(claim->body);
    ASSERT_TRUE(answer.HasClaimedReward());
    EXPECT_EQ(answer.updatedUser.profile->coins.Value(), 1000 + coins);
    EXPECT_FALSE(answer.updatedUser.misc->tutorialAvailable);
    auto again = client->Post("/rest/game-tutorial", bearer, "", "application/json");
    EXPECT_EQ(again->status, 400);
    // Parsed with the JSON library directly, because the check is on the raw keys of the refusal,
    // and both message and hash have to be present.
    const auto refusal = nlohmann::json::parse(again->body);
    EXPECT_TRUE(refusal.contains("message") && refusal.contains("hash")) << again->body;

    StartServer();
    auto later = SignIn();
    EXPECT_FALSE(later.user.misc->tutorialAvailable);
    EXPECT_EQ(later.user.profile->coins.Value(), 1000 + coins);
    StartServer(1000, 1, false);
    // A second device is needed here. The first one's flag was cleared by its claim and would read
    // false whatever the option says, whereas a new player shows whether the option is honoured.
    EXPECT_FALSE(SignIn("device-2").user.misc->tutorialAvailable);
}

TEST_F(StandInServerTest, SpinExperienceRaisesTheLevel) {
    // The balance must cover a single bet worth more than a whole level, which the usual 1000
    // coins may not.
    StartServer(100000);
    auto token = SignIn().accessToken;
    const double first = gameserver::RequiredPoints(1);
    // One bet earns the first level's points plus 500, so the player should reach level 2 with 500
    // points left over. The cast to whole coins means this works out to exactly 500 only while
    // RequiredPoints(1) is a whole number.
    auto res = Spin(token, Encrypt(Report(static_cast<std::int64_t>(first) + 500, 0)));
    ASSERT_EQ(res->status, 200) << res->body;
    const auto answer = game::JsonSettings::Deserialize<game::SlotSpinResponse>(res->body);
    ASSERT_TRUE(answer.userResponse.profile);
    const auto& profile = *answer.userResponse.profile;
    EXPECT_EQ(profile.level.Value(), 2);
    EXPECT_DOUBLE_EQ(profile.points, 500);
    EXPECT_DOUBLE_EQ(profile.requiredPoints, gameserver::RequiredPoints(2));
    // The normalised value is the progress within the new level, the 500 left over divided by what
    // level 2 requires, and not the total experience earned.
    EXPECT_DOUBLE_EQ(profile.pointsNorm.Value(), 500 / gameserver::RequiredPoints(2));
    // The level's prize comes with the answer and is booked with the level.
    ASSERT_TRUE(answer.levelReward);
    EXPECT_EQ(answer.levelReward->coins, gameserver::LevelPrizeCoins(2));
    // The price leaves the balance and the prize enters it in the same answer: 100000 minus the
    // bet plus LevelPrizeCoins(2). The report itself won nothing, so no other amount is involved.
    EXPECT_EQ(profile.coins.Value(), 100000 - static_cast<std::int64_t>(first) - 500 + gameserver::LevelPrizeCoins(2));

    // A spin that reaches no new level carries no prize.
    res = Spin(token, Encrypt(Report(100, 0)));
    ASSERT_EQ(res->status, 200) << res->body;
    EXPECT_FALSE(game::JsonSettings::Deserialize<game::SlotSpinResponse>(res->body).levelReward);
}

TEST_F(StandInServerTest, SpinRefusesBadReportsAndLeavesTheBalance) {
    auto token = SignIn().accessToken;
    struct Case {
        const char* what;
        std::string body;
        int status;
    };
    // The first entries fail on the way to a readable report: encryption, block length, key, JSON.
    // The later ones decrypt and parse but break a booking rule. The other key also has 16
    // characters, so it is refused for what it yields and not for its length. The bet of 1001 with
    // a win of 5000 shows that a win cannot pay for its own bet. The largest int64 as a win would
    // take the balance 900 past what the type holds, since 1000 - 100 + max exceeds max.
    const Case cases[] = {
        {"plain text", Report(100, 0), 400},
        {"one block", std::string(16, 'x'), 400},
        {"not whole blocks", Encrypt(Report(100, 0)) + "x", 400},
        {"another key", Encrypt(Report(100, 0), "another-key-0016"), 400},
        {"not JSON", Encrypt("{\"sid\":3,"), 400},
        {"bet above the balance", Encrypt(Report(1001, 5000)), 400},
        {"purchase above the balance", Encrypt(Report(100, 0, 1001)), 400},
        {"no bet", Encrypt(Report(0, 0)), 400},
        {"negative win", Encrypt(Report(100, -1)), 400},
        {"win past the largest balance", Encrypt(Report(100, std::numeric_limits<std::int64_t>::max())), 400},
        {"unknown slot", Encrypt(Report(100, 0, 0, 77)), 400},
    };
    for (const auto& c : cases) {
        auto res = Spin(token, c.body);
        ASSERT_TRUE(res) << c.what;
        EXPECT_EQ(res->status, c.status) << c.what;
        EXPECT_FALSE(Message(res).empty()) << c.what;
    }
    // Both reports here are valid, so the forged token and the missing header are the sole reasons
    // for the 401.
    EXPECT_EQ(Spin("forged", Encrypt(Report(100, 0)))->status, 401);
    EXPECT_EQ(client->Post("/rest/slot/spin", Encrypt(Report(100, 0)), "application/octet-stream")->status, 401);
    // Checked after all the refusals together: a single partly booked report would leave the coins
    // away from 1000 or the spin count above 0.
    EXPECT_EQ(server->FindPlayer("device-1")->coins, 1000);
    EXPECT_EQ(server->FindPlayer("device-1")->spins, 0);
}

// Catches the server stopping (or answering 500) on a body it cannot read: every such body of a
// sign-in, a refresh or a spin report gets 400 with a message, and the server keeps serving.
TEST_F(StandInServerTest, UnreadableBodiesGet400AndTheServerKeepsServing) {
    auto token = SignIn().accessToken;
    // Three ways to break UTF-8 inside otherwise well-formed JSON: here bytes that occur nowhere
    // in the encoding, next a lead byte followed by a character that cannot continue it, and last
    // an encoded surrogate, which the standard forbids. When editing these, keep a non-hex
    // character after the last escape, as a hex escape in C++ takes in as many hex digits as
    // follow.
    const std::string notUtf8 = "{\"authProvider\":\"GUEST\",\"providerUserId\":\"dev\xff\xfe\"}";
    const std::string notUtf8Refresh = "{\"refreshToken\":\"\xc3\x28\"}";
    const std::string notUtf8Report = "{\"sid\":3,\"b\":100,\"h\":\"\xed\xa0\x80\"}";
    struct Case {
        const char* what;
        const char* path;
        std::string body;
    };
    const Case cases[] = {
        {"sign-in not UTF-8", "/auth/login", notUtf8},
        {"sign-in truncated", "/auth/login", R"({"authProvider":"GUEST","providerUs)"},
        {"sign-in not JSON", "/auth/login", "providerUserId=dev"},
        {"sign-in wrong types", "/auth/login", R"({"authProvider":3.5,"providerUserId":["dev"]})"},
        {"refresh not UTF-8", "/auth/token/refresh", notUtf8Refresh},
        {"refresh truncated", "/auth/token/refresh", R"({"refreshToken":)"},
        {"refresh not JSON", "/auth/token/refresh", "\x01\x02"},
        {"refresh wrong types", "/auth/token/refresh", R"({"refreshToken":{"a":1}})"},
        {"report not UTF-8", "/rest/slot/spin", Encrypt(notUtf8Report)},
        {"report truncated", "/rest/slot/spin", Encrypt(R"({"sid":3,"b":1)")},
        {"report not JSON", "/rest/slot/spin", Encrypt("spin!")},
        {"report wrong types", "/rest/slot/spin", Encrypt(R"({"sid":"3","b":true})")},
    };
    // The token goes along with the sign-in and refresh bodies as well, so one loop covers the
    // three calls. The reports among the cases are encrypted properly, which makes their content,
    // and not the decryption, the cause of the refusal.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto res = client->Post(c.path, {{"Authorization", "Bearer " + token}}, c.body, "application/json");
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, 400) << res->body;
        EXPECT_FALSE(Message(res).empty());
        EXPECT_TRUE(client->Get("/"));  // still serving
    }
    // A path that is not UTF-8 once decoded: the "no such call" message quotes it.
    auto unknown = client->Get("/rest/no%FF%FE");
    ASSERT_TRUE(unknown);
    EXPECT_EQ(unknown->status, 404);
    EXPECT_FALSE(Message(unknown).empty());
    EXPECT_TRUE(client->Get("/"));
    // No report was booked, and the sign-in with broken bytes left no player behind under that id.
    EXPECT_EQ(server->FindPlayer("device-1")->spins, 0);
    EXPECT_FALSE(server->FindPlayer("dev\xff\xfe"));
}

TEST_F(StandInServerTest, UnknownCallsGetAnErrorRecord) {
    auto res = client->Get("/rest/no/such/call");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 404);
    EXPECT_NE(Message(res).find("/rest/no/such/call"), std::string::npos);
}

TEST_F(StandInServerTest, PlayersOutliveTheServerInTheirFile) {
    auto login = SignIn();
    // A bet of 100 with a win of 40 leaves 1000 - 100 + 40 = 940, a balance that cannot be
    // mistaken for a newly created player's after the restart.
    ASSERT_EQ(Spin(login.accessToken, Encrypt(Report(100, 40)))->status, 200);
    StartServer();
    auto player = server->FindPlayer("device-1");
    ASSERT_TRUE(player);
    EXPECT_EQ(player->coins, 940);
    // The session's refresh token still renews; access tokens lived only in the earlier run.
    EXPECT_EQ(client->Post("/auth/token/refresh", R"({"refreshToken":")" + login.refreshToken + R"("})",
                           "application/json")->status, 200);
    EXPECT_EQ(Spin(login.accessToken, Encrypt(Report(100, 0)))->status, 401);
    auto again = SignIn();
    EXPECT_EQ(again.user.id, login.user.id);
    EXPECT_EQ(again.user.profile->coins.Value(), 940);
    // Beside the database: its lock and, while a server has it open, SQLite's log and shared memory.
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
        const auto name = entry.path().filename().string();
        EXPECT_TRUE(name == "players.json" || name == "players.json.lock" || name == "players.json-wal" ||
                    name == "players.json-shm")
            << "a temporary file was left behind: " << entry.path();
    }
}

// A connection of our own that says what it likes and leaves when it likes.
class RawConnection {
public:
    // A reply is waited for at most replySeconds.
    explicit RawConnection(int port, int replySeconds = 10) : fd_(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        // Address and port both have to be in network byte order, hence the conversions here and
        // above.
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        connected_ = ::connect(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
        // Once this limit passes, recv fails instead of blocking, so a server that does not answer
        // makes StatusLine return an empty string rather than hang the test.
        const timeval limit{replySeconds, 0};
        ::setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    }
    ~RawConnection() { ::close(fd_); }
    // MSG_NOSIGNAL turns a write to a connection the server has closed into an ordinary error;
    // otherwise SIGPIPE would end the whole test process. A short write counts as failure too.
    bool Send(const std::string& text) { return connected_ && ::send(fd_, text.data(), text.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(text.size()); }
    // The first line of the reply.
    std::string StatusLine() {
        // Reads one byte at a time up to the carriage return. An empty result means that the
        // connection closed, failed or timed out before a byte came, and the caller cannot tell
        // these apart.
        std::string reply;
        char c = 0;
        while (::recv(fd_, &c, 1, 0) == 1 && c != '\r') reply += c;
        return reply;
    }

private:
    int fd_;
    bool connected_ = false;
};

// Without the bound, the server would wait for (and keep) a body of any size it is announced.
TEST_F(StandInServerTest, AnOversizedBodyIsRefusedUnreadAndAHalfSentRequestHoldsUpNoOne) {
    // The header announces one byte more than the limit and a single byte of the body is sent. A
    // server that waited for the rest would send nothing, so receiving 413 shows that the
    // announced length alone decided it.
    RawConnection huge(server->Port());
    ASSERT_TRUE(huge.Send("POST /auth/login HTTP/1.1\r\nHost: x\r\nContent-Type: application/json\r\nContent-Length: " +
                          std::to_string(gameserver::StandInServer::MaxBodyBytes + 1) + "\r\n\r\n{"));
    EXPECT_EQ(huge.StatusLine(), "HTTP/1.1 413 Payload Too Large");

    // Announces 100 bytes and sends 10. The object lives to the end of the test, so this request
    // is still pending while the other player signs in.
    RawConnection half(server->Port());
    ASSERT_TRUE(half.Send("POST /auth/login HTTP/1.1\r\nHost: x\r\nContent-Length: 100\r\n\r\n{\"provider"));
    EXPECT_EQ(SignIn("device-2").user.profile->coins.Value(), 1000) << "another player is served meanwhile";
}

// Catches idle or slow clients starving the others: each of 64 connections that sent half a request
// holds a worker until it is dropped, and a sign-in and a spin queued behind them would miss the
// client's 1 s.
TEST_F(StandInServerTest, SixtyFourHalfSentRequestsHoldUpNoSignInOrSpin) {
    // Held by pointer because a RawConnection stored by value would be copied when the vector
    // grows, and destroying the old copy would close the descriptor the new one still uses.
    std::vector<std::unique_ptr<RawConnection>> idle;
    for (int i = 0; i < 64; ++i) {
        idle.push_back(std::make_unique<RawConnection>(server->Port()));
        // The blank line that ends the headers is left out, so the server cannot regard the
        // request as complete and has to keep waiting for more.
        ASSERT_TRUE(idle.back()->Send("GET / HTTP/1.1\r\nHost: x\r\n"));
    }
    // The limits are set before the first call through this client, so both the sign-in and the
    // spin must be answered in time with the 64 connections still open.
    client->set_connection_timeout(1, 0);
    client->set_read_timeout(1, 0);
    client->set_write_timeout(1, 0);
    const auto login = SignIn();
    ASSERT_FALSE(login.accessToken.empty());
    auto spun = Spin(login.accessToken, Encrypt(Report(100, 40)));
    ASSERT_TRUE(spun) << "the spin was not answered within 1 s";
    EXPECT_EQ(spun->status, 200) << spun->body;
}

// Catches a limit per address that is not kept (one address could take every worker) or that turns
// away connections under it: of one more connection than the limit, all open at once, exactly one is
// closed unanswered and every other one is served.
TEST_F(StandInServerTest, AnAddressPastItsConnectionLimitIsClosedAndTheOthersAreServed) {
    constexpr std::size_t limit = gameserver::StandInServer::MaxConnectionsPerAddress;
    // The test needs more workers than the limit. Otherwise the one connection too many might just
    // wait for a free worker, and its silence would be counted below as a refusal.
    static_assert(gameserver::StandInServer::Workers > limit);
    std::vector<std::unique_ptr<RawConnection>> connections;
    // The bound is inclusive, which makes limit + 1 connections. The result of Send is ignored
    // because the server may already have closed the one it turns away, and which one that is does
    // not matter.
    for (std::size_t i = 0; i <= limit; ++i) {
        connections.push_back(std::make_unique<RawConnection>(server->Port(), 2));
        connections.back()->Send("GET / HTTP/1.1\r\nHost: x\r\n");
    }
    std::size_t served = 0, closed = 0;
    for (auto& connection : connections) {
        // This blank line completes the request started in the first loop. Finishing the requests
        // only after all the connections have been opened is what keeps them open at the same
        // time.
        connection->Send("\r\n");  // fails on the closed one once the server's reset is in
        const auto status = connection->StatusLine();
        // The comparison adds 1 or 0. A reply with some other status is counted in neither total,
        // so the two expectations together also rule out an unexpected answer such as a 500.
        served += status == "HTTP/1.1 200 OK";
        closed += status.empty();
    }
    EXPECT_EQ(served, limit);
    EXPECT_EQ(closed, 1u);
}

// Catches a path id that reaches a handler unread (a 500 "stoll") or is taken for a missing record:
// past int64, negative or not a number, it is refused with 400 on every route that takes an id; a
// route whose pattern takes only digits answers a word as no such call (404).
TEST_F(StandInServerTest, PathIdsThatDoNotReadAreRefusedOnEveryRoute) {
    // The Get and Post helpers used below are passed no token, so the sign-in has to come before
    // them; without a session the replies would be about authorisation and not about the id.
    SignIn();
    struct Route {
        const char* method;
        std::string path;  // the id goes at "{}"
        // The expected status for each kind of id. The first covers values too large for int64 in
        // either direction, the second a small negative number that would fit the type, and the
        // third a word.
        int pastInt64, negative, word;
    };
    const Route routes[] = {
        {"GET", "/rest/user/{}", 400, 400, 404},
        {"GET", "/rest/user-stats/users/{}", 400, 400, 404},
        {"GET", "/rest/skins/users/{}/showcase", 400, 400, 404},
        {"GET", "/rest/slot-rooms/slots/{}", 400, 400, 404},
        {"POST", "/rest/slot-rooms/recipients/{}/reactions/send", 400, 400, 404},
        {"POST", "/rest/store/ad-products/{}/purchase?useAdCoupon=False", 400, 400, 404},
        {"POST", "/rest/quest-pass/levels/{}/rewards/collect?isPremiumReward=False", 400, 400, 404},
        {"POST", "/rest/quest-pass/quests/{}/collect?isAdReward=False&useAdCoupon=False", 400, 400, 404},
        {"GET", "/rest/quest-pass/quests/slots/{}/tracked", 400, 400, 404},
        {"POST", "/rest/quest-pass/quests/{}/slots/3/tracked/collect", 400, 400, 404},
        {"POST", "/rest/quest-pass/quests/1/slots/{}/tracked/collect", 400, 400, 404},
        // A picture's name is one or two digits; anything else names no picture.
        {"GET", "/avatars/{}.png", 404, 404, 404},
    };
    // Twelve routes with four ids each make 48 requests. The 20-digit values exceed int64's
    // largest, which has 19 digits, and so cannot be converted at all, while -5 converts and has
    // to be refused for its sign.
    for (const auto& route : routes)
        for (const auto& [id, status] : {std::pair<std::string, int>{"99999999999999999999", route.pastInt64},
                                         {"-99999999999999999999", route.pastInt64},
                                         {"-5", route.negative},
                                         {"abc", route.word}}) {
            auto path = route.path;
            // Replaces the first placeholder, two characters long, so a route in the table may
            // contain just one.
            path.replace(path.find("{}"), 2, id);
            SCOPED_TRACE(std::string(route.method) + " " + path);
            // The reaction body is sent on every POST. The reactions call is the one that reads
            // such a body, and having it valid there leaves the id as the thing to refuse.
            auto res = std::string(route.method) == "GET" ? Get(path) : Post(path, R"({"reactionType":"APPLAUSE"})");
            ASSERT_TRUE(res);
            EXPECT_EQ(res->status, status) << res->body;
            const std::string message = Message(res);
            // The status alone would not do: a 400 could come from another parameter and a 404
            // from a record that was not found. The text must either quote the id as unreadable or
            // say that the route does not exist.
            const std::string said = status == 404 ? "no such call" : id + " is not an id";
            EXPECT_NE(message.find(said), std::string::npos) << res->body;
        }
}

TEST(StandInServerSetup, RefusesABadKeyOrPlayersFile) {
    testsupport::TempDir dir;
    gameserver::ServerOptions options;
    // The key is tested before a players file is set, so the exception cannot have come from the
    // file.
    options.spinReportKey = "short";
    EXPECT_THROW(gameserver::StandInServer{options}, gameserver::ServerSetupError);

    options.spinReportKey = kKey;
    // The five texts are truncated JSON, a player without the needed fields, a player with
    // negative coins, plain words, and the SQLite header with no database behind it. The last is
    // built with an explicit length, 16 bytes of header plus 25 of text, because the zero byte
    // inside would otherwise end the string early.
    options.playersFile = dir.path() / "players.json";
    // A file refused is left as it was, and nothing is imported from it.
    for (const std::string& text : std::vector<std::string>{
             "{\"players\": [", R"({"players":[{"id":1}]})",
             R"({"players":[{"id":1,"provider":"3","providerUserId":"d","coins":-5}]})", "players: none",
             std::string("SQLite format 3\0 and no database after it", 41)}) {
        // The temporary stream is closed at the end of this statement, so the text is on disk
        // before the server opens the file. Each round overwrites the file of the one before.
        std::ofstream(options.playersFile) << text;
        EXPECT_THROW(gameserver::StandInServer{options}, gameserver::ServerSetupError) << text;
        std::ifstream in(options.playersFile);
        // Stream iterators read the raw characters, spaces and the zero byte included, so the
        // comparison covers the whole file.
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), text);
        EXPECT_FALSE(std::filesystem::exists(dir.path() / "players.json.imported")) << text;
        EXPECT_FALSE(std::filesystem::exists(dir.path() / "players.json.importing")) << text;
    }
    std::ofstream(options.playersFile) << "players: none";
    // A try block instead of EXPECT_THROW, because the wording of the error is checked as well as
    // its type. ADD_FAILURE reports the case where the constructor returns normally.
    try {
        gameserver::StandInServer refused(options);
        ADD_FAILURE() << "started";
    } catch (const gameserver::ServerSetupError& error) {
        EXPECT_NE(std::string(error.what()).find("is neither a players database nor players JSON"), std::string::npos)
            << error.what();
    }
}

TEST(StandInServerSetup, APlayersFileServesOneServerAtATimeInAFolderThatExists) {
    testsupport::TempDir dir;
    gameserver::ServerOptions options;
    options.spinReportKey = kKey;
    options.playersFile = dir.path() / "players.json";
    // Tries to start a server with the current options and expects an error containing the given
    // reason. The options are captured by reference, so the change of path further down applies to
    // the next call.
    const auto refusal = [&](const std::string& why) {
        try {
            gameserver::StandInServer refused(options);
            ADD_FAILURE() << "started";
        } catch (const gameserver::ServerSetupError& error) {
            EXPECT_NE(std::string(error.what()).find(why), std::string::npos) << error.what();
        }
    };
    {
        // The first server has to be alive while the second is tried, hence the inner block;
        // leaving it destroys the first and gives up its hold on the file.
        gameserver::StandInServer first(options);
        refusal("is in use by another game server");
    }
    gameserver::StandInServer again(options);  // released with the first
    // The folder is deliberately not created. The server must refuse and name the path instead of
    // making the folder itself.
    options.playersFile = dir.path() / "gone" / "players.json";
    refusal("the folder of the players file " + options.playersFile.string() + " does not exist");
}

TEST(StandInServerSetup, ReadsTheShippedKeyAndMachines) {
    // Reports are encrypted with AES-128, whose key is 16 bytes long, so a shipped key of another
    // size could not be used.
    EXPECT_EQ(gameserver::ReadKeyFile(std::filesystem::path(KV_DATA_DIR) / "spin_report_key.json").size(), 16u);
    auto ids = gameserver::ReadSlotIds(KV_DATA_DIR);
    EXPECT_NE(std::find(ids.begin(), ids.end(), 3), ids.end());  // Classic
    // The test machines stay out of the players' lobby unless asked for.
    for (const std::int32_t test : {9001, 9003}) EXPECT_EQ(std::find(ids.begin(), ids.end(), test), ids.end()) << test;
    // The second argument asks for the test machines too. Machine 3 is looked for again to show
    // that they are added to the normal list and do not replace it.
    const auto withTests = gameserver::ReadSlotIds(KV_DATA_DIR, true);
    for (const std::int32_t test : {3, 9001, 9003})
        EXPECT_NE(std::find(withTests.begin(), withTests.end(), test), withTests.end()) << test;
    EXPECT_THROW(gameserver::ReadSlotIds("/nonexistent"), gameserver::ServerSetupError);
}

}  // namespace

// Catches a notifications socket open to anyone, and a tenth spin that pushes nothing (or a payload
// the banner cannot read).
TEST_F(StandInServerTest, NotificationsNeedALiveTokenAndTheTenthSpinPushesAQuestCompletion) {
    const int port = server->StartNotifications(0);
    const std::string url = "ws://127.0.0.1:" + std::to_string(port) + "/notifications/subscribe";
    // The mutex guards the events list, which the sockets' handlers fill and the test reads. These
    // three are declared before the sockets and so are destroyed after them, which matters because
    // the handlers hold references to them.
    std::mutex m;
    std::condition_variable cv;
    std::vector<std::string> events;
    // Builds the handlers for one socket, with its name in front of each event so that both
    // sockets can share one list. The name and the add helper are captured by value, since both
    // are gone once this call returns while the handlers live on.
    auto handlers = [&](const std::string& who) {
        auto add = [&, who](std::string e) {
            std::lock_guard lock(m);
            events.push_back(who + e);
            cv.notify_all();
        };
        return platform::WebSocketHandlers{[add] { add(":open"); }, [add](std::uint16_t) { add(":close"); }, {},
                                           [add](const std::string& text) { add(":" + text); }};
    };
    // Waits up to five seconds for an event. The condition searches the whole list, so an event
    // that came in before the call is found as well.
    auto waitFor = [&](const std::string& event) {
        std::unique_lock lock(m);
        return cv.wait_for(lock, std::chrono::seconds(5),
                           [&] { return std::find(events.begin(), events.end(), event) != events.end(); });
    };

    // The stranger is connected and seen closed before the player starts, which fixes the
    // beginning of the event list for the count further down.
    platform::WebSocketClient stranger(url, handlers("stranger"));
    stranger.SetHeaders({{"Authorization", "Bearer nobody"}});
    stranger.Connect();
    EXPECT_TRUE(waitFor("stranger:close"));

    const auto token = SignIn().accessToken;
    platform::WebSocketClient player(url, handlers("player"));
    player.SetHeaders({{"Authorization", "Bearer " + token}});
    player.Connect();
    ASSERT_TRUE(waitFor("player:open"));
    for (int spin = 1; spin <= 10; ++spin) ASSERT_EQ(Spin(token, Encrypt(Report(10, 0)))->status, 200);

    std::unique_lock lock(m);
    // Three events are expected: the stranger's close, the player's open and the pushed message.
    // The lock stays held while the list is read, and as it is declared after the sockets it is
    // released before they are destroyed, so a closing handler can still take the mutex.
    ASSERT_TRUE(cv.wait_for(lock, std::chrono::seconds(5), [&] { return events.size() >= 3; }));
    EXPECT_EQ(std::count(events.begin(), events.end(), "stranger:open"), 0);
    // Cuts off the seven characters of the name and colon, which leaves the message as it was
    // received.
    const std::string text = events.back().substr(std::string("player:").size());
    const auto envelope = nlohmann::json::parse(text);
    EXPECT_EQ(envelope.at("event"), "IN_APP_NOTIFICATION");
    // The message is JSON nested in strings: data holds the notification as text, and its payload
    // holds the completion as text again. Each level therefore needs a parse of its own.
    const auto notification = nlohmann::json::parse(envelope.at("data").get<std::string>());
    EXPECT_EQ(notification.at("type"), "QUEST");
    const auto completion = nlohmann::json::parse(notification.at("payload").get<std::string>());
    EXPECT_EQ(completion.at("timePeriod"), "DAILY");
    EXPECT_EQ(completion.at("type"), "ANY_SLOT_SPIN");
}

// Catches a spin box missing from the start-up information or a counter that paid spins leave alone.
TEST_F(StandInServerTest, StartInfoNamesTheSpinBoxAndPaidSpinsCountTowardsIt) {
    auto info = game::JsonSettings::Deserialize<game::StartInfo>(client->Get("/")->body);
    EXPECT_EQ(info.spinBoxMinSpinsToDrawReward, 50);
    EXPECT_EQ(info.spinBoxId, 1);
    const auto token = SignIn().accessToken;
    for (int spin = 1; spin <= 3; ++spin) {
        auto res = Spin(token, Encrypt(Report(10, 0)));
        ASSERT_EQ(res->status, 200);
        // The counter must read 1, 2 and 3 in the answers themselves, so the client can show it
        // without another call.
        EXPECT_EQ(game::JsonSettings::Deserialize<game::SlotSpinResponse>(res->body).userResponse.misc->spinBoxSpinsCounter,
                  spin);
    }
}

// Catches a room without its invented players, news that do not reach the room's other player, and
// an applause to an invented player that is not applauded back.
TEST_F(StandInServerTest, SlotRoomsSeatInventedPlayersAndTellTheRoomWhatHappens) {
    const int port = server->StartNotifications(0);
    const std::string url = "ws://127.0.0.1:" + std::to_string(port) + "/notifications/subscribe";
    std::mutex m;
    std::condition_variable cv;
    std::vector<nlohmann::json> heard;  // the SLOT_ROOM notifications the second player heard
    bool open = false;
    platform::WebSocketClient socket(url, platform::WebSocketHandlers{[&] {
                                                                          std::lock_guard lock(m);
                                                                          open = true;
                                                                          cv.notify_all();
                                                                      },
                                                                      {}, {}, [&](const std::string& text) {
                                                                          auto envelope = nlohmann::json::parse(text);
                                                                          // Other kinds of events are dropped before they
                                                                          // reach the list. The tests below address heard by
                                                                          // index, and a quest message in between would shift
                                                                          // the positions.
                                                                          if (envelope.at("event") != "SLOT_ROOM") return;
                                                                          std::lock_guard lock(m);
                                                                          heard.push_back(nlohmann::json::parse(
                                                                              envelope.at("data").get<std::string>()));
                                                                          cv.notify_all();
                                                                      }});
    const auto first = SignIn("device-1");
    const auto second = SignIn("device-2");
    socket.SetHeaders({{"Authorization", "Bearer " + second.accessToken}});
    socket.Connect();
    // Waits until the socket is open and at least this many room notifications have arrived. A
    // count of 0 therefore just waits for the opening.
    auto waitFor = [&](std::size_t count) {
        std::unique_lock lock(m);
        return cv.wait_for(lock, std::chrono::seconds(5), [&] { return open && heard.size() >= count; });
    };
    ASSERT_TRUE(waitFor(0));
    auto bearer = [](const game::UserLoginResponse& login) { return httplib::Headers{{"Authorization", "Bearer " + login.accessToken}}; };

    EXPECT_EQ(client->Get("/rest/slot-rooms/slots/77", bearer(first))->status, 400);
    EXPECT_EQ(client->Get("/rest/slot-rooms/slots/99999999999999999999", bearer(first))->status, 400);
    EXPECT_EQ(client->Get("/rest/slot-rooms/slots/9001")->status, 401);
    // The second player, who owns the socket, joins before the first. The first one's arrival is
    // then news to someone already in the room and becomes entry 0.
    ASSERT_EQ(client->Get("/rest/slot-rooms/slots/9001", bearer(second))->status, 200);
    auto joined = client->Get("/rest/slot-rooms/slots/9001", bearer(first));
    ASSERT_EQ(joined->status, 200);
    const auto answer = game::JsonSettings::Deserialize<game::GetOrJoinRoomResponse>(joined->body);
    EXPECT_GT(answer.sendTime, 0);
    ASSERT_EQ(answer.room.members.size(), 5u);  // three invented players, then the two real ones
    // The id is computed from the machine and the seat, so the test can name an invented player
    // without reading it from a reply. Seat 0 is the first member in the list.
    const std::int64_t lou = gameserver::StandInSlotRooms::InventedPlayerId(9001, 0);
    EXPECT_EQ(answer.room.members[0].userId, lou);
    EXPECT_EQ(answer.room.members[0].username, "Lucky Lou");
    EXPECT_EQ(answer.room.members[4].userId, first.user.id);
    ASSERT_TRUE(waitFor(1));  // the second player heard of the first one's arrival
    EXPECT_EQ(heard[0].at("type"), "ROOM_MEMBERS_UPDATE");

    // Four spins of the first player: their balance every time, an invented player's each time, and a big win on the fourth.
    for (int spin = 0; spin < 4; ++spin) ASSERT_EQ(Spin(first.accessToken, Encrypt(Report(10, 0, 0, 9001)))->status, 200);
    // One arrival plus two updates for each of the four spins makes 1 + 4 * 2 = 9 entries, and the
    // updates are those at index 1 to 8.
    ASSERT_TRUE(waitFor(9));
    int tiers = 0;
    for (std::size_t i = 1; i < 9; ++i) {
        EXPECT_EQ(heard[i].at("type"), "USER_UPDATE");
        auto update = game::JsonSettings::Deserialize<game::SlotRoomUserUpdateWSPayload>(heard[i].at("payload").get<std::string>());
        tiers += update.winTier;
    }
    // The first player's reports won nothing, so the big win must belong to an invented player.
    // With seven updates at tier 0 and one at tier 1 the sum is 1.
    EXPECT_EQ(tiers, 1);

    // The second player applauds Lou and hears Lou applaud back.
    auto sent = client->Post("/rest/slot-rooms/recipients/" + std::to_string(lou) + "/reactions/send", bearer(second),
                             R"({"reactionType":"APPLAUSE"})", "application/json");
    ASSERT_EQ(sent->status, 200);
    EXPECT_EQ(game::JsonSettings::Deserialize<game::SlotRoomMemberReaction>(sent->body).recipientId, lou);
    ASSERT_TRUE(waitFor(10));
    // Entry 9 is the tenth notification. Sender and recipient are the reverse of the request
    // above, with the invented player now as the sender.
    auto back = game::JsonSettings::Deserialize<game::SlotRoomMemberReaction>(heard[9].at("payload").get<std::string>());
    EXPECT_EQ(back.senderId, lou);
    EXPECT_EQ(back.recipientId, second.user.id);
    EXPECT_EQ(client->Post("/rest/slot-rooms/recipients/5/reactions/send", bearer(second), R"({"reactionType":"APPLAUSE"})",
                           "application/json")->status, 400);

    ASSERT_EQ(client->Post("/rest/slot-rooms/leave", bearer(first), "", "application/json")->status, 200);
    ASSERT_TRUE(waitFor(11));
    // The update for a departure carries the whole room as it is now: five members less the one
    // who left, so three invented players and the second player.
    auto room = game::JsonSettings::Deserialize<game::SlotRoom>(heard[10].at("payload").get<std::string>());
    EXPECT_EQ(room.members.size(), 4u);
}

// Catches an invented player's picture address the server does not serve, a profile or statistics
// call unknown for a player it shows, and booked spins missing from the statistics.
TEST_F(StandInServerTest, InventedPlayersHavePicturesAndProfilesAndSpinsReachTheStatistics) {
    const auto me = SignIn();
    const httplib::Headers auth{{"Authorization", "Bearer " + me.accessToken}};
    auto joined = client->Get("/rest/slot-rooms/slots/9001", auth);
    ASSERT_EQ(joined->status, 200) << joined->body;
    const auto room = game::JsonSettings::Deserialize<game::GetOrJoinRoomResponse>(joined->body);
    const game::SlotRoomMember* pictured = nullptr;
    for (const auto& member : room.room.members)
        if (member.userDressedSkins.avatarId == -1) pictured = &member;
    ASSERT_TRUE(pictured);
    const auto& address = pictured->userDressedSkins.avatarUrl;
    // The address is cut down to its path because the client already knows the host and port. The
    // picture is then fetched without a token, and that has to work.
    const auto path = address.substr(address.find("/avatars/"));
    auto picture = client->Get(path);
    ASSERT_EQ(picture->status, 200);
    EXPECT_EQ(picture->get_header_value("Content-Type"), "image/png");
    // A PNG file starts with one non-text byte followed by these three letters, hence the offset
    // of 1.
    EXPECT_EQ(picture->body.substr(1, 3), "PNG");

    auto profile = client->Get("/rest/user/" + std::to_string(pictured->userId), auth);
    ASSERT_EQ(profile->status, 200) << profile->body;
    const auto answer = game::JsonSettings::Deserialize<game::UserWithRankingPlaceResponse>(profile->body);
    EXPECT_EQ(answer.user.profile->avatar, address);
    EXPECT_GE(answer.rankingPosition, 1);
    EXPECT_EQ(client->Get("/rest/user/" + std::to_string(me.user.id), auth)->status, 200);
    EXPECT_EQ(client->Get("/rest/user/424242", auth)->status, 404);

    // The two spins make the figures distinct: two spins, 350 won in total, 350 as the largest
    // payout, and 350 / 100 = 3.5 as the largest multiplier. The losing spin must raise the count
    // and leave the rest alone.
    ASSERT_EQ(Spin(me.accessToken, Encrypt(Report(100, 350, 0)))->status, 200);
    ASSERT_EQ(Spin(me.accessToken, Encrypt(Report(100, 0, 0)))->status, 200);
    auto own = client->Get("/rest/user-stats", auth);
    ASSERT_EQ(own->status, 200) << own->body;
    const auto stats = game::JsonSettings::Deserialize<game::UserStatsResponse>(own->body);
    EXPECT_EQ(stats.slot.spins, 2);
    EXPECT_EQ(stats.slot.coinsWon, 350);
    EXPECT_EQ(stats.slot.biggestPayout, 350);
    EXPECT_FLOAT_EQ(stats.slot.biggestMultiplier, 3.5f);
    EXPECT_EQ(client->Get("/rest/user-stats/users/" + std::to_string(pictured->userId), auth)->status, 200);
    EXPECT_EQ(client->Get("/rest/user-stats")->status, 401);
}

// Would catch a showcase that swaps the viewer's and the shown player's counts, marks ownership by the
// wrong player, or is served without a known token; and a token call open to anyone.
TEST_F(StandInServerTest, TheShowcaseComparesBothPlayersAndTheTokenNeedsASession) {
    StartServer(1000, 1, true, true);
    const auto low = SignIn("device-1");
    const auto high = SignIn("device-2");
    const httplib::Headers lowAuth{{"Authorization", "Bearer " + low.accessToken}};
    const httplib::Headers highAuth{{"Authorization", "Bearer " + high.accessToken}};
    // Raising one player to level 101 gives the two different collections. With equal players,
    // swapped counts would go unnoticed.
    ASSERT_EQ(client->Post("/rest/user/add100lvls", highAuth, "", "application/json")->status, 200);

    auto seen = client->Get("/rest/skins/users/" + std::to_string(high.user.id) + "/showcase", lowAuth);
    ASSERT_EQ(seen->status, 200) << seen->body;
    const auto showcase = game::JsonSettings::Deserialize<game::SkinsShowcaseResponse>(seen->body);
    // The current user is the one whose token is sent, the low-level player with one avatar; the
    // showcase user is the one in the path, with five. The list shows the latter's avatars and
    // marks which of them the viewer owns, which is just skin 1.
    EXPECT_EQ(showcase.avatars.currentUserSkinCount, 1);
    EXPECT_EQ(showcase.avatars.showcaseUserSkinCount, 5);
    ASSERT_EQ(showcase.avatars.showcaseUserSkins.size(), 5u);
    for (const auto& entry : showcase.avatars.showcaseUserSkins)
        EXPECT_EQ(entry.ownedByCurrentUser, entry.skin.id == 1) << *entry.skin.id;
    EXPECT_EQ(showcase.playerTitles.showcaseUserSkinCount, 4);

    auto back = client->Get("/rest/skins/users/" + std::to_string(low.user.id) + "/showcase", highAuth);
    const auto reverse = game::JsonSettings::Deserialize<game::SkinsShowcaseResponse>(back->body);
    // The same comparison from the other side, so the larger count now belongs to the viewer. The
    // one frame shown must be marked as owned, as the high-level player has it too.
    EXPECT_EQ(reverse.frames.currentUserSkinCount, 4);
    EXPECT_EQ(reverse.frames.showcaseUserSkinCount, 1);
    ASSERT_EQ(reverse.frames.showcaseUserSkins.size(), 1u);
    EXPECT_TRUE(reverse.frames.showcaseUserSkins[0].ownedByCurrentUser);
    EXPECT_EQ(client->Get("/rest/skins/users/424242/showcase", lowAuth)->status, 404);
    EXPECT_EQ(client->Get("/rest/skins/users/1/showcase")->status, 401);

    auto token = client->Get("/rest/user/external-api/token", lowAuth);
    ASSERT_EQ(token->status, 200);
    EXPECT_FALSE(game::JsonSettings::Deserialize<game::UserExternalApiAccessTokenResponse>(token->body).token.empty());
    EXPECT_EQ(client->Get("/rest/user/external-api/token")->status, 401);
}
