// The stand-in server's random-reward event and daily rewards: the rules on a clock of the test's
// own (one draw and one opening a day, the advert doubling, the order once, the ladder climbing,
// repeating its last day and starting again after a missed day, every refusal changing nothing),
// and the whole road over loopback, the rest of the grid paid through the sandbox store once.
#include <gtest/gtest.h>
#include <httplib.h>

#include <nlohmann/json.hpp>
#include <string>

#include "apps/StandInSession.h"
#include "apps/game-server/StandInEvents.h"
#include "foundation/json/JsonSettings.h"
#include "server/rest/DailyRewardsWS.h"
#include "server/rest/EventRandomRewardWS.h"
#include "server/rest/StoreRecords.h"

namespace {

using game::JsonSettings;
constexpr std::int64_t kDay = gameserver::StandInEvents::kDayMillis;
// 15:00 UTC of a day.
constexpr std::int64_t kToday = 1'800'000'000'000 / kDay * kDay;
constexpr std::int64_t kNoon = kToday + 12 * 3'600'000;

gameserver::StandInEvents Events() {
    auto events = gameserver::StandInEvents::FromDataDir(KV_DATA_DIR);
    events.eventStart = kToday - kDay;
    events.eventEnd = kToday + 6 * kDay;
    events.userJson = [](const gameserver::Player& p) {
        return nlohmann::json{{"id", p.id}, {"profile", {{"coins", p.coins}, {"tokens", p.tokens}}}}.dump();
    };
    events.draw = [](std::int32_t) { return 4; };
    return events;
}

template <class T>
T Read(const gameserver::EventReply& reply) {
    EXPECT_EQ(reply.status, 200) << reply.body;
    return JsonSettings::Deserialize<T>(reply.body);
}

void ExpectRefused(const gameserver::EventReply& reply) {
    ASSERT_EQ(reply.status, 400) << reply.body;
    const auto body = nlohmann::json::parse(reply.body);
    EXPECT_TRUE(body.contains("message") && body.contains("hash"));
}

}  // namespace

// Catches a second draw or opening a day, an opening before the draw, an advert that does not
// double, a coupon spent that the player lacks, a grid told before the opening, an order placed
// twice, and a new day that keeps yesterday's draw.
TEST(StandInRandomRewardRules, OneDrawAndOneOpeningADay) {
    auto events = Events();
    gameserver::Player p;
    p.coins = 1000;
    auto state = Read<game::EventRandomRewardState>(events.RandomRewardState(p, kNoon));
    EXPECT_TRUE(state.isEventDay);
    EXPECT_TRUE(state.dailyRewards.empty());
    EXPECT_FALSE(state.drawnReward);
    EXPECT_EQ(state.rewardIapPackage, "");

    ExpectRefused(events.OpenRandomReward(p, false, false, kNoon));
    ExpectRefused(events.PlaceRemainingOrder(p, kNoon));
    const auto drawn = Read<game::Reward>(events.DrawRandomReward(p, kNoon));
    ExpectRefused(events.DrawRandomReward(p, kNoon + 1000));
    state = Read<game::EventRandomRewardState>(events.RandomRewardState(p, kNoon));
    ASSERT_TRUE(state.drawnReward);
    EXPECT_EQ(*state.drawnReward, drawn);
    EXPECT_TRUE(state.dailyRewards.empty()) << "the grid is told once the reward is opened";

    ExpectRefused(events.OpenRandomReward(p, true, true, kNoon));
    EXPECT_EQ(p.coins, 1000) << "no coupon: nothing changed";
    const auto opened = Read<game::EventRandomRewardCollectRewardResponse>(events.OpenRandomReward(p, true, false, kNoon));
    ASSERT_EQ(opened.rewards.size(), 9u);
    EXPECT_EQ(opened.rewards[4], drawn);
    ASSERT_TRUE(opened.claimInfo.claimedReward);
    const auto value = drawn.components.front().value;
    EXPECT_EQ(opened.claimInfo.claimedReward->components.front().value, 2 * value);
    EXPECT_EQ(p.coins, 1000 + 2 * value);
    ExpectRefused(events.OpenRandomReward(p, false, false, kNoon));

    events.placeOrder = [](gameserver::Player&, std::int32_t productId, const nlohmann::json& reward) {
        EXPECT_EQ(productId, 1100);
        EXPECT_EQ(reward.at("components").size(), 8u + 1u) << "the eight others, one of two components";
        return gameserver::EventReply{200, R"({"id":"ord-1"})"};
    };
    events.orderStatus = [](const gameserver::Player&, const std::string&) { return std::optional<std::string>("NEW"); };
    EXPECT_EQ(events.PlaceRemainingOrder(p, kNoon).status, 200);
    ExpectRefused(events.PlaceRemainingOrder(p, kNoon));
    state = Read<game::EventRandomRewardState>(events.RandomRewardState(p, kNoon));
    ASSERT_TRUE(state.orderStatus);
    EXPECT_EQ(state.orderStatus->id, "ord-1");
    EXPECT_TRUE(state.orderReward);

    state = Read<game::EventRandomRewardState>(events.RandomRewardState(p, kNoon + kDay));
    EXPECT_FALSE(state.drawnReward) << "a new day";
    EXPECT_FALSE(state.rewardCollected);
    ExpectRefused(events.DrawRandomReward(p, kToday + 7 * kDay));
    EXPECT_FALSE(Read<game::EventRandomRewardState>(events.RandomRewardState(p, kToday + 7 * kDay)).isEventDay);
}

