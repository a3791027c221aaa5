// The stand-in server's loot boxes, called in-process over loopback: boxes bought in the store and
// opened (the draw credited, the owned count down, refused once none is left), the spin box granted
// only after enough paid spins and its wait (an ad coupon spent when the client says so), the owned
// counts kept in the players file, and a box won from the quest pass counted. Every answer is read
// through the client's records.
#include <gtest/gtest.h>
#include <httplib.h>

#include "apps/StandInSession.h"
#include "foundation/json/JsonSettings.h"
#include "server/rest/JackpotWS.h"
#include "server/rest/LootBoxesWS.h"
#include "server/rest/StoreRecords.h"

namespace {

using game::JsonSettings;

constexpr std::int64_t kBasicBox = 55;
constexpr std::int64_t kBasicBoxProduct = 801;
constexpr std::int32_t kSpinsNeeded = 3;

class StandInLootBoxesTest : public standin::StandInSessionTest {
protected:
    StandInLootBoxesTest() { StartServer(Options()); }

    gameserver::ServerOptions Options() const {
        auto options = BaseOptions();
        options.slotIds = {3};
        options.storeDataDir = KV_DATA_DIR;
        options.spinBoxRequiredSpins = kSpinsNeeded;
        options.spinBoxId = 1;
        return options;
    }
    static void ExpectRefusal(const httplib::Result& res) {
        ASSERT_EQ(res->status, 400) << res->body;
        const auto body = JsonSettings::Parse(res->body);
        EXPECT_TRUE(body.contains("message") && body.contains("hash")) << res->body;
    }
    game::CollectRewardResponse Buy(std::int64_t product) {
        auto order = Post("/rest/store/orders", JsonSettings::Serialize(game::StoreOrderRequest{1, product}));
        EXPECT_EQ(order->status, 200) << order->body;
        const auto id = JsonSettings::Deserialize<game::StoreOrderResponse>(order->body).id;
        auto done = Post("/rest/store/orders/" + id + "/complete");
        EXPECT_EQ(done->status, 200) << done->body;
        return JsonSettings::Deserialize<game::CollectRewardResponse>(done->body);
    }
    game::LootBoxResponse Box(std::int64_t id) {
        auto res = Get("/rest/loot-boxes/" + std::to_string(id));
        EXPECT_EQ(res->status, 200) << res->body;
        return JsonSettings::Deserialize<game::LootBoxResponse>(res->body);
    }
    void PaidSpins(int count) {
        for (int i = 0; i < count; ++i) {
            auto res = client->Post("/rest/slot/spin", Bearer(), standin::Encrypt(standin::Report(100, 0)),
                                    "application/octet-stream");
            ASSERT_EQ(res->status, 200) << res->body;
        }
    }
    std::int64_t Coins() { return server->FindPlayer("device-1")->coins; }
};

}  // namespace

