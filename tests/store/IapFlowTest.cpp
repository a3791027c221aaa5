// Real-money purchases through the purchase flow: the phone store scripted, the completion against
// the test's own game server, the buyer's queue and the refund window; and the ad-choice window's
// coupon offer, which buys through the same road.
#include <gtest/gtest.h>

#include "foundation/i18n/I18n.h"
#include "foundation/remote/RemoteConfig.h"
#include "platform/toolkit/PointerEvents.h"
#include "store/PaymentFixture.h"
#include "support/LogCapture.h"
#include "store/ads/AdsController.h"
#include "store/ads/FreeRewardsWindow.h"
#include "store/payment/IapPurchaseRefundWindow.h"
#include "store/purchase/OrderConfirmationWindow.h"
#include "store/purchase/StandaloneStoreController.h"
#include "store/purchase/StorePurchasesController.h"
#include "ui/loading/LoadingScreenManager.h"

using namespace game;
using testsupport::Reply;

namespace {

constexpr const char* kComplete = "/rest/store/orders/o1/complete-iap";
constexpr const char* kTokens100 =
    R"({"id":5,"priceType":"IAP","priceValue":0,"iapPackage":"tokens_100","reward":{"components":[{"type":"TOKENS","value":100}]}})";

class IapFlow : public storetest::PaymentTest {
protected:
    IapFlow() {
        flow = platform::GameObject::Create("Flow");
        flow->AddComponent<RemoteConfig>();
        flow->AddComponent<StorePurchasesController>();
        flow->AddComponent<AdsController>();
        cache = flow->AddComponent<StandaloneStoreController>().get();
        server.On("GET", "/rest/store/iap-products", Reply::Ok("[]"));
        MakeServices();
        StorePurchasesController::OnPurchaseCancelled().Subscribe([this](platform::Unit) { ends.push_back("cancelled"); });
        StorePurchasesController::OnPurchaseFinished().Subscribe([this](const CompletedOrder& order) {
            ends.push_back("finished");
            invokers.push_back(order.PurchaseInvoker);
        });
        server.On("POST", "/rest/store/orders", Reply::Ok(Json(Order("o1"))));
    }
    static std::string Json(const StoreOrderResponse& order) { return JsonSettings::Serialize(order); }
    static bool Click(const platform::Ref<platform::Button>& button) {
        if (!button || !button->IsInteractable()) return false;
        platform::PointerEventData data;
        button->OnPointerClick(data);
        return true;
    }
    template <class T>
    platform::Ref<T> Find() {
        auto found = frames.engine().FindObjectsOfType<T>();
        return found.empty() ? platform::Ref<T>{} : found.front();
    }
    void Buy(const std::string& product = kTokens100, PurchaseInvoker invoker = PurchaseInvoker::STORE) {
        StorePurchasesController::StartPurchase(JsonSettings::Deserialize<StoreStateProduct>(product), 1, invoker);
    }
    void UntilEnded() {
        TickUntil([&] { return !ends.empty(); }, "the end of the purchase");
        frames.Advance(0.6);
        EXPECT_EQ(ends.size(), 1u);
        EXPECT_FALSE(LoadingScreenManager::IsShown());
    }

    platform::Ref<platform::GameObject> flow;
    StandaloneStoreController* cache = nullptr;
    std::vector<std::string> ends;
    std::vector<std::optional<PurchaseInvoker>> invokers;
};

}  // namespace

// Catches an order equal to the product held up by a confirmation, or a differing one paid unasked;
// and a paid purchase that does not reach the server with its receipt.
TEST_F(IapFlow, AnOrderEqualToTheProductPaysAtOnceAndADifferentOneAsksFirst) {
    server.On("POST", kComplete, Reply::Ok(storetest::kGranted));
    Buy();
    UntilEnded();
    EXPECT_EQ(ends, std::vector<std::string>{"finished"});
    EXPECT_FALSE(Find<OrderConfirmationWindow>());
    ASSERT_EQ(CompletionsSent(), 1u);
    const auto body = server.Requests().back().body;
    EXPECT_NE(body.find(R"("iapPackage":"tokens_100")"), std::string::npos);
    EXPECT_NE(body.find(R"("appStore":"GOOGLE_PLAY")"), std::string::npos);
    EXPECT_EQ(Stored(), "[]");
    EXPECT_EQ(store->acknowledged.size(), 1u);

    // The server's order gives more than the tile shows: the player confirms first.
    ends.clear();
    Buy(R"({"id":5,"priceType":"IAP","iapPackage":"tokens_100","reward":{"components":[{"type":"TOKENS","value":50}]}})");
    TickUntil([&] { return static_cast<bool>(Find<OrderConfirmationWindow>()); }, "the confirmation window");
    frames.Advance(0.6);
    EXPECT_EQ(Find<OrderConfirmationWindow>()->costValueText->text(), "$0.99");
    EXPECT_EQ(store->purchasesStarted.size(), 1u);
    ASSERT_TRUE(Click(Find<OrderConfirmationWindow>()->confirmButton));
    UntilEnded();
    EXPECT_EQ(ends, std::vector<std::string>{"finished"});
    EXPECT_EQ(store->purchasesStarted.size(), 2u);
}