// Catches a ladder that lets a day be claimed twice, skips a rung, climbs past its last day instead
// of repeating it, keeps climbing after a missed day, or an advert that does not double.
TEST(StandInDailyRewardRules, TheLadderClimbsOnceADayAndRepeatsItsLastDay) {
    auto events = Events();
    gameserver::Player p;
    auto ladder = Read<game::DailyRewardsResponse>(events.DailyRewards(p, kNoon));
    ASSERT_EQ(ladder.dailyRewards.size(), 7u);
    EXPECT_EQ(ladder.claimableDayId, 1);
    EXPECT_EQ(ladder.daysClaimed, 0);
    for (int day = 0; day < 9; ++day) {
        SCOPED_TRACE(day);
        const auto now = kNoon + day * kDay;
        const auto claim = Read<game::DailyRewardClaimResponse>(events.ClaimDailyReward(p, day == 0, false, now));
        EXPECT_EQ(claim.claimedDayId, std::min(day + 1, 7));
        ExpectRefused(events.ClaimDailyReward(p, false, false, now + 1000));
        ladder = Read<game::DailyRewardsResponse>(events.DailyRewards(p, now));
        EXPECT_FALSE(ladder.claimableDayId);
    }
    EXPECT_EQ(p.coins, 2 * 10000 + 20000 + 40000 + 60000 + 3 * 100000);
    ladder = Read<game::DailyRewardsResponse>(events.DailyRewards(p, kNoon + 9 * kDay));
    EXPECT_EQ(ladder.claimableDayId, 7) << "the last day repeats";
    EXPECT_EQ(ladder.daysClaimed, 7);
    ladder = Read<game::DailyRewardsResponse>(events.DailyRewards(p, kNoon + 10 * kDay));
    EXPECT_EQ(ladder.claimableDayId, 1) << "a missed day starts again";
    EXPECT_EQ(ladder.daysClaimed, 0);
}

class StandInEventsServer : public standin::StandInSessionTest {
protected:
    void Start() {
        auto options = BaseOptions();
        options.slotIds = {3};
        options.storeDataDir = KV_DATA_DIR;
        options.randomRewardStartDays = -1;
        options.dailyRewards = true;
        StartServer(options);
    }
};

