// Free rewards claimed against the test's own game server on loopback.
#include <gtest/gtest.h>

#include "foundation/AccessToken.h"
#include "foundation/GameData.h"
#include "foundation/json/JsonSettings.h"
#include "platform/engine/GameObject.h"
#include "support/LogCapture.h"
#include "support/game/GameServerFixture.h"
#include "ui/userrewards/UserRewardsDataSource.h"

using namespace game;
using testsupport::Reply;

namespace {

constexpr const char* kPath = "/rest/user-rewards/free/STORE_COINS_PRIZE";
// The player before a claim has 100 coins and the server's answer says 600, with tokens and level
// equal, so the coin count alone tells whether an answer was merged.
constexpr const char* kLive = R"({"id":1,"profile":{"coins":100,"tokens":5,"level":3},"misc":{},"gameSettings":{},
                                "notificationSettings":{}})";
constexpr const char* kAnswer = R"({"id":1,"profile":{"coins":600,"tokens":5,"level":3},"misc":{},"gameSettings":{}})";

// Each test starts with a token, a signed-in player with 100 coins and a data source in the scene.
// The token and the player are static, so the destructor clears them before the next test.
class UserRewards : public testsupport::GameServerTest {
protected:
    UserRewards() {
        AccessToken::Set("player");
        GameData::User() = std::make_shared<User>(JsonSettings::Deserialize<User>(kLive));
        platform::GameObject::Create("UserRewards")->AddComponent<UserRewardsDataSource>();
    }
    ~UserRewards() override {
        GameData::User().reset();
        AccessToken::Clear();
    }

    testsupport::LogCapture log;
};

}  // namespace

// Catches a second request sent while the first runs, or the merge made after the caller ran.
TEST_F(UserRewards, TwoQuickClaimsSendOneRequestAndTheCallerSeesTheMergedCoins) {
    // The reply is held back, so the first claim is certainly still running when the second is
    // made; the overlap does not depend on timing.
    server.On("GET", kPath, Reply::Ok(kAnswer).HeldUntilReleased());
    std::vector<std::int64_t> coinsSeen;
    int second = 0;
    auto first = UserRewardsDataSource::RedeemFreeReward(UserFreeRewardType::STORE_COINS_PRIZE, false)
                     .Subscribe([&](const UserRewardResult& result) {
                         EXPECT_EQ(result.rewardType, UserFreeRewardType::STORE_COINS_PRIZE);
                         // Read inside the handler: 600 here means the merge was finished before
                         // the caller was told, while 100 would mean it came later.
                         coinsSeen.push_back(GameData::User()->profile->coins.Value());
                     });
    // Value, error and completion all raise the same counter, so zero at the end means the second
    // claim stayed entirely silent.
    auto again = UserRewardsDataSource::RedeemFreeReward(UserFreeRewardType::STORE_COINS_PRIZE, true)
                     .Subscribe([&](const UserRewardResult&) { ++second; }, [&](std::exception_ptr) { ++second; },
                                [&] { ++second; });
    // The flag is up as soon as the call has been made, before any frame has run.
    EXPECT_TRUE(UserRewardsDataSource::RedeemingReward());
    TickUntil([&] { return server.RequestCount() == 1; }, "the request");
    server.Release("GET", kPath);
    TickUntil([&] { return !coinsSeen.empty(); }, "the claim's answer");
    EXPECT_EQ(coinsSeen, std::vector<std::int64_t>{600});
    EXPECT_FALSE(UserRewardsDataSource::RedeemingReward());
    // A few more frames give a delayed second request the chance to show itself before the count
    // is checked.
    frames.Tick(5);
    EXPECT_EQ(server.RequestCount(), 1u);
    EXPECT_EQ(second, 0);
    // The first claim passed false and the second true, so "False" in the target identifies the
    // request as the first one.
    EXPECT_EQ(server.Requests()[0].target, std::string(kPath) + "?useAdCoupon=False");
}

// Catches a claim flag left set by a failure, which would block every later claim.
TEST_F(UserRewards, AfterAFailedClaimANewClaimGoesOut) {
    // The replies are used in order: the first claim gets the 500, the second the reward.
    server.OnSequence("GET", kPath, {Reply::Status(500), Reply::Ok(kAnswer)});
    bool failed = false;
    UserRewardsDataSource::RedeemFreeReward(UserFreeRewardType::STORE_COINS_PRIZE, false)
        .Subscribe([](const UserRewardResult&) {}, [&](std::exception_ptr) { failed = true; });
    TickUntil([&] { return failed; }, "the failure");
    EXPECT_FALSE(UserRewardsDataSource::RedeemingReward());
    // The failure may be logged at either level; one entry in total is enough.
    EXPECT_GE(log.Count(platform::LogLevel::Error) + log.Count(platform::LogLevel::Exception), 1u);
    // A failed claim merges nothing, so the player keeps the original 100 coins.
    EXPECT_EQ(GameData::User()->profile->coins.Value(), 100);

    // A handler that throws is logged; the claim still counts as done.
    bool answered = false;
    UserRewardsDataSource::RedeemFreeReward(UserFreeRewardType::STORE_COINS_PRIZE, false)
        .Subscribe([&](const UserRewardResult&) {
            // Set before the throw, otherwise the wait below would never see the answer.
            answered = true;
            throw std::runtime_error("handler failed");
        });
    TickUntil([&] { return answered; }, "the second claim");
    EXPECT_EQ(server.RequestCount(), 2u);
    // The merge precedes the handler, so the 600 coins stay even though the handler threw, and the
    // claim flag is released as well.
    EXPECT_EQ(GameData::User()->profile->coins.Value(), 600);
    EXPECT_FALSE(UserRewardsDataSource::RedeemingReward());
}
