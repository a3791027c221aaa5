// A real-money purchase end to end on the desktop: the client's payment service pays in the stand-in
// server's sandbox store, checks the receipt with the development key's public half from the build's
// data, and completes the order on the stand-in server, in-process over loopback.
#include <gtest/gtest.h>
#include <httplib.h>

#include <filesystem>
#include <fstream>

#include "apps/game-server/StandInServer.h"
#include "foundation/AccessToken.h"
#include "foundation/GameData.h"
#include "foundation/config/BuildInfo.h"
#include "foundation/json/JsonSettings.h"
#include "platform/engine/GameObject.h"
#include "platform/services/Browser.h"
#include "platform/services/ReceiptValidator.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/EventSystem.h"
#include "server/rest/AuthWS.h"
#include "server/rest/RestClient.h"
#include "store/payment/IapPurchaseRefundWindow.h"
#include "store/payment/Purchaser.h"
#include "store/payment/StorePurchasesCacheManager.h"
#include "store/purchase/StorePurchasesController.h"
#include "ui/loading/LoadingScreenManager.h"
#include "support/LogCapture.h"
#include "support/game/GameServerFixture.h"
#include "ui/windows/UiRoot.h"

namespace {

using namespace game;

// The server reads its store data from the real data folder, while the fixture below gives the
// client a temporary folder holding just the files it copies or writes there. The spin report key
// is the one the base fixture declares.
gameserver::ServerOptions StoreOptions() {
    gameserver::ServerOptions options;
    options.spinReportKey = testsupport::GameServerTest::kSpinReportTestKey;
    options.slotIds = {3};
    options.storeDataDir = KV_DATA_DIR;
    return options;
}

class SandboxPurchase : public testsupport::GameServerTest {
protected:
    SandboxPurchase() {
        const std::string url = "http://127.0.0.1:" + std::to_string(standInPort);
        UseBaseUrl(url);
        // The build description has to be written at run time because the server's port is known
        // only once it has started. The refund window test later expects the support address given
        // here.
        std::ofstream(dir.path() / "build_info.json")
            << R"({"versionCode":142,"versionName":"1.4.2","restUrl":")" << url
            << R"(","betsUrl":"ws://127.0.0.1:1","chatUrl":"ws://127.0.0.1:1","isDevelopmentEnvironment":true,)"
            << R"("buildTime":"2026-12-27 12:00:00","displayName":"KV Slots","supportUrl":"https://example.com/help"})";
        // The development build's receipt key, shipped beside the other resources.
        std::filesystem::copy_file(std::filesystem::path(KV_DATA_DIR) / "iap_receipt_key.json",
                                   dir.path() / "iap_receipt_key.json");
        StartLocalisation();
        BuildUiRoot();
        // The sign-in goes over a plain HTTP client and its answer is unpacked by hand. The token
        // and the user it yields are put in place before the purchase services are created.
        httplib::Client http("127.0.0.1", standInPort);
        AuthLoginRequest login;
        login.providerUserId = "device-1";
        const auto answer =
            JsonSettings::Deserialize<UserLoginResponse>(http.Post("/auth/login", JsonSettings::Serialize(login), "application/json")->body);
        AccessToken::Set(answer.accessToken);
        GameData::User() = std::make_shared<User>(answer.user);
        auto services = platform::GameObject::Create("StoreRun");
        queue = static_cast<StorePurchasesCacheManager*>(services->AddComponent<StorePurchasesCacheManager>().get());
        purchaser = services->AddComponent<Purchaser>().get();
        // Initialisation finishes over later ticks, so the constructor waits for it; the tests can
        // then look up packages and prices at once.
        purchaser->Initialize();
        TickUntil([&] { return purchaser->IsInitialized(); }, "the sandbox catalogue");
    }
    // The user is held in static state that outlives the fixture, so it is cleared here or the
    // next test would start with this player.
    ~SandboxPurchase() override { GameData::User().reset(); }

    // Turns the asynchronous call into a plain return value. The callback writes to a local by
    // reference, so the ticking has to go on until the answer is in before the function returns.
    StoreOrderResponse PlaceOrder(std::int64_t product) {
        std::optional<StoreOrderResponse> order;
        auto sub = RestClient::Store().CreateOrder({1, product}).Subscribe([&](const StoreOrderResponse& o) { order = o; });
        TickUntil([&] { return order.has_value(); }, "the order");
        return *order;
    }
    // The order must be for a real-money product, because its package is dereferenced without a
    // check. Paying grants nothing on the server yet: the result carries the completion that still
    // has to be sent.
    IapPurchaseResult Pay(const StoreOrderResponse& order) {
        std::optional<IapPurchaseResult> result;
        auto sub = Purchaser::PurchaseIapPackageById(*order.iapPackage, order).Subscribe([&](const IapPurchaseResult& r) {
            result = r;
        });
        TickUntil([&] { return result.has_value(); }, "the payment");
        return *result;
    }
    // Sends the held completion as the purchase flow does; the answer or the failure's status.
    std::variant<CollectRewardResponse, int> Complete(const CompleteIapOrderRequestModel& completion) {
        // The outer optional means no answer yet, and the variant inside tells a granted reward
        // from a failure. Both callbacks fill it, so the wait below ends on either.
        std::optional<std::variant<CollectRewardResponse, int>> outcome;
        auto sub = queue->CompleteHeld(completion).Subscribe([&](const CollectRewardResponse& r) { outcome = r; },
                                                            [&](std::exception_ptr error) {
                                                                try {
                                                                    std::rethrow_exception(error);
                                                                } catch (const HttpErrorException& e) {
                                                                    outcome = e.StatusCode();
                                                                } catch (...) {
                                                                    // A failure that is not an HTTP error becomes 0,
                                                                    // which cannot be mistaken for a refusal such as the
                                                                    // 400 expected below.
                                                                    outcome = 0;
                                                                }
                                                            });
        TickUntil([&] { return outcome.has_value(); }, "the completion");
        return *outcome;
    }
    // Reads the server's own record of the player signed in by the constructor, so a wrong balance
    // on the client cannot hide a wrong grant.
    std::int64_t ServerTokens() const { return standIn.FindPlayer("device-1")->tokens; }

    testsupport::LogCapture log;
    // Must stay declared before standInPort: members are initialised in declaration order, and the
    // port comes from starting this server.
    gameserver::StandInServer standIn{StoreOptions()};
    int standInPort = standIn.Start(0);
    StorePurchasesCacheManager* queue = nullptr;
    Purchaser* purchaser = nullptr;
};

}  // namespace

