// The store state and its data source against the test's own game server on loopback.
#include <gtest/gtest.h>

#include "foundation/AccessToken.h"
#include "foundation/GameData.h"
#include "foundation/json/JsonSettings.h"
#include "foundation/time/AbsoluteTime.h"
#include "platform/engine/GameObject.h"
#include "store/state/LootBoxesInventoryDataSource.h"
#include "store/state/StoreDataSource.h"
#include "support/LogCapture.h"
#include "support/game/GameServerFixture.h"

using namespace game;
using testsupport::Reply;

namespace {

// Server time in milliseconds that the fixture anchors the clock to. Due times are written
// relative to it, so kNow + 1000 lies one second ahead whatever the machine's own clock says.
constexpr std::int64_t kNow = 1'800'000'000'000;

StoreStateResponse ReadState(const std::string& json) { return JsonSettings::Deserialize<StoreStateResponse>(json); }

// Each test gets a signed-in player, a fixed server time and both data sources on one object.
// Replies are scripted on the inherited server, and TickUntil runs frames until the awaited
// condition holds, because answers arrive asynchronously.
class StoreState : public testsupport::GameServerTest {
protected:
    StoreState() {
        AccessToken::Set("player");
        AbsoluteTime::UpdateTimeReference(kNow);
        // The user needs a misc object even though it is empty: the advert streak test reaches the
        // streak through misc.
        GameData::User() = std::make_shared<User>(JsonSettings::Deserialize<User>(R"({"id":17,"profile":{},"misc":{}})"));
        auto root = platform::GameObject::Create("Store");
        root->AddComponent<LootBoxesInventoryDataSource>();
        data = root->AddComponent<StoreDataSource>().get();
    }
    // The user and the token are static state that outlives the fixture, so they are cleared here
    // to keep them from reaching the next test.
    ~StoreState() override {
        GameData::User().reset();
        AccessToken::Clear();
    }

    // Null until the first answer is published. Tests also compare the pointer itself to tell
    // whether a new state has replaced the old one, even when both have the same content.
    StoreDataSource::State Published() const { return data->StoreState().Value(); }

    // Non-owning. The constructor's handles to the object and component are locals, so this
    // pointer relies on the scene object staying alive for the whole test.
    StoreDataSource* data = nullptr;
    testsupport::LogCapture log;
};

}  // namespace