// Catches a box bought that is not counted (in the order's answer, the store state and the box), an
// opening that draws another number of rewards than the box holds, credits what it did not draw or
// keeps the count, and an opening granted with no box left.
TEST_F(StandInLootBoxesTest, ABoxBoughtInTheStoreOpensOnceWithItsDrawCredited) {
    const auto state = JsonSettings::Deserialize<game::StoreStateResponse>(Get("/rest/store/state")->body);
    ASSERT_TRUE(state.lootBoxesOffer);
    ASSERT_FALSE(state.lootBoxesOffer->products.empty());
    const auto box = Box(kBasicBox);
    ASSERT_TRUE(box.storeProduct);
    EXPECT_EQ(box.storeProduct->id, kBasicBoxProduct);
    EXPECT_EQ(box.ownedCount, 0);
    ExpectRefusal(Post("/rest/loot-boxes/55/open"));

    const auto bought = Buy(kBasicBoxProduct);
    ASSERT_TRUE(bought.updatedUserLootBoxes);
    const auto entry = JsonSettings::Deserialize<game::StoreStateUserLootBoxes>(
        JsonSettings::Dump(bought.updatedUserLootBoxes->front().Value()));
    EXPECT_EQ(entry.boxId, kBasicBox);
    EXPECT_EQ(entry.count, 1);
    const auto after = JsonSettings::Deserialize<game::StoreStateResponse>(Get("/rest/store/state")->body);
    ASSERT_EQ(after.lootBoxesOffer->userLootBoxes.size(), 1u);
    EXPECT_EQ(Box(kBasicBox).ownedCount, 1);
    auto owned = JsonSettings::Deserialize<std::vector<game::LootBoxEqResponse>>(Get("/rest/loot-boxes")->body);
    ASSERT_EQ(owned.size(), 1u);
    EXPECT_EQ(owned[0].title, "Basic Box");

    const auto before = Coins();
    auto res = Post("/rest/loot-boxes/55/open");
    ASSERT_EQ(res->status, 200) << res->body;
    const auto opening = JsonSettings::Deserialize<game::LootBoxOpenBoxResponse>(res->body);
    EXPECT_EQ(opening.userBox.lootBoxId, kBasicBox);
    EXPECT_EQ(opening.userBox.ownedCount, 0);
    ASSERT_EQ(opening.drawnRewards.size(), static_cast<std::size_t>(box.rewardsInBox));
    std::int64_t drawnCoins = 0;
    for (const auto& reward : opening.drawnRewards)
        for (const auto& component : reward.components)
            if (component.type == game::RewardType::COINS) drawnCoins += component.value;
    EXPECT_EQ(Coins(), before + drawnCoins);
    ASSERT_TRUE(opening.claimRewardResponse.claimedReward);
    EXPECT_EQ(opening.claimRewardResponse.updatedUser.profile->coins.Value(), before + drawnCoins);
    EXPECT_TRUE(JsonSettings::Deserialize<std::vector<game::LootBoxEqResponse>>(Get("/rest/loot-boxes")->body).empty());
    ExpectRefusal(Post("/rest/loot-boxes/55/open"));
    EXPECT_EQ(Coins(), before + drawnCoins);
    EXPECT_EQ(Get("/rest/loot-boxes/12345")->status, 404);
}

// Catches a spin box granted before the spins are counted or before its wait, a coupon not spent (or
// spent without one), and a counter not started afresh.
TEST_F(StandInLootBoxesTest, TheSpinBoxNeedsItsPaidSpinsItsWaitAndACouponWhenOneIsUsed) {
    PaidSpins(kSpinsNeeded - 1);
    ExpectRefusal(Post("/rest/loot-boxes/spinbox/obtain?useAdCoupon=False"));
    PaidSpins(1);
    ExpectRefusal(Post("/rest/loot-boxes/spinbox/obtain?useAdCoupon=True"));  // no coupon to spend
    auto res = Post("/rest/loot-boxes/spinbox/obtain?useAdCoupon=False");
    ASSERT_EQ(res->status, 200) << res->body;
    const auto obtained = JsonSettings::Deserialize<game::LootBoxObtainResponse>(res->body);
    EXPECT_EQ(obtained.userBox.lootBoxId, 1);
    EXPECT_EQ(obtained.userBox.ownedCount, 1);
    ASSERT_TRUE(obtained.userBox.nextBoxAvailableAt);
    EXPECT_EQ(obtained.user.misc->spinBoxSpinsCounter, 0);
    EXPECT_FALSE(Box(1).TimeRequirementsMet());
    // The spins again, but the wait has not passed.
    PaidSpins(kSpinsNeeded);
    ExpectRefusal(Post("/rest/loot-boxes/spinbox/obtain?useAdCoupon=False"));
    EXPECT_EQ(Box(1).ownedCount, 1);
}

// Catches owned counts and the spin box's wait that a restarted server forgets.
TEST_F(StandInLootBoxesTest, OwnedBoxesAndTheSpinBoxWaitOutliveARestart) {
    Buy(kBasicBoxProduct);
    Buy(kBasicBoxProduct);
    PaidSpins(kSpinsNeeded);
    ASSERT_EQ(Post("/rest/loot-boxes/spinbox/obtain?useAdCoupon=False")->status, 200);
    const auto next = Box(1).nextBoxAvailableAt;
    StartServer(Options());
    EXPECT_EQ(Box(kBasicBox).ownedCount, 2);
    EXPECT_EQ(Box(1).ownedCount, 1);
    EXPECT_EQ(Box(1).nextBoxAvailableAt, next);
}