// Catches a start-up information without the event's dates, routes the client cannot read, an order
// outside the store's order book, a remaining-rewards purchase granted twice or orderable directly,
// and a day's state that forgets its draw or its order over a restart.
TEST_F(StandInEventsServer, TheRemainingRewardsArePaidOnceThroughTheSandboxStore) {
    Start();
    const auto info = JsonSettings::Parse(client->Get("/")->body);
    ASSERT_TRUE(info.contains("eventRandomRewardStartTime") && info.contains("eventRandomRewardEndTime")) << info.dump();
    const auto root = std::string("/rest/events/random-reward/rewards");
    ASSERT_EQ(Post(root + "/free/draw")->status, 200);
    EXPECT_EQ(Post(root + "/free/open?isAdReward=yes&useAdCoupon=False")->status, 400);
    ASSERT_EQ(Post(root + "/free/open?isAdReward=False&useAdCoupon=False")->status, 200);
    auto placed = Post(root + "/remaining/place-order");
    ASSERT_EQ(placed->status, 200) << placed->body;
    const auto order = JsonSettings::Deserialize<game::CreateOrderResponse>(placed->body);
    EXPECT_EQ(order.iapPackage, "random_reward_remaining");
    ASSERT_TRUE(order.reward);
    EXPECT_EQ(Post("/rest/store/orders", R"({"quantity":1,"variantId":1100})")->status, 400) << "not sold directly";

    Start();  // a restart keeps the day
    auto state = JsonSettings::Deserialize<game::EventRandomRewardState>(Get(root + "/state")->body);
    EXPECT_TRUE(state.rewardCollected);
    ASSERT_TRUE(state.orderStatus);
    EXPECT_EQ(state.orderStatus->status, game::StoreOrderStatus::NEW);
    EXPECT_EQ(state.rewardIapPackage, "random_reward_remaining");

    auto paid = client->Post("/sandbox-store/purchase", R"({"productId":"random_reward_remaining"})", "application/json");
    ASSERT_EQ(paid->status, 200);
    const auto receipt = JsonSettings::Parse(paid->body);
    const game::CompleteIapOrderRequest completion{"random_reward_remaining", receipt.at("transactionId").get<std::string>(),
                                                   receipt.at("receipt").get<std::string>(), 1.99, "USD",
                                                   game::AppStore::GOOGLE_PLAY};
    const auto before = server->FindPlayer("device-1")->coins;
    auto done = Post("/rest/store/orders/" + order.id + "/complete-iap", JsonSettings::Serialize(completion));
    ASSERT_EQ(done->status, 200) << done->body;
    const auto granted = JsonSettings::Deserialize<game::CollectRewardResponse>(done->body);
    ASSERT_TRUE(granted.claimedReward);
    EXPECT_EQ(*granted.claimedReward, *order.reward);
    const auto after = server->FindPlayer("device-1")->coins;
    EXPECT_GT(after, before);
    EXPECT_EQ(Post("/rest/store/orders/" + order.id + "/complete-iap", JsonSettings::Serialize(completion))->status, 200);
    EXPECT_EQ(server->FindPlayer("device-1")->coins, after) << "granted once";
    state = JsonSettings::Deserialize<game::EventRandomRewardState>(Get(root + "/state")->body);
    EXPECT_EQ(game::StoreOrderStatus::COMPLETED, state.orderStatus->status);

    auto daily = Get("/rest/daily-rewards");
    ASSERT_EQ(daily->status, 200);
    EXPECT_EQ(JsonSettings::Deserialize<game::DailyRewardsResponse>(daily->body).claimableDayId, 1);
    EXPECT_EQ(Post("/rest/daily-rewards/claim?isAdReward=False&useAdCoupon=False")->status, 200);
    EXPECT_EQ(Post("/rest/daily-rewards/claim?isAdReward=False&useAdCoupon=False")->status, 400);
}