// Catches a free count that ignores the advert reset, a dimmed deal counted without it, an in-app
// product taken for free, or a due time compared the wrong way round.
TEST_F(StoreState, FreeItemsFollowTheDealsPricesAndDueTimes) {
    const std::string ad = R"({"id":1,"priceType":"AD"})";
    const std::string freeCoins = R"({"id":2,"priceType":"COINS","priceValue":0})";
    const std::string freeIap = R"({"id":3,"priceType":"IAP","priceValue":0,"iapPackage":"p"})";
    const std::string later = R"({"id":4,"priceType":"COINS","priceValue":0,"nextPurchaseAvailableAt":)" +
                              std::to_string(kNow + 1000) + "}";
    struct Case {
        const char* name;
        std::string state;
        // Counts daily deals only, while free covers the whole store. Free coins therefore give 0
        // and true, and so does an advert reset with no entries.
        int dailyCount;
        bool free;
    };
    const Case cases[] = {
        {"a reset with no entries", R"({"dailyOffer":{"adResetAvailable":true,"offers":[]}})", 0, true},
        {"a dimmed advert deal", R"({"dailyOffer":{"offers":[{"available":false,"product":)" + ad + "}]}}", 0, false},
        {"a dimmed advert deal with the reset",
         R"({"dailyOffer":{"adResetAvailable":true,"offers":[{"available":false,"product":)" + ad + "}]}}", 1, true},
        {"an advert deal", R"({"dailyOffer":{"offers":[{"available":true,"product":)" + ad + "}]}}", 1, true},
        {"free coins", R"({"coins":{"products":[)" + freeCoins + "]}}", 0, true},
        {"a free in-app product", R"({"tokens":{"products":[)" + freeIap + "]}}", 0, false},
        {"a free loot box", R"({"lootBoxesOffer":{"products":[)" + freeCoins + "]}}", 0, true},
        {"free sticker packs", R"({"stickersPackOffer":{"products":[)" + freeCoins + "]}}", 0, true},
        {"a free ad coupon is no badge", R"({"adCouponsOffer":{"products":[)" + freeCoins + "]}}", 0, false},
        {"not yet due", R"({"coins":{"products":[)" + later + "]}}", 0, false},
        {"nothing", "{}", 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto state = ReadState(c.state);
        EXPECT_EQ(state.dailyOffer ? state.dailyOffer->AvailableFreeProductsCount() : 0, c.dailyCount);
        EXPECT_EQ(state.AreFreeItemsAvailable(), c.free);
    }

    // One second before the due time the product is neither available nor free; one second later both.
    const auto product = JsonSettings::Deserialize<StoreStateProduct>(later);
    EXPECT_FALSE(product.IsNextPurchaseAvailable());
    EXPECT_FALSE(product.IsFreeAndAvailable());
    // The parsed product is kept and only the clock moves, so the changed answers show that the
    // due time is compared at each call and not once while parsing.
    frames.Advance(1.0);
    EXPECT_TRUE(product.IsNextPurchaseAvailable());
    EXPECT_TRUE(product.IsFreeAndAvailable());
    EXPECT_TRUE(ReadState(R"({"coins":{"products":[)" + later + "]}}").AreFreeItemsAvailable());
}

// Catches an order reward not multiplied by its quantity, a modifier written as 0, or an order taken
// for the shown product although its price, type or package differs.
TEST_F(StoreState, OrdersCarryTheirQuantityAndMatchOnlyTheirProduct) {
    const auto order = JsonSettings::Deserialize<StoreOrderResponse>(
        R"({"id":"o1","quantity":3,"unitPrice":0,"unitPriceType":"COINS","isIapPurchase":false,
            "items":[{"id":9,"value":1000,"type":"COINS"}]})");
    ASSERT_EQ(order.Reward().components.size(), 1u);
    // Three units of 1000 coins each: the reward holds the order's total of 3000, not the value of
    // one unit.
    EXPECT_EQ(order.Reward().components[0].value, 3000);
    EXPECT_EQ(order.Reward().components[0].type, RewardType::COINS);
    // The item has no modifier, and that absence has to survive serialization as null, since 0
    // would read as a real value.
    EXPECT_NE(JsonSettings::Serialize(order).find(R"("modifier":null)"), std::string::npos);

    StoreStateProduct product;
    product.priceType = StorePriceType::COINS;
    // The matching product carries the multiplied reward, 3000 coins. Each variant below starts
    // from a copy of it and changes one field, so a failed check points to that field.
    product.reward = order.Reward();
    EXPECT_TRUE(product.Equals(order));
    auto other = product;
    other.priceValue = 1;
    EXPECT_FALSE(other.Equals(order));
    other = product;
    other.iapPackage = "tokens_100";
    EXPECT_FALSE(other.Equals(order));
    other = product;
    other.reward.reset();
    EXPECT_FALSE(other.Equals(order));
    other = product;
    // 1000 is the value of a single unit. It must not match, because the comparison uses the
    // order's total of 3000.
    other.reward->components[0].value = 1000;
    EXPECT_FALSE(other.Equals(order));
}

// Catches the earlier request's answer overwriting a later one, a forced-refresh flag left set, or a
// state without loot boxes wiping the owned boxes.
TEST_F(StoreState, TheLaterAnswerStaysAndLootBoxesFollowOnlyAStateThatHasThem) {
    server.OnSequence("GET", "/rest/store/state",
                      {Reply::Ok(R"({"storeLevel":{"storeLevel":1}})").HeldUntilReleased(),
                       Reply::Ok(R"({"storeLevel":{"storeLevel":2},"lootBoxesOffer":{"userLootBoxes":[{"boxId":9,"count":2}]}})"),
                       Reply::Ok(R"({"storeLevel":{"storeLevel":3}})")});
    std::vector<std::vector<StoreStateUserLootBoxes>> inventories;
    auto inventory = LootBoxesInventoryDataSource::instance()->BoxesInventoryObservable().Subscribe(
        [&](const std::vector<StoreStateUserLootBoxes>& boxes) { inventories.push_back(boxes); });
    std::vector<bool> badge;
    auto free = data->AreFreeItemsAvailable().Subscribe([&](bool value) { badge.push_back(value); });
    // This observable delivers its current value on subscribing, whereas the inventory one stays
    // silent until a state brings boxes.
    EXPECT_EQ(badge, std::vector<bool>{false});

    data->RefreshStoreData(true);
    EXPECT_TRUE(data->IsForcedRefresh());
    // The second refresh must wait until the first request has reached the server. Otherwise the
    // held reply, first in the sequence, could go to the wrong request.
    TickUntil([&] { return server.RequestCount() == 1; }, "the first request");
    data->RefreshStoreData(true);
    TickUntil([&] { return Published() != nullptr; }, "the second answer");
    EXPECT_EQ(Published()->storeLevel->storeLevel, 2);
    ASSERT_EQ(inventories.size(), 1u);
    EXPECT_EQ(inventories[0], (std::vector<StoreStateUserLootBoxes>{{9, 2}}));
    server.Release("GET", "/rest/store/state");
    // States are published in order of arrival, not of request: level 2 is already shown when the
    // held answer is released, and level 1 then replaces it.
    TickUntil([&] { return Published()->storeLevel->storeLevel == 1; }, "the first answer");
    EXPECT_FALSE(data->IsForcedRefresh());

    data->RefreshStoreData(false);
    TickUntil([&] { return Published()->storeLevel->storeLevel == 3; }, "the third answer");
    // Neither the level 1 nor the level 3 state has a loot box offer, so there is no second
    // notification and the boxes from level 2 remain.
    EXPECT_EQ(inventories.size(), 1u);
    EXPECT_EQ(LootBoxesInventoryDataSource::instance()->Boxes(), (std::vector<StoreStateUserLootBoxes>{{9, 2}}));
    // One value on subscribing plus one for each of the three published states; repeated values
    // are delivered too.
    EXPECT_EQ(badge.size(), 4u);
}

