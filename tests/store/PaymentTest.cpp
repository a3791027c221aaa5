// The phone-store payment, the receipt check and the buyer's queue of in-app completions.
#include <gtest/gtest.h>

#include "foundation/HttpExceptions.h"
#include "store/PaymentFixture.h"
#include "ui/rewards/RewardsWindow.h"

using namespace game;
using storetest::kGranted;
using storetest::kQueueKey;
using testsupport::Reply;
using Outcome = platform::ScriptedPurchaseService::Outcome;

namespace {

class Payment : public storetest::PaymentTest {};

bool LogHas(const testsupport::LogCapture& log, const std::string& text) {
    for (const auto& entry : log.Entries())
        if (entry.message.find(text) != std::string::npos) return true;
    return false;
}

class ThrowingValidator final : public platform::ReceiptValidator {
public:
    std::vector<platform::PurchaseReceipt> Validate(const std::string&) const override {
        throw std::runtime_error("validator broke");
    }
};

}  // namespace

// Catches a product left out of the catalogue because the store lists it unavailable, or a catalogue
// built in another order than the server's.
TEST_F(Payment, TheCatalogueKeepsEveryListedProductAndLogsIt) {
    MakeServices();
    ASSERT_EQ(store->initializedWith.size(), 1u);
    EXPECT_EQ(store->initializedWith[0], (std::vector<std::string>{"tokens_100", "tokens_500"}));
    const auto unavailable = Purchaser::GetIapPackageById("tokens_500");
    ASSERT_TRUE(unavailable.has_value());
    EXPECT_EQ(unavailable->LocalizedPrice, "$4.99");
    EXPECT_FALSE(unavailable->Product.availableToPurchase);
    EXPECT_FALSE(Purchaser::GetIapPackageById("coins_1").has_value());
    EXPECT_TRUE(LogHas(log, "[Purchaser]: Added 'tokens_100, tokens_500' packages to IAP initialization"));
    EXPECT_TRUE(LogHas(log, "Iap packages\ntokens_100 available: True price: $0.99\ntokens_500 available: False price: $4.99"));
}

// Catches a failed initialisation that leaves a payment waiting for ever, or one not logged.
TEST_F(Payment, AfterAFailedInitialisationEveryPaymentEndsAtOnce) {
    store->initializationFailure = platform::InitializationFailureReason::PurchasingUnavailable;
    MakeServices(false);
    TickUntil([&] { return LogHas(log, "[Purchaser]: Purchaser initialization failed: PurchasingUnavailable"); },
              "the failure");
    EXPECT_FALSE(Purchaser::GetIapPackageById("tokens_100").has_value());
    const auto result = Pay(Order("o1"));
    EXPECT_FALSE(result.IsSuccessful);
    EXPECT_EQ(result.PurchaseFailureReason, platform::PurchaseFailureReason::PurchasingUnavailable);
    EXPECT_TRUE(store->purchasesStarted.empty());
}

// Catches a paid purchase confirmed to the store before its completion is stored, a result without
// the completion, or a cancelled purchase that leaves anything behind.
TEST_F(Payment, APaidPurchaseIsStoredBeforeItIsConfirmedAndACancelledOneLeavesNothing) {
    MakeServices();
    store->holdPurchases = true;
    std::optional<IapPurchaseResult> result;
    auto sub = Purchaser::PurchaseIapPackageById("tokens_100", Order("o1")).Subscribe([&](const IapPurchaseResult& r) {
        result = r;
    });
    frames.Tick(2);
    ASSERT_EQ(store->purchasesStarted, std::vector<std::string>{"tokens_100"});
    // The order is remembered before the store pays.
    EXPECT_NE(Stored("PENDING_IAP_ORDERS_17").find("\"o1\""), std::string::npos);
    store->Deliver();
    ASSERT_TRUE(result && result->IsSuccessful);
    ASSERT_EQ(store->acknowledged, std::vector<std::string>{"scripted-1"});
    EXPECT_NE(Stored().find("scripted-1"), std::string::npos);
    ASSERT_TRUE(result->Completion.has_value());
    EXPECT_EQ(result->Completion->orderId, "o1");
    EXPECT_EQ(result->Completion->completeIapOrderRequest.iapPackage, "tokens_100");
    EXPECT_EQ(result->Completion->completeIapOrderRequest.price, 0.99);
    EXPECT_EQ(result->Completion->completeIapOrderRequest.transactionCurrency, "USD");
    EXPECT_EQ(result->Data->transactionToken, result->Completion->completeIapOrderRequest.transactionToken);
    EXPECT_EQ(Stored("PENDING_IAP_ORDERS_17"), "[]");
    // Held for the caller: the queue does not send it in this run.
    frames.Advance(31);
    EXPECT_EQ(CompletionsSent(), 0u);

    // A second start while one waits ends the first, which would otherwise wait for ever.
    std::optional<IapPurchaseResult> replaced;
    auto waiting = Purchaser::PurchaseIapPackageById("tokens_100", Order("o3")).Subscribe([&](const IapPurchaseResult& r) {
        replaced = r;
    });
    frames.Tick(2);
    store->holdPurchases = false;
    store->outcomes = {Outcome::UserCancelled};
    const auto cancelled = Pay(Order("o2"));
    EXPECT_FALSE(cancelled.IsSuccessful);
    EXPECT_FALSE(cancelled.Data.has_value());
    EXPECT_EQ(cancelled.PurchaseFailureReason, platform::PurchaseFailureReason::UserCancelled);
    ASSERT_TRUE(replaced.has_value());
    EXPECT_EQ(replaced->PurchaseFailureReason, platform::PurchaseFailureReason::ExistingPurchasePending);
    // The replaced start's order is still remembered for its late payment; the cancelled one's is not.
    EXPECT_NE(Stored("PENDING_IAP_ORDERS_17").find("\"o3\""), std::string::npos);
    EXPECT_EQ(Stored("PENDING_IAP_ORDERS_17").find("\"o2\""), std::string::npos);
    EXPECT_EQ(queue->Held().size(), 1u);
}

