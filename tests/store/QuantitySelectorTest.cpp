// The quantity window: what counts as a quantity, the buttons it enables, and the purchase it starts.
#include <gtest/gtest.h>

#include <limits>

#include "store/purchase/StoreQuantitySelectorWindow.h"
#include "store/support/StoreFixture.h"

using namespace game;
using testsupport::Reply;

namespace {

class QuantitySelector : public storetest::StoreFixture {
protected:
    platform::Ref<StoreQuantitySelectorWindow> Open(const std::string& product) {
        auto window = StoreQuantitySelectorWindow::Open(Product(product), PurchaseInvoker::LOOTBOX_WINDOW);
        frames.Advance(0.6);
        return window;
    }
    static constexpr const char* kCoins =
        R"({"id":3,"priceType":"COINS","priceValue":1000,"multipleProductOrdersSupported":true,)"
        R"("reward":{"components":[{"type":"TOKENS","value":2}]}})";
};

}  // namespace

// Catches a text that is no 32-bit whole number taken as a quantity (and a throw on it), a zero
// left standing, or a minus button that lets the quantity fall below one.
TEST_F(QuantitySelector, OnlyWholeNumbersAreQuantities) {
    auto window = Open(kCoins);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->quantityInput->text(), "1");
    EXPECT_FALSE(window->minusButton->interactable());
    EXPECT_TRUE(window->confirmButton->interactable());
    for (const char* text : {"1.5", "1,5", "12a", "-", "99999999999", "", "  "}) {
        SCOPED_TRACE(text);
        window->quantityInput->SetText("2");
        ASSERT_TRUE(window->confirmButton->interactable());
        window->quantityInput->SetText(text);
        EXPECT_FALSE(window->confirmButton->interactable());
        EXPECT_EQ(window->quantityInput->text(), text);
        EXPECT_FALSE(Click(window->confirmButton));
    }
    window->quantityInput->SetText("0");
    EXPECT_EQ(window->quantityInput->text(), "1");
    window->quantityInput->SetText("-4");
    EXPECT_EQ(window->quantityInput->text(), "1");

    // 5 of 1,000 coins is all the player has; 6 is more.
    window->quantityInput->SetText("5");
    EXPECT_TRUE(window->minusButton->interactable());
    EXPECT_TRUE(window->confirmButton->interactable());
    EXPECT_EQ(window->receivedRewardObject->ComponentData(), "TOKENS: 10, ");
    ASSERT_TRUE(Click(window->plusButton));
    EXPECT_EQ(window->quantityInput->text(), "6");
    EXPECT_FALSE(window->confirmButton->interactable());
    EXPECT_FALSE(window->plusButton->interactable());
    EXPECT_EQ(window->confirmButtonImage->color(), window->buttonDisabledColor);
    ASSERT_TRUE(Click(window->minusButton));
    EXPECT_EQ(window->quantityInput->text(), "5");
}

// Catches a total past 64 bits that wraps round to affordable.
TEST_F(QuantitySelector, APriceTimesTheQuantityBeyond64BitsIsUnaffordable) {
    Profile().tokens.SetValue(std::numeric_limits<std::int64_t>::max());
    auto window = Open(R"({"id":3,"priceType":"TOKENS","priceValue":4611686018427387904,"multipleProductOrdersSupported":true})");
    window->quantityInput->SetText("4");
    EXPECT_FALSE(window->confirmButton->interactable());
    EXPECT_EQ(window->costValueText->text(), "?");
}

// Catches the confirmed quantity lost on its way to the order, a real-money product sold by
// quantity, or the window staying open after a purchase started.
TEST_F(QuantitySelector, ConfirmStartsThePurchaseOfThatMany) {
    server.On("POST", "/rest/store/orders", Reply::Status(500));
    auto window = Open(kCoins);
    window->quantityInput->SetText("3");
    ASSERT_TRUE(Click(window->confirmButton));
    TickUntil([&] { return RequestsFor("POST", "/rest/store/orders") > 0; }, "the order");
    for (const auto& request : server.Requests())
        if (request.path == "/rest/store/orders") {
            EXPECT_NE(request.body.find(R"("quantity":3)"), std::string::npos);
        }
    TickUntil([&] {
        frames.Advance(0.5);
        return streams.size() == 2;
    }, "the failed order's end");
    EXPECT_FALSE(window);

    log.Clear();
    auto iap = Open(R"({"id":4,"priceType":"IAP","iapPackage":"tokens_100","multipleProductOrdersSupported":true})");
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "does not sell products priced in real money"));
    EXPECT_FALSE(Click(iap->confirmButton));
    frames.Tick(3);
    EXPECT_EQ(streams, (std::vector<std::string>{"started", "cancelled"}));
}
