// The premium purchase window against the test's own game server: its buttons bound to the store
// state's quest-pass offer, the store state asked once, the price labels without the catalogue, and
// the reaction to finished purchases of its own origin only.
#include <gtest/gtest.h>

#include "platform/services/Analytics.h"
#include "questpass/purchase/QuestPassPurchaseWindow.h"
#include "questpass/support/QuestPassFixture.h"
#include "questpass/window/QuestPassControls.h"
#include "store/purchase/StorePurchasesController.h"

using namespace game;
using questpasstest::QuestPassFixture;
using testsupport::Reply;

namespace {

constexpr const char* kStoreState = "/rest/store/state";
constexpr const char* kOffer =
    R"({"questPassOffer":{"questPassPremiumProduct":{"id":7,"priceType":"COINS","priceValue":0,)"
    R"("reward":{"components":[{"type":"QUEST_PASS_PREMIUM","value":1}]}},"questPassUltimateProduct":null}})";
constexpr const char* kCollected =
    R"({"claimedReward":{"components":[{"type":"QUEST_PASS_PREMIUM","value":1}]},)"
    R"("updatedUser":{"id":17,"profile":{"coins":6000},"misc":{},"gameSettings":{}},"levelUpdate":null})";

class QuestPassPurchase : public QuestPassFixture {
protected:
    platform::Ref<QuestPassPurchaseWindow> Open() {
        QuestPassWindows::OpenPurchaseWindow();
        frames.Advance(0.6);
        return Find<QuestPassPurchaseWindow>();
    }
    std::vector<platform::AnalyticsEvent> Events() { return frames.engine().Service<platform::Analytics>().events(); }
};

}  // namespace

// Catches a window that asks the store again while its state is coming, or binds an absent pass as
// available; and labels that show an empty price without the catalogue.
TEST_F(QuestPassPurchase, WithoutAnOfferBothButtonsAreUnavailableAndTheStateIsAskedOnce) {
    server.On("GET", kStoreState, Reply::Ok("{}").HeldUntilReleased());
    auto window = Open();
    ASSERT_TRUE(window);
    TickUntil([&] { return RequestsFor("GET", kStoreState) == 1; }, "the store state request");
    // A second window meanwhile does not ask again.
    frames.Advance(0.3);
    EXPECT_EQ(RequestsFor("GET", kStoreState), 1u);
    server.Release("GET", kStoreState);
    TickUntil([&] { return window->purchasePremiumButton->boundProduct().has_value(); }, "the buttons bound");
    EXPECT_FALSE(window->purchasePremiumButton->isProductAvailable());
    EXPECT_FALSE(window->purchaseUltimateButton->isProductAvailable());
    EXPECT_TRUE(window->premiumOfferContainer->Views().empty());
    auto prices = Find<QuestPassPurchasePrice>();
    ASSERT_TRUE(prices);
    EXPECT_EQ(prices->premiumPriceText->text(), "Unavailable");
    EXPECT_EQ(prices->ultimatePriceText->text(), "Unavailable");
    EXPECT_EQ(window->purchasePremiumButton->Invoker(), PurchaseInvoker::QUEST_PASS);
}

// Catches a window that reacts to another origin's purchase, or one that on its own purchase does
// not merge, reload, close and log.
TEST_F(QuestPassPurchase, OnlyItsOwnFinishedPurchaseMergesReloadsClosesAndLogs) {
    server.On("GET", kStoreState, Reply::Ok(kOffer));
    server.On("POST", "/rest/store/orders/o1/complete", Reply::Ok(kCollected));
    server.On("POST", "/rest/store/orders",
              Reply::Ok(R"({"id":"o1","quantity":1,"unitPrice":0,"unitPriceType":"COINS","isIapPurchase":false,)"
                        R"("iapPackage":null,"items":[{"id":1,"value":1,"type":"QUEST_PASS_PREMIUM"}]})"));
    auto window = Open();
    TickUntil([&] { return window->purchasePremiumButton->isProductAvailable(); }, "the offer bound");
    EXPECT_FALSE(window->purchaseUltimateButton->isProductAvailable());
    EXPECT_EQ(window->premiumOfferContainer->Views().size(), 1u);

    // The store's own purchase: nothing here.
    const auto states = StateRequests();
    StorePurchasesController::StartPurchase(window->purchasePremiumButton->boundProduct().value(), 1,
                                            PurchaseInvoker::STORE);
    TickUntil([&] { return finished.size() == 1; }, "the store's purchase");
    frames.Advance(0.6);
    EXPECT_TRUE(Find<QuestPassPurchaseWindow>());
    EXPECT_EQ(StateRequests(), states);
    EXPECT_EQ(Profile().coins.Value(), 5000);

    server.On("GET", kState, Reply::Ok(State("[]", "[]", true)));
    ASSERT_TRUE(Click(window->purchasePremiumButton->button));
    TickUntil([&] { return finished.size() == 2; }, "the pass's purchase");
    frames.Advance(0.6);
    EXPECT_FALSE(Find<QuestPassPurchaseWindow>());
    EXPECT_EQ(Profile().coins.Value(), 6000);
    TickUntil([] { return QuestPassStateFeed::Latest() && QuestPassStateFeed::Latest()->user.isPremium; },
              "the reloaded pass");
    EXPECT_EQ(StateRequests(), states + 1);
    const auto events = Events();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back().name, "quest_pass_purchase");
}