// Catches a tampered receipt that is confirmed (the store would then never refund it) or granted,
// and a validator fault that leaves the payment without a result.
TEST_F(Payment, AReceiptThatFailsTheCheckIsNeitherConfirmedNorStored) {
    MakeServices();
    store->outcomes = {Outcome::Tampered};
    const auto tampered = Pay(Order("o1"));
    EXPECT_FALSE(tampered.IsSuccessful);
    EXPECT_EQ(tampered.PurchaseFailureReason, platform::PurchaseFailureReason::SignatureInvalid);
    EXPECT_TRUE(LogHas(log, "[Purchaser]: Invalid receipt, not unlocking content"));
    EXPECT_TRUE(store->acknowledged.empty());
    EXPECT_EQ(store->pending.size(), 1u);

    purchaser->SetReceiptValidator(std::make_shared<ThrowingValidator>());
    const auto broken = Pay(Order("o2"));
    EXPECT_FALSE(broken.IsSuccessful);
    EXPECT_EQ(broken.PurchaseFailureReason, platform::PurchaseFailureReason::Unknown);
    EXPECT_TRUE(LogHas(log, "validator broke"));
    EXPECT_TRUE(store->acknowledged.empty());
    EXPECT_TRUE(queue->Queue().empty());
    EXPECT_TRUE(queue->Held().empty());
    EXPECT_EQ(CompletionsSent(), 0u);
}

// Catches a run stopped between payment and answer that loses the purchase, sends it twice, or
// confirms a redelivered purchase without storing it.
TEST_F(Payment, APurchaseCutOffByTheEndOfARunIsSentOnceAtTheNextStart) {
    server.On("POST", "/rest/store/orders/o1/complete-iap", Reply::Ok(kGranted));
    server.On("POST", "/rest/store/orders/o2/complete-iap", Reply::Ok(kGranted));
    MakeServices();
    // Paid and stored, but the run ends before the completion goes out.
    const auto paid = Pay(Order("o1"));
    ASSERT_TRUE(paid.IsSuccessful);
    // Paid in the store, but the run ends before the store's callback arrives.
    store->holdPurchases = true;
    auto sub = Purchaser::PurchaseIapPackageById("tokens_100", Order("o2")).Subscribe([](const IapPurchaseResult&) {});
    frames.Tick(2);
    EndRun();

    store->holdPurchases = false;
    MakeServices();
    TickUntil([&] { return CompletionsSent() == 1; }, "the stored completion");
    // The store redelivers the purchase it paid; it finds its order, is stored, queued and confirmed.
    auto redelivered = Product("tokens_100", true, "$0.99", 0.99);
    redelivered.transactionID = "late-1";
    redelivered.receipt = store->issueReceipt("tokens_100", "late-1");
    store->Redeliver(redelivered);
    EXPECT_EQ(store->acknowledged.back(), "late-1");
    TickUntil([&] { return CompletionsSent() == 2 && queue->Queue().empty(); }, "the redelivered completion");
    // A second delivery of a purchase already sent, or stored, is confirmed and not sent again.
    store->Redeliver(redelivered);
    frames.Advance(31);
    EXPECT_EQ(CompletionsSent(), 2u);
    EXPECT_EQ(server.Requests().back().target, "/rest/store/orders/o2/complete-iap");
    EXPECT_EQ(Stored(), "[]");
    EXPECT_EQ(GameData::User()->profile->tokens.Value(), 100);
    EXPECT_TRUE(LogHas(log, "No order for the purchase of tokens_100 (transaction late-1)"));
}

