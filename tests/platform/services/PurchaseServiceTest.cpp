// The desktop's sandbox store against a loopback server, and the signed receipts it pays with.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/crypto/Signature.h"
#include "platform/services/Preferences.h"
#include "platform/services/PurchaseService.h"
#include "platform/services/ReceiptValidator.h"
#include "support/FrameDriver.h"
#include "support/LoopbackHttpServer.h"
#include "support/TempDir.h"

using namespace platform;
using testsupport::Reply;

namespace {

// Answers each purchase as the test says and records the callbacks.
class Recorder final : public StoreListener {
public:
    void OnInitializeFailed(InitializationFailureReason, const std::optional<std::string>& message) override {
        failures.push_back(message.value_or(""));
    }
    PurchaseProcessingResult ProcessPurchase(const StoreProduct& purchased) override {
        processed.push_back(purchased.transactionID);
        return answer;
    }
    void OnPurchaseFailed(const StoreProduct&, PurchaseFailureReason reason) override { failed.push_back(reason); }
    void OnInitialized(const std::vector<StoreProduct>& products) override { listed = products; }

    PurchaseProcessingResult answer = PurchaseProcessingResult::Complete;
    std::vector<std::string> failures;
    std::vector<std::string> processed;
    std::vector<PurchaseFailureReason> failed;
    std::vector<StoreProduct> listed;
};

class SandboxStore : public ::testing::Test {
protected:
    SandboxStore() {
        frames.engine().SetService<Preferences>(std::make_shared<Preferences>(dir.path() / "prefs.json"));
        server.On("GET", "/sandbox-store/products",
                  Reply::Ok(R"([{"id":"tokens_100","available":true,"localizedPriceString":"$0.99",
                                 "isoCurrencyCode":"USD","localizedPrice":0.99}])"));
        server.OnRequest("POST", "/sandbox-store/purchase", [this](const testsupport::RecordedRequest&) {
            const std::string tx = "tx-" + std::to_string(++paid);
            return Reply::Ok(R"({"transactionId":")" + tx + R"(","receipt":"r-)" + tx + R"("})");
        });
    }
    // A new run of the store: a fresh service over the same preferences, initialised.
    std::unique_ptr<DesktopPurchaseService> Run(const std::shared_ptr<Recorder>& listener) {
        auto store = std::make_unique<DesktopPurchaseService>(frames.engine());
        store->SetStoreAddress(server.Url(""));
        store->Initialize({"tokens_100", "coins_1"}, listener);
        EXPECT_TRUE(frames.TickUntil([&] { return !listener->listed.empty() || !listener->failures.empty(); }));
        return store;
    }

    testsupport::TempDir dir;
    testsupport::FrameDriver frames;
    testsupport::LoopbackHttpServer server;
    int paid = 0;
};

}  // namespace

// Catches a paid purchase that a stopped run loses (never delivered again) or that is delivered
// again after it was confirmed, and a product the sandbox does not sell that is left out or sold.
TEST_F(SandboxStore, APaidPurchaseNotConfirmedIsDeliveredAgainAtTheNextRunOnly) {
    auto first = std::make_shared<Recorder>();
    auto store = Run(first);
    ASSERT_EQ(first->listed.size(), 2u);
    EXPECT_TRUE(first->listed[0].availableToPurchase);
    EXPECT_EQ(first->listed[0].metadata.localizedPriceString, "$0.99");
    EXPECT_FALSE(first->listed[1].availableToPurchase);
    store->InitiatePurchase("coins_1");
    EXPECT_EQ(first->failed, std::vector<PurchaseFailureReason>{PurchaseFailureReason::ProductUnavailable});

    first->answer = PurchaseProcessingResult::Pending;
    store->InitiatePurchase("tokens_100");
    ASSERT_TRUE(frames.TickUntil([&] { return first->processed.size() == 1; }));
    store.reset();  // the run stops before the game confirms

    auto second = std::make_shared<Recorder>();
    store = Run(second);
    EXPECT_EQ(second->processed, std::vector<std::string>{"tx-1"});
    store.reset();
    auto third = std::make_shared<Recorder>();
    store = Run(third);
    EXPECT_TRUE(third->processed.empty());

    DesktopPurchaseService unavailable(frames.engine());
    auto nobody = std::make_shared<Recorder>();
    unavailable.Initialize({"tokens_100"}, nobody);
    EXPECT_EQ(nobody->failures, std::vector<std::string>{"In-app purchases are not available on this platform"});
}

// Catches a validator that accepts another signer's receipt, a changed payload or another app's
// receipt, or that fails on a good one.
TEST(SignedReceipts, OnlyAnUnchangedReceiptOfTheKeyAndAppPasses) {
    const auto keys = Signature::GenerateKeyPair();
    const auto other = Signature::GenerateKeyPair();
    const SignedReceiptValidator validator(keys.publicPem, "", "app");
    const PurchaseReceipt purchase{"tokens_100", 5, "tx-9"};
    const auto good = SignedReceipt::Issue(keys.privatePem, "app", purchase);
    const auto read = validator.Validate(good);
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].productID, "tokens_100");
    EXPECT_EQ(read[0].transactionID, "tx-9");
    EXPECT_EQ(read[0].purchaseDate, 5);
    for (const auto& bad : {SignedReceipt::Tamper(good), SignedReceipt::Issue(other.privatePem, "app", purchase),
                            SignedReceipt::Issue(keys.privatePem, "another-app", purchase), std::string("not json")}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(validator.Validate(bad), IAPSecurityException);
    }
    EXPECT_THROW(SignedReceiptValidator("not a key", "", "app"), CryptoError);
}
