// The purchase flow against the test's own game server: the resource check, orders with and without
// confirmation, declines, failed completions and bad replies, advert products, and the order
// confirmation window.
#include <gtest/gtest.h>

#include "foundation/GameData.h"
#include "foundation/format/EngineeringNotation.h"
#include "foundation/i18n/I18n.h"
#include "foundation/json/JsonSettings.h"
#include "platform/engine/GameObject.h"
#include "store/ads/FreeRewardsWindow.h"
#include "store/purchase/OrderConfirmationWindow.h"
#include "store/purchase/StorePurchasesController.h"
#include "store/support/StoreFixture.h"
#include "ui/dialogs/DialogWindow.h"
#include "ui/loading/LoadingScreenManager.h"
#include "ui/windows/WindowsSpawner.h"

using namespace game;
using testsupport::Reply;

namespace {

constexpr const char* kOrders = "/rest/store/orders";

std::string Order(const std::string& type, double unitPrice, int quantity = 1, const std::string& items =
                      R"([{"id":1,"value":1000,"type":"COINS"}])") {
    return R"({"id":"o1","quantity":)" + std::to_string(quantity) + R"(,"unitPrice":)" + std::to_string(unitPrice) +
           R"(,"unitPriceType":")" + type + R"(","isIapPurchase":false,"iapPackage":null,"items":)" + items + "}";
}

constexpr const char* kCollected =
    R"({"claimedReward":{"components":[{"type":"COINS","value":1000}]},"updatedUser":{"id":17,"profile":{"coins":6000}},)"
    R"("levelUpdate":null})";

class PurchaseFlow : public storetest::StoreFixture {
protected:
    void Buy(const std::string& product, int quantity = 1, PurchaseInvoker invoker = PurchaseInvoker::STORE) {
        StorePurchasesController::StartPurchase(Product(product), quantity, invoker);
        frames.Tick();
    }
    // Waits until the purchase has ended on one of its streams.
    void UntilEnded() {
        TickUntil([&] { return !streams.empty() && streams.back() != "started"; }, "the end of the purchase");
        frames.Advance(0.6);
    }
    void ExpectEndedOnceWith(const char* end) {
        EXPECT_EQ(streams, (std::vector<std::string>{"started", end}));
        EXPECT_FALSE(LoadingScreenManager::IsShown());
    }
};

}  // namespace

// Catches a check that refuses exactly enough, lets one short through, or fires a stream for a
// purchase it refused.
TEST_F(PurchaseFlow, TheResourceCheckPassesExactlyEnoughAndStopsOneShort) {
    server.On("POST", kOrders, Reply::Status(500));
    struct Case {
        const char* product;
        bool passes;
        const char* dialog;
    };
    const Case cases[] = {
        {R"({"id":1,"priceType":"TOKENS","priceValue":100})", true, ""},
        {R"({"id":1,"priceType":"TOKENS","priceValue":101})", false, "NOT_ENOUGH_TOKENS"},
        {R"({"id":1,"priceType":"COINS","priceValue":5000})", true, ""},
        {R"({"id":1,"priceType":"COINS","priceValue":5001})", false, "NOT_ENOUGH_COINS"},
        // A price times the quantity beyond 64 bits is never affordable.
        {R"({"id":1,"priceType":"COINS","priceValue":4611686018427387904})", false, "NOT_ENOUGH_COINS"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.product);
        streams.clear();
        const auto before = RequestsFor("POST", kOrders);
        Buy(c.product, c.passes ? 1 : 4);
        if (c.passes) {
            UntilEnded();
            ExpectEndedOnceWith("cancelled");
            EXPECT_GT(RequestsFor("POST", kOrders), before);
        } else {
            EXPECT_TRUE(streams.empty());
            EXPECT_EQ(DialogMessage(), I18n::Get(c.dialog));
            frames.Tick(3);
            EXPECT_EQ(RequestsFor("POST", kOrders), before);
            platform::GameObject::Destroy(Find<DialogWindow>()->gameObject().ref());
            frames.Tick();
        }
    }
}