// Catches a transient failure treated as a refusal (the tokens would be lost), a refusal resent for
// ever or deleted, or a refusal that blocks the completions behind it.
TEST_F(Payment, OnlyARealRefusalSetsACompletionAsideAndTheRestAreResent) {
    MakeServices();
    struct Case {
        int status;
        bool refused;
    };
    const Case cases[] = {{503, false}, {401, false}, {408, false}, {429, false}, {400, true}, {404, true}};
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        const std::string id = "o" + std::to_string(++n);
        server.On("POST", "/rest/store/orders/" + id + "/complete-iap", Reply::Status(c.status, R"({"message":"no"})"));
        const auto paid = Pay(Order(id));
        ASSERT_TRUE(paid.Completion.has_value());
        bool failed = false;
        auto sub = queue->CompleteHeld(*paid.Completion).Subscribe([](const CollectRewardResponse&) {},
                                                                   [&](std::exception_ptr) { failed = true; });
        TickUntil([&] { return failed; }, "the failed completion");
        EXPECT_TRUE(queue->Held().empty());
        EXPECT_EQ(StorePurchasesCacheManager::IsRefusal(std::make_exception_ptr(
                      HttpErrorException("", "", "", c.status))),
                  c.refused);
    }
    ASSERT_EQ(queue->Queue().size(), 4u);
    const auto aside = queue->SetAside();
    ASSERT_EQ(aside.size(), 2u);
    EXPECT_EQ(aside[0].orderId, "o5");
    EXPECT_EQ(aside[1].orderId, "o6");
    EXPECT_TRUE(LogHas(log, "kept under FAILED_LOG_REQUESTS_17_REFUSED"));

    // The queue's head refused for good goes aside at once and the next one is sent.
    for (int i = 1; i <= 4; ++i)
        server.On("POST", "/rest/store/orders/o" + std::to_string(i) + "/complete-iap",
                  i == 1 ? Reply::Status(403, "{}") : Reply::Ok(kGranted));
    const auto before = CompletionsSent();
    frames.Advance(31);
    TickUntil([&] { return queue->Queue().empty(); }, "the resends");
    EXPECT_GE(CompletionsSent(), before + 4);
    EXPECT_EQ(queue->SetAside().size(), 3u);
    EXPECT_EQ(Stored(), "[]");
}

// Catches a queue read under another player's key, resent newest first, a second sent before the
// first is accepted, a resend sooner than 30 s, or an accepted resend that merges nothing.
TEST_F(Payment, TheStoredQueueIsResentOldestFirstEveryThirtySeconds) {
    auto first = CompleteIapOrderRequestModel{"q1", {}, Order("q1")};
    first.completeIapOrderRequest.transactionId = "t1";
    auto second = CompleteIapOrderRequestModel{"q2", {}, Order("q2")};
    second.completeIapOrderRequest.transactionId = "t2";
    auto& prefs = platform::Engine::Current().Service<platform::Preferences>();
    prefs.SetString(kQueueKey, JsonSettings::Serialize(std::vector<CompleteIapOrderRequestModel>{first, second}));
    prefs.SetString("FAILED_LOG_REQUESTS_18", "[]");
    server.OnSequence("POST", "/rest/store/orders/q1/complete-iap",
                      {Reply::Status(500), Reply::Status(500), Reply::Status(500), Reply::Ok(kGranted)});
    server.On("POST", "/rest/store/orders/q2/complete-iap", Reply::Ok(kGranted));
    MakeServices();
    TickUntil([&] { return CompletionsSent() == 3; }, "the first attempts");
    frames.Advance(29);
    EXPECT_EQ(CompletionsSent(), 3u);
    TickUntil([&] { return CompletionsSent() == 5; }, "the resend and the second");
    const auto requests = server.Requests();
    EXPECT_EQ(requests[requests.size() - 2].target, "/rest/store/orders/q1/complete-iap");
    EXPECT_EQ(requests.back().target, "/rest/store/orders/q2/complete-iap");
    TickUntil([&] { return queue->Queue().empty(); }, "the emptied queue");
    EXPECT_EQ(Stored(), "[]");
    EXPECT_EQ(Stored("FAILED_LOG_REQUESTS_18"), "[]");
    EXPECT_EQ(GameData::User()->profile->tokens.Value(), 100);
    // The rewards window shows the stored order's reward with its title.
    const auto windows = ui.windows->GetComponentsInChildren<RewardsWindow>(true);
    EXPECT_FALSE(windows.empty());
}
