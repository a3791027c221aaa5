// In-app payment against the test's own game server on loopback: player 17 signed in, the scripted
// phone store installed with signed receipts of a key pair made for the test, the interface's
// spawners built, and the store's services of the player's run (the payment service and the resend
// queue) made by MakeServices, so that a test can end a run and start the next one.
#pragma once

#include <string>

#include "foundation/AccessToken.h"
#include "foundation/GameData.h"
#include "foundation/json/JsonSettings.h"
#include "platform/crypto/Signature.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/services/PlatformService.h"
#include "platform/services/Preferences.h"
#include "platform/services/PurchaseService.h"
#include "platform/services/ReceiptValidator.h"
#include "store/payment/Purchaser.h"
#include "store/payment/StorePurchasesCacheManager.h"
#include "support/LogCapture.h"
#include "support/game/GameServerFixture.h"
#include "ui/windows/UiRoot.h"

namespace storetest {

inline constexpr const char* kBundle = "com.example.kvslots";
inline constexpr const char* kQueueKey = "FAILED_LOG_REQUESTS_17";

class PaymentTest : public testsupport::GameServerTest {
protected:
    PaymentTest() : keys(platform::Signature::GenerateKeyPair()) {
        StartLocalisation();
        game::AccessToken::Set("player");
        game::GameData::User() = std::make_shared<game::User>(game::JsonSettings::Deserialize<game::User>(
            R"({"id":17,"profile":{"coins":100,"tokens":0,"level":3},"misc":{},"gameSettings":{}})"));
        ui = game::BuildUiRoot();
        store = &platform::InstallPlatformService<platform::PurchaseService>(
            std::make_shared<platform::ScriptedPurchaseService>());
        store->products = {Product("tokens_100", true, "$0.99", 0.99), Product("tokens_500", false, "$4.99", 4.99)};
        store->issueReceipt = [this](const std::string& product, const std::string& transaction) {
            return platform::SignedReceipt::Issue(keys.privatePem, kBundle, {product, 1'800'000'000'000, transaction});
        };
        server.On("GET", "/dict/store/iap-package/consumables", testsupport::Reply::Ok(R"(["tokens_100","tokens_500"])"));
    }
    ~PaymentTest() override {
        game::GameData::User().reset();
        game::AccessToken::Clear();
    }

    static platform::StoreProduct Product(std::string id, bool available, std::string price, double value) {
        platform::StoreProduct product;
        product.id = std::move(id);
        product.availableToPurchase = available;
        product.metadata = {std::move(price), "USD", value};
        return product;
    }

    // One run's services: the queue and the payment service, initialised and ticked until the
    // catalogue is in.
    void MakeServices(bool waitForCatalogue = true) {
        services = platform::GameObject::Create("StoreRun");
        queue = static_cast<game::StorePurchasesCacheManager*>(
            services->AddComponent<game::StorePurchasesCacheManager>().get());
        purchaser = services->AddComponent<game::Purchaser>().get();
        purchaser->SetReceiptValidator(std::make_shared<platform::SignedReceiptValidator>(keys.publicPem, "", kBundle));
        purchaser->Initialize();
        if (waitForCatalogue) TickUntil([&] { return purchaser->IsInitialized(); }, "the catalogue");
    }
    // Ends the run as a stopped app does: the services go without a word to anyone.
    void EndRun() {
        platform::GameObject::Destroy(services);
        frames.Tick();
        queue = nullptr;
        purchaser = nullptr;
    }

    static game::StoreOrderResponse Order(const std::string& id, const std::string& package = "tokens_100") {
        return game::JsonSettings::Deserialize<game::StoreOrderResponse>(
            R"({"id":")" + id + R"(","quantity":1,"unitPrice":0,"unitPriceType":"IAP","isIapPurchase":true,"iapPackage":")" +
            package + R"(","items":[{"id":1,"value":100,"type":"TOKENS"}]})");
    }

    // Pays for the order and gives its one result.
    game::IapPurchaseResult Pay(const game::StoreOrderResponse& order) {
        std::optional<game::IapPurchaseResult> result;
        int results = 0;
        auto sub = game::Purchaser::PurchaseIapPackageById(*order.iapPackage, order)
                       .Subscribe([&](const game::IapPurchaseResult& r) {
                           result = r;
                           ++results;
                       });
        TickUntil([&] { return result.has_value(); }, "the payment's result");
        frames.Tick(3);
        EXPECT_EQ(results, 1);
        return *result;
    }

    std::string Stored(const std::string& key = kQueueKey) {
        return platform::Engine::Current().Service<platform::Preferences>().GetString(key);
    }
    std::size_t CompletionsSent() const {
        std::size_t sent = 0;
        for (const auto& request : server.Requests())
            if (request.target.find("/complete-iap") != std::string::npos) ++sent;
        return sent;
    }

    platform::SigningKeyPair keys;
    game::UiRoot ui;
    platform::ScriptedPurchaseService* store = nullptr;
    platform::Ref<platform::GameObject> services;
    game::StorePurchasesCacheManager* queue = nullptr;
    game::Purchaser* purchaser = nullptr;
    testsupport::LogCapture log;
};

inline constexpr const char* kGranted = R"({"claimedReward":{"components":[{"type":"TOKENS","value":100}]},
                                            "updatedUser":{"id":17,"profile":{"coins":100,"tokens":100,"level":3},
                                            "misc":{},"gameSettings":{}}})";

}  // namespace storetest