// Catches a free order held up by a confirmation, a priced one completed without one, or the
// finished order reported without its invoker.
TEST_F(PurchaseFlow, AFreeProductCompletesAtOnceAndAPricedOneAsksFirst) {
    server.On("POST", "/rest/store/orders/o1/complete", Reply::Ok(kCollected));
    server.On("POST", kOrders, Reply::Ok(Order("COINS", 0)));
    Buy(R"({"id":7,"priceType":"COINS","priceValue":0})", 1, PurchaseInvoker::QUEST_PASS);
    UntilEnded();
    ExpectEndedOnceWith("finished");
    EXPECT_FALSE(Find<OrderConfirmationWindow>());
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(finished[0].PurchaseInvoker, PurchaseInvoker::QUEST_PASS);
    EXPECT_EQ(finished[0].CollectionResponse.updatedUser.profile->coins.Value(), 6000);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Info, "Order completed from invoker: QUEST_PASS"));
    EXPECT_EQ(server.Requests().back().body.find("variantId"), std::string::npos);  // the completion has no body
    const auto created = server.Requests();
    bool sentOrder = false;
    for (const auto& r : created)
        if (r.path == kOrders) sentOrder = r.body.find(R"("variantId":7)") != std::string::npos;
    EXPECT_TRUE(sentOrder);

    streams.clear();
    server.On("POST", kOrders, Reply::Ok(Order("COINS", 500)));
    Buy(R"({"id":8,"priceType":"COINS","priceValue":500})");
    TickUntil([&] { return static_cast<bool>(Find<OrderConfirmationWindow>()); }, "the confirmation window");
    frames.Advance(0.6);
    EXPECT_FALSE(LoadingScreenManager::IsShown());
    EXPECT_EQ(RequestsFor("POST", "/rest/store/orders/o1/complete"), 1u);
    ASSERT_TRUE(Click(Find<OrderConfirmationWindow>()->confirmButton));
    UntilEnded();
    ExpectEndedOnceWith("finished");
    EXPECT_EQ(RequestsFor("POST", "/rest/store/orders/o1/complete"), 2u);
}

// Catches a decline that leaves the order open on the server, fires twice, or leaves the screen
// dimmed; and a window closed with all the others that leaves the purchase hanging.
TEST_F(PurchaseFlow, DecliningTheConfirmationCancelsThatOrder) {
    server.On("POST", kOrders, Reply::Ok(Order("TOKENS", 10)));
    server.On("POST", "/rest/store/orders/o1/cancel", Reply::Ok("{}"));
    for (const bool closedWithAll : {false, true}) {
        SCOPED_TRACE(closedWithAll);
        streams.clear();
        Buy(R"({"id":8,"priceType":"TOKENS","priceValue":10})");
        TickUntil([&] { return static_cast<bool>(Find<OrderConfirmationWindow>()); }, "the confirmation window");
        if (closedWithAll)
            WindowsSpawner::instance()->CloseAllWindows();
        else
            ASSERT_TRUE(Click(Find<OrderConfirmationWindow>()->cancelButton));
        UntilEnded();
        ExpectEndedOnceWith("cancelled");
        TickUntil([&] { return RequestsFor("POST", "/rest/store/orders/o1/cancel") == (closedWithAll ? 2u : 1u); },
                  "the cancel request");
    }
    EXPECT_EQ(RequestsFor("POST", "/rest/store/orders/o1/complete"), 0u);
}