// Catches a paid completion that is lost on a server fault or a silent server, resent after a refusal
// for good, or sent twice by the flow and the queue.
TEST_F(IapFlow, AFailedPaidCompletionShowsTheRefundWindowAndIsQueuedUnlessRefused) {
    struct Case {
        const char* name;
        Reply reply;
        bool queued;
    };
    const Case cases[] = {{"a server fault", Reply::Status(503), true},
                          {"no reply at all", Reply::Drop(), true},
                          {"too many requests", Reply::Status(429), true},
                          {"a refusal", Reply::Status(400, R"({"message":"bad receipt"})"), false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ends.clear();
        server.On("POST", kComplete, c.reply);
        const auto before = CompletionsSent();
        Buy();
        UntilEnded();
        EXPECT_EQ(ends, std::vector<std::string>{"cancelled"});
        ASSERT_TRUE(Find<IapPurchaseRefundWindow>());
        platform::GameObject::Destroy(Find<IapPurchaseRefundWindow>()->gameObject().ref());
        EXPECT_GE(CompletionsSent() - before, 1u);
        EXPECT_EQ(Stored() != "[]" && !Stored().empty(), c.queued) << Stored();
        // A queued completion reaches the server once it answers; a refused one is never sent again.
        const auto sent = CompletionsSent();
        server.On("POST", kComplete, Reply::Ok(storetest::kGranted));
        if (c.queued) {
            TickUntil([&] {
                frames.Advance(1);
                return Stored() == "[]";
            }, "the resend");
        } else {
            frames.Advance(35);
            EXPECT_EQ(CompletionsSent(), sent);
        }
        frames.Advance(1);
    }
    EXPECT_EQ(queue->SetAside().size(), 1u);
}

// Catches a payment started for a package the catalogue lacks, and one that fails left open.
TEST_F(IapFlow, APackageMissingFromTheCatalogueOrAFailedPaymentEndsCancelled) {
    server.On("POST", "/rest/store/orders",
              Reply::Ok(Json(Order("o1", "tokens_999"))));
    Buy(R"({"id":5,"priceType":"IAP","iapPackage":"tokens_999"})");
    UntilEnded();
    EXPECT_EQ(ends, std::vector<std::string>{"cancelled"});
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "Invalid server configuration. Package 'tokens_999' not found!"));
    EXPECT_TRUE(store->purchasesStarted.empty());

    for (const auto outcome : {platform::ScriptedPurchaseService::Outcome::UserCancelled,
                               platform::ScriptedPurchaseService::Outcome::Tampered}) {
        ends.clear();
        server.On("POST", "/rest/store/orders", Reply::Ok(Json(Order("o1"))));
        store->outcomes.push_back(outcome);
        Buy();
        UntilEnded();
        EXPECT_EQ(ends, std::vector<std::string>{"cancelled"});
        EXPECT_FALSE(Find<IapPurchaseRefundWindow>());
    }
    EXPECT_EQ(CompletionsSent(), 0u);
}

// Catches a cache that keeps coin products or the earlier of two products of one package.
TEST_F(IapFlow, TheProductCacheKeepsOnlyRealMoneyProductsTheLaterWinning) {
    cache->OnProductsReceived(JsonSettings::Deserialize<std::vector<StoreStateProduct>>(
        R"([{"id":1,"priceType":"COINS","priceValue":5,"iapPackage":"coins_pack"},
            {"id":2,"priceType":"IAP","iapPackage":"ad_coupon_1"},
            {"id":3,"priceType":"IAP","iapPackage":"ad_coupon_1"},
            {"id":4,"priceType":"IAP"}])"));
    EXPECT_FALSE(StandaloneStoreController::GetStoreProductByIapPackageName("coins_pack"));
    EXPECT_FALSE(StandaloneStoreController::GetStoreProductById(1));
    ASSERT_TRUE(StandaloneStoreController::GetStoreProductByIapPackageName("ad_coupon_1"));
    EXPECT_EQ(StandaloneStoreController::GetStoreProductByIapPackageName("ad_coupon_1")->id, 3);
    EXPECT_TRUE(StandaloneStoreController::GetStoreProductById(4));
}