// Catches tokens granted twice for one payment, a sandbox receipt the device check refuses, or a
// paid completion left in the queue after the server took it.
TEST_F(SandboxPurchase, TokensBoughtInTheSandboxArriveOnce) {
    ASSERT_TRUE(Purchaser::GetIapPackageById("tokens_100").has_value());
    EXPECT_EQ(Purchaser::GetIapPackageById("tokens_100")->LocalizedPrice, "$0.99");
    const auto order = PlaceOrder(201);
    const auto paid = Pay(order);
    ASSERT_TRUE(paid.IsSuccessful);
    ASSERT_TRUE(paid.Completion.has_value());
    // Paid but not completed: the completion stays held until the server has answered it.
    EXPECT_EQ(queue->Held().size(), 1u);
    const auto answer = Complete(*paid.Completion);
    ASSERT_TRUE(std::holds_alternative<CollectRewardResponse>(answer));
    EXPECT_EQ(std::get<CollectRewardResponse>(answer).updatedUser.profile->tokens.Value(), 100);
    EXPECT_TRUE(queue->Held().empty());
    // The same completion again is answered alike and grants nothing more.
    queue->Hold(*paid.Completion);
    const auto again = Complete(*paid.Completion);
    ASSERT_TRUE(std::holds_alternative<CollectRewardResponse>(again));
    // A second grant would make this 200.
    EXPECT_EQ(ServerTokens(), 100);
    frames.Advance(31);
    EXPECT_TRUE(queue->Queue().empty());
}