// Catches a failed completion reported as finished, without its dialog, or under the loading screen;
// bad replies that crash or hang the purchase instead of ending it cancelled, or end it without a
// word; and a server's refusal of the order told when it should end quietly.
TEST_F(PurchaseFlow, FailedOrBadRepliesEndThePurchaseCancelled) {
    struct Case {
        const char* name;
        Reply order;
        Reply completion;
        const char* dialog;
    };
    const std::vector<Case> cases = {
        {"a completion refused", Reply::Ok(Order("COINS", 0)), Reply::Status(400, R"({"message":"no"})"), "PURCHASE_FAILED"},
        {"a completion not JSON", Reply::Ok(Order("COINS", 0)), Reply::Ok("<html>"), "PURCHASE_FAILED"},
        {"an order not JSON", Reply::Ok("not json"), Reply::Ok(kCollected), "CONNECTION_ERROR_MSG"},
        {"an order of the wrong shape", Reply::Ok(R"({"id":[1,2]})"), Reply::Ok(kCollected), "CONNECTION_ERROR_MSG"},
        {"an unknown price type", Reply::Ok(Order("GOLD", 0)), Reply::Ok(kCollected), "CONNECTION_ERROR_MSG"},
        {"no order at all", Reply::Status(503), Reply::Ok(kCollected), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        streams.clear();
        log.Clear();
        server.On("POST", kOrders, c.order);
        server.On("POST", "/rest/store/orders/o1/complete", c.completion);
        Buy(R"({"id":7,"priceType":"COINS","priceValue":0})");
        UntilEnded();
        ExpectEndedOnceWith("cancelled");
        EXPECT_EQ(DialogMessage(), *c.dialog ? I18n::Get(c.dialog) : std::string());
        EXPECT_GE(log.Count(platform::LogLevel::Error) + log.Count(platform::LogLevel::Exception), 1u);
        EXPECT_EQ(Profile().coins.Value(), 5000);
        if (auto dialog = Find<DialogWindow>()) platform::GameObject::Destroy(dialog->gameObject().ref());
        frames.Tick();
    }
}

// Catches an advert product claimed without the coupon flag, or an advert that was not watched
// claimed at all.
TEST_F(PurchaseFlow, AnAdvertProductIsClaimedAfterTheAdvert) {
    const std::string claim = "/rest/store/ad-products/9/purchase";
    server.On("POST", claim, Reply::Ok(std::string(R"({"claimRewardResponse":)") + kCollected + "}"));
    Profile().adCoupons.SetValue(1);
    Buy(R"({"id":9,"priceType":"AD"})", 1, PurchaseInvoker::STORE);
    ASSERT_TRUE(Find<FreeRewardsWindow>());
    ASSERT_TRUE(Click(Find<FreeRewardsWindow>()->skipAdButton));
    UntilEnded();
    ExpectEndedOnceWith("finished");
    ASSERT_EQ(RequestsFor("POST", claim), 1u);
    EXPECT_EQ(server.Requests().back().target, claim + "?useAdCoupon=True");

    // Declined: nothing is claimed.
    streams.clear();
    Buy(R"({"id":9,"priceType":"AD"})");
    ASSERT_TRUE(Click(Find<FreeRewardsWindow>()->closeButton));
    UntilEnded();
    ExpectEndedOnceWith("cancelled");
    EXPECT_EQ(RequestsFor("POST", claim), 1u);
    EXPECT_EQ(DialogMessage(), "");
}

// Catches rows out of display order, a reward of seven parts split into seven rows, or a price
// shown in the wrong form.
TEST_F(PurchaseFlow, TheConfirmationWindowShowsThePriceAndTheRewardRows) {
    auto open = [&](const std::string& order) {
        auto window = WindowsSpawner::instance()->OpenWindow(OrderConfirmationWindowTemplate());
        window->Init(JsonSettings::Deserialize<StoreOrderResponse>(order));
        return window;
    };
    auto three = open(Order("TOKENS", 1500, 2,
                            R"([{"id":1,"value":5,"type":"TOKENS"},{"id":2,"value":1000,"type":"COINS"},)"
                            R"({"id":3,"value":2,"type":"AD_COUPON"}])"));
    EXPECT_EQ(three->costValueText->text(), "3,000");
    const auto rows = three->RewardRows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->ComponentData(), "COINS: 2000, ");
    EXPECT_EQ(rows[1]->ComponentData(), "TOKENS: 10, ");

    std::string seven = "[";
    for (int i = 0; i < 7; ++i) seven += std::string(i ? "," : "") + R"({"id":1,"value":1,"type":"COINS"})";
    auto summary = open(Order("AD", 0, 1, seven + "]"));
    EXPECT_EQ(summary->RewardRows().size(), 1u);
    EXPECT_EQ(summary->receivedResourceComponentObject->ComponentData(), "Not a single component reward");
    EXPECT_EQ(summary->costValueText->text(), I18n::Get("WATCH_AD"));
    EXPECT_EQ(open(Order("COINS", 2500000, 1))->costValueText->text(), ToEngineeringNotation(2500000.0));
    EXPECT_EQ(open(Order("IAP", 0, 1))->costValueText->text(), "?");  // a package the catalogue lacks
}