// Catches an in-app product list that cannot be read emptying the products the offers are bought
// with, or crashing the refresh: the last list read stays, the failure is logged, and the next good
// answer is taken. Nobody waits on this refresh, so there is no dialog to show.
TEST_F(IapFlow, AnUnreadableProductListKeepsTheLastOneAndTheNextIsRead) {
    testsupport::LogCapture log;
    const std::string path = "/rest/store/iap-products";
    auto refresh = [&](const std::string& body) {
        const auto asked = RequestsFor("GET", path);
        server.On("GET", path, Reply::Ok(body));
        frames.Advance(StandaloneStoreController::kRefreshSeconds, 1.0);
        TickUntilRequested("GET", path, asked + 1, "the next refresh");
    };
    // Each answer is waited for with game time held still.
    refresh(std::string("[") + kTokens100 + "]");
    frames.TickStillUntil([] { return StandaloneStoreController::GetStoreProductById(5).has_value(); });
    ASSERT_TRUE(StandaloneStoreController::GetStoreProductByIapPackageName("tokens_100"));
    for (const std::string garbled : {"<html>oops</html>", R"([{"id":6,"priceType":"IA)"}) {
        SCOPED_TRACE(garbled);
        log.Clear();
        refresh(garbled);
        EXPECT_TRUE(frames.TickStillUntil([&] { return log.Count(platform::LogLevel::Exception) + log.Count(platform::LogLevel::Error) > 0; }));
        EXPECT_TRUE(StandaloneStoreController::GetStoreProductByIapPackageName("tokens_100"));
        EXPECT_FALSE(StandaloneStoreController::GetStoreProductById(6));
    }
    refresh("[]");
    frames.TickStillUntil([] { return !StandaloneStoreController::GetStoreProductById(5); });
    EXPECT_FALSE(StandaloneStoreController::GetStoreProductByIapPackageName("tokens_100"));
}

// Catches an offer that closes the window, buys for another invoker, or leaves the new coupons
// unused; and an offer shown without the product to buy.
TEST_F(IapFlow, TheSkipButtonsCouponOfferBuysAndTheNextTapSkips) {
    store->products.push_back(Product("ad_coupon_1", true, "$1.99", 1.99));
    server.On("GET", "/dict/store/iap-package/consumables", Reply::Ok(R"(["tokens_100","ad_coupon_1"])"));
    EndRun();
    MakeServices();
    std::vector<AdsResult> results;
    AdsController::ShowAd("Watch?", "quest-reset").Subscribe([&](const AdsResult& r) { results.push_back(r); });
    frames.Advance(0.6);
    auto window = Find<FreeRewardsWindow>();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->skipAdButtonCouponsText->text(), I18n::Get("COUPONS_LEFT") + ": 0");
    ASSERT_TRUE(Click(window->skipAdButton));  // nothing in the cache: nothing happens
    frames.Advance(0.6);
    EXPECT_TRUE(Find<FreeRewardsWindow>());
    EXPECT_EQ(ends.size(), 0u);

    const std::string coupons =
        R"({"id":6,"priceType":"IAP","iapPackage":"ad_coupon_1","reward":{"components":[{"type":"AD_COUPON","value":3}]}})";
    cache->OnProductsReceived({JsonSettings::Deserialize<StoreStateProduct>(coupons)});
    frames.Tick();
    EXPECT_EQ(window->skipAdButtonCouponsText->text(), "3 " + I18n::Get("FOR") + " $1.99");
    auto order = Order("o1", "ad_coupon_1");
    order.items = {StoreOrderResponseItem{1, 3, std::nullopt, RewardType::AD_COUPON}};
    server.On("POST", "/rest/store/orders", Reply::Ok(Json(order)));
    server.On("POST", kComplete, Reply::Ok(R"({"claimedReward":{"components":[{"type":"AD_COUPON","value":3}]},
        "updatedUser":{"id":17,"profile":{"coins":100,"tokens":0,"level":3,"adCoupons":3},"misc":{},"gameSettings":{}}})"));
    ASSERT_TRUE(Click(window->skipAdButton));
    UntilEnded();
    EXPECT_EQ(invokers, std::vector<std::optional<PurchaseInvoker>>{PurchaseInvoker::FREE_REWARDS_WINDOW});
    EXPECT_EQ(GameData::User()->profile->adCoupons.Value(), 3);
    ASSERT_TRUE(Find<FreeRewardsWindow>());
    ASSERT_TRUE(Click(Find<FreeRewardsWindow>()->skipAdButton));
    frames.Advance(0.6);
    EXPECT_EQ(results, (std::vector<AdsResult>{{true, AdsResultType::FINISHED}}));
}