// Catches a changed receipt that the server grants, one resent for ever, or a refund window whose
// support button leads nowhere.
TEST_F(SandboxPurchase, ATamperedReceiptIsRefusedWithTheRefundWindow) {
    const auto order = PlaceOrder(201);
    auto paid = Pay(order);
    ASSERT_TRUE(paid.IsSuccessful);
    auto forged = *paid.Completion;
    forged.completeIapOrderRequest.transactionToken = platform::SignedReceipt::Tamper(forged.completeIapOrderRequest.transactionToken);
    // Pay has left the genuine completion in the queue. The predicate matches every entry, so the
    // forged copy held next is the only one left.
    queue->DropHeld([](const CompleteIapOrderRequestModel&) { return true; });
    queue->Hold(forged);
    const auto refused = Complete(forged);
    ASSERT_TRUE(std::holds_alternative<int>(refused));
    EXPECT_EQ(std::get<int>(refused), 400);
    EXPECT_EQ(ServerTokens(), 0);
    // The refused completion is kept aside, not lost, and the empty queue below shows that it is
    // no longer waiting to be sent.
    EXPECT_EQ(queue->SetAside().size(), 1u);
    EXPECT_TRUE(queue->Queue().empty());

    const auto window = ShowIapPurchaseRefundWindow();
    ASSERT_TRUE(window);
    frames.Tick(2);
    platform::PointerEventData click;
    window->supportButton->OnPointerClick(click);
    // Comparing the whole list also catches a click that opens the page twice.
    EXPECT_EQ(frames.engine().Service<platform::Browser>().openedUrls(), std::vector<std::string>{"https://example.com/help"});
}

// Catches a purchase through the flow that pays without completing, grants twice, ends on both
// streams, or leaves the loading screen up.
TEST_F(SandboxPurchase, TokensBoughtThroughThePurchaseFlowArriveOnce) {
    platform::GameObject::Create("Flow")->AddComponent<StorePurchasesController>();
    // Both streams write to one list, so a purchase that ends twice, or on both streams, shows as
    // two entries.
    std::vector<std::string> ends;
    StorePurchasesController::OnPurchaseCancelled().Subscribe([&](platform::Unit) { ends.push_back("cancelled"); });
    StorePurchasesController::OnPurchaseFinished().Subscribe([&](const CompletedOrder& order) {
        ends.push_back("finished");
        EXPECT_EQ(order.PurchaseInvoker, PurchaseInvoker::STORE);
        EXPECT_EQ(order.CollectionResponse.updatedUser.profile->tokens.Value(), 100);
    });
    std::optional<StoreStateProduct> tokens;
    // Finds the product by its package name among those the server offers, and copies it out
    // because the flow needs it after the callback has returned.
    auto sub = RestClient::Store().GetIapStoreProducts().Subscribe([&](const std::vector<StoreStateProduct>& products) {
        for (const auto& p : products)
            if (p.iapPackage == "tokens_100") tokens = p;
    });
    TickUntil([&] { return tokens.has_value(); }, "the real-money products");
    StorePurchasesController::StartPurchase(*tokens, 1, PurchaseInvoker::STORE);
    TickUntil([&] { return !ends.empty(); }, "the end of the purchase");
    // The wait above stops at the first end. Moving time on gives a late second end the chance to
    // appear before the list is compared.
    frames.Advance(31);
    EXPECT_EQ(ends, std::vector<std::string>{"finished"});
    EXPECT_EQ(ServerTokens(), 100);
    EXPECT_TRUE(queue->Queue().empty());
    EXPECT_TRUE(queue->Held().empty());
    EXPECT_FALSE(LoadingScreenManager::IsShown());
}