// Catches a streak that passes 5, a refresh skipped after the reset, or a failed reset that leaves the
// views waiting.
TEST_F(StoreState, AResetRaisesTheAdvertStreakToFiveAndRefreshes) {
    server.OnSequence("POST", "/rest/store/daily-offers/reset",
                      {Reply::Ok(), Reply::Ok(), Reply::Status(500, R"({"message":"no"})")});
    server.On("GET", "/rest/store/state", Reply::Ok("{}"));
    // A reference into the current user, valid only while that user and its misc object are not
    // replaced.
    auto& streak = GameData::User()->misc->adStreak;
    streak.SetValue(4);
    data->ResetDailyOffer(true);
    // The flag is already up when the call returns, before the reset is answered, so views can
    // wait on it from the start.
    EXPECT_TRUE(data->IsForcedRefresh());
    TickUntil([&] { return Published() != nullptr; }, "the state after the reset");
    EXPECT_EQ(streak.Value(), 5);
    EXPECT_EQ(server.Requests()[0].target, "/rest/store/daily-offers/reset?useAdCoupon=True");

    const auto first = Published();
    data->ResetDailyOffer(false);
    // Both states are parsed from the same empty object, so only the changed pointer shows that a
    // second refresh took place.
    TickUntil([&] { return Published() != first; }, "the second state");
    EXPECT_EQ(streak.Value(), 5);

    data->ResetDailyOffer(false);
    // The failed reset publishes nothing, so the lowered flag is the only sign that it has ended.
    TickUntil([&] { return !data->IsForcedRefresh(); }, "the failed reset");
    // Leaves time for a refresh wrongly sent after the failure to reach the server and show up in
    // the count.
    frames.Advance(6);
    EXPECT_EQ(streak.Value(), 5);
    // Two successful resets with one state request each make four, and the failed reset adds only
    // its own.
    EXPECT_EQ(server.RequestCount(), 5u);
}

// Catches a bad reply that replaces or clears the state, or one logged without the record's name.
TEST_F(StoreState, BadRepliesAreLoggedNamingTheRecordAndTheStateStays) {
    server.On("GET", "/rest/store/state", Reply::Ok(R"({"storeLevel":{"storeLevel":7}})"));
    data->RefreshStoreData(false);
    TickUntil([&] { return Published() != nullptr; }, "the state");
    const auto good = Published();
    // Three ways to fail: text that is not JSON, an array where an object belongs, and a price
    // type that the enum does not know.
    for (const char* bad : {"<html>", R"({"coins":[]})", R"({"coins":{"products":[{"priceType":"GOLD"}]}})"}) {
        SCOPED_TRACE(bad);
        server.On("GET", "/rest/store/state", Reply::Ok(bad));
        // Created anew for each reply, so a message logged for an earlier one cannot satisfy the
        // check.
        testsupport::LogCapture failures;
        // Forced, because the state must not change and the flag's fall is what the wait below can
        // observe.
        data->RefreshStoreData(true);
        TickUntil([&] { return !data->IsForcedRefresh(); }, "the failure");
        EXPECT_EQ(Published(), good);
        bool named = false;
        for (const auto& entry : failures.Entries())
            named = named || entry.message.find("StoreStateResponse") != std::string::npos;
        EXPECT_TRUE(named);
    }
}
