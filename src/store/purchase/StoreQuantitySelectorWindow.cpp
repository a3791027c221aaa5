/*
 * Turns the text of one input field into a quantity, and that quantity into a price, a reward and
 * the state of the buttons. The text is the only place the quantity is kept: typing and Step both
 * change it, its change event leads through OnQuantityChanged to UpdateUI, and ConfirmQuantity
 * parses it again before handing the purchase to StorePurchasesController. Open builds the window
 * from the template and then calls Init, without which there is no product to price or to buy.
 */
#include "store/purchase/StoreQuantitySelectorWindow.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <exception>
#include <limits>

#include "foundation/ExceptionExtensions.h"
#include "foundation/format/EngineeringNotation.h"
#include "foundation/i18n/I18n.h"
#include "platform/services/Log.h"
#include "platform/services/NumberFormat.h"
#include "store/purchase/StorePurchasesController.h"
#include "store/purchase/StoreWindowParts.h"
#include "ui/rewards/RewardsTemplates.h"
#include "ui/windows/UiBuilders.h"
#include "ui/windows/WindowsSpawner.h"

namespace game {

using namespace platform;

std::optional<std::int32_t> StoreQuantitySelectorWindow::ParseQuantity(const std::string& text) {
    // all_of holds for an empty text as well, so "" counts as blank. The unsigned char parameter
    // matters because isspace is undefined for negative values, which bytes above 127 can be as
    // plain char.
    const bool blank = std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
    if (blank || text.find_first_of(".,") != std::string::npos) return std::nullopt;
    std::int32_t value = 0;
    const auto* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // from_chars reports a number beyond 32 bits as an error, but "12a" gives 12 without one and
    // merely stops at the a, hence the comparison with end. A minus sign is accepted, so "-3"
    // yields -3 and callers must check the sign; " 3" and "+3" yield none.
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

void StoreQuantitySelectorWindow::Init(const StoreStateProduct& product, PurchaseInvoker invoker) {
    _storeProduct = product;
    _purchaseInvoker = invoker;
    if (product.priceType == StorePriceType::IAP)
        Log::Error("The quantity selector does not sell products priced in real money (product " +
                   std::to_string(product.id) + ")");
    if (quantityInput) {
        quantityInput->onValueChanged()
            .Subscribe([self = RefAs<StoreQuantitySelectorWindow>()](const std::string& text) {
                if (self) self->OnQuantityChanged(text);
            })
            .AddTo(*this);
        // Handles the text already in the field, so the window is priced whether Start writes its
        // "1" before or after this call.
        OnQuantityChanged(quantityInput->text());
    }
}

void StoreQuantitySelectorWindow::Start() {
    auto self = RefAs<StoreQuantitySelectorWindow>();
    // A button that is not set is skipped, and AddTo ties each subscription to this window.
    auto bind = [this](const Ref<Button>& button, std::function<void()> action) {
        if (button)
            button->onClick().Subscribe([action = std::move(action)](Unit) { action(); }).AddTo(*this);
    };
    bind(confirmButton, [self] {
        if (self) self->ConfirmQuantity();
    });
    bind(cancelButton, [self] {
        if (self) self->CloseWindow();
    });
    bind(background, [self] {
        if (self) self->CloseWindow();
    });
    bind(plusButton, [self] {
        if (self) self->Step(1);
    });
    bind(minusButton, [self] {
        if (self) self->Step(-1);
    });
    if (quantityInput) quantityInput->SetText("1");
}

void StoreQuantitySelectorWindow::OnQuantityChanged(const std::string& text) {
    const auto quantity = ParseQuantity(text);
    if (!quantity) {
        if (confirmButton) confirmButton->SetInteractable(false);
        return;
    }
    if (*quantity <= 0) {
        // The replaced text is expected back through the field's change event as 1, and that
        // second pass refreshes the price and buttons, so this one stops here.
        quantityInput->SetText("1");
        return;
    }
    UpdateUI(*quantity);
}

void StoreQuantitySelectorWindow::UpdateUI(std::int32_t quantity) {
    if (!_storeProduct) return;
    const auto& product = *_storeProduct;
    const bool iap = product.priceType == StorePriceType::IAP;
    bool affordable = false;
    try {
        // ValidateUserResources answers true for every IAP product, so IAP is ruled out first. It
        // throws for an unknown price type; that is logged and leaves the quantity unaffordable.
        affordable = !iap && StorePurchasesController::ValidateUserResources(product, quantity);
    } catch (...) {
        ExceptionExtensions::LogException(std::current_exception());
    }
    if (confirmButton) confirmButton->SetInteractable(affordable);
    // Judged by the current quantity, not the next one. With 500 coins and a price of 200,
    // quantity 2 costs 400 and plus still works; quantity 3 costs 600, which disables plus and
    // confirm until the player steps back.
    if (plusButton) plusButton->SetInteractable(affordable && quantity < std::numeric_limits<std::int32_t>::max());
    const auto enabled = affordable ? buttonGreenEnabledColor : buttonDisabledColor;
    if (confirmButtonImage) confirmButtonImage->SetColor(enabled);
    if (plusButtonImage) plusButtonImage->SetColor(enabled);

    const auto total = StorePurchasesController::TotalPrice(product, quantity);
    Sprite icon = defaultCurrencySprite;
    // Stays "?" when the total does not fit 64 bits: 2,000,000,000 units at 5,000,000,000 coins
    // would be 10^19, above the limit of about 9.22 * 10^18.
    std::string price = "?";
    switch (product.priceType) {
        case StorePriceType::COINS:
            icon = coinsCurrencySprite;
            if (total) price = ToEngineeringNotation(*total);
            break;
        case StorePriceType::TOKENS:
            icon = tokensCurrencySprite;
            if (total) price = FormatNumber(*total, "#,##0");
            break;
        case StorePriceType::AD: price = "0"; break;
        case StorePriceType::IAP: break;
    }
    if (costImage) costImage->SetSprite(icon);
    if (costValueText) costValueText->SetText(price);
    if (receivedRewardObject && product.reward) {
        // A reward that cannot be multiplied or shown is logged here, so the minus button below
        // still gets its state.
        try {
            receivedRewardObject->BindReward(product.reward->Multiply(quantity));
        } catch (...) {
            ExceptionExtensions::LogException(std::current_exception());
        }
    }
    const bool one = quantityInput && quantityInput->text() == "1";
    if (minusButton) minusButton->SetInteractable(!one);
    if (minusButtonImage) minusButtonImage->SetColor(one ? buttonDisabledColor : buttonRedEnabledColor);
}

void StoreQuantitySelectorWindow::Step(std::int32_t delta) {
    if (!quantityInput) return;
    const auto quantity = ParseQuantity(quantityInput->text());
    if (!quantity) return;
    // Adding 1 to 2147483647 would overflow a signed integer, which is undefined behaviour.
    if (delta > 0 && *quantity == std::numeric_limits<std::int32_t>::max()) return;
    quantityInput->SetText(std::to_string(*quantity + delta));
}

void StoreQuantitySelectorWindow::ConfirmQuantity() {
    if (!_storeProduct || !quantityInput) return;
    const auto quantity = ParseQuantity(quantityInput->text());
    // Checked again here because the purchase must not depend on the button's state matching the
    // text.
    if (!quantity || *quantity <= 0) return;
    if (_storeProduct->priceType == StorePriceType::IAP) {
        Log::Error("The quantity selector does not sell products priced in real money (product " +
                   std::to_string(_storeProduct->id) + ")");
        return;
    }
    // The product is passed by reference out of this window, so the purchase is started before the
    // window closes.
    StorePurchasesController::StartPurchase(*_storeProduct, *quantity, _purchaseInvoker);
    CloseWindow();
}

Ref<StoreQuantitySelectorWindow> StoreQuantitySelectorWindow::Open(const StoreStateProduct& product,
                                                                   PurchaseInvoker invoker) {
    if (!WindowsSpawner::instanceExists()) return {};
    auto window = WindowsSpawner::instance()->OpenWindow(StoreQuantitySelectorWindowTemplate());
    // Init comes after OpenWindow because it subscribes to the input field that the template
    // creates.
    if (window) window->Init(product, invoker);
    return window;
}

Template<StoreQuantitySelectorWindow> StoreQuantitySelectorWindowTemplate() {
    return Template<StoreQuantitySelectorWindow>::Of<StoreQuantitySelectorWindow>([](const Ref<GameObject>& parent) {
        auto root = ui::WindowObject("StoreQuantitySelectorWindow", parent);
        auto shade = ui::Shade(root, {0, 0, 0, 0.6f});
        auto panel = GameObject::Create("Panel", root);
        auto panelRect = ui::Centred(panel, {1000, 700});
        panel->AddComponent<Image>();
        auto window = root->AddComponent<StoreQuantitySelectorWindow>();
        window->contentWindow = panelRect;
        // The button sits on the shade behind the panel; Start binds it to CloseWindow, just like
        // the cancel button.
        window->background = shade->gameObject().AddComponent<Button>();
        auto rows = GameObject::Create("Reward", panel);
        ui::Centred(rows, {600, 200}, {0, 190});
        window->receivedRewardObject = RewardViewTemplate().Instantiate(rows);
        window->minusButton = ui::MakeButton("MinusButton", panel, {100, 100}, {-260, 20}, "-");
        window->minusButtonImage = window->minusButton->gameObject().GetComponent<Image>();
        auto input = GameObject::Create("QuantityInput", panel);
        ui::Centred(input, {300, 100}, {0, 20});
        input->AddComponent<Image>();
        window->quantityInput = input->AddComponent<InputField>();
        window->plusButton = ui::MakeButton("PlusButton", panel, {100, 100}, {260, 20}, "+");
        window->plusButtonImage = window->plusButton->gameObject().GetComponent<Image>();
        // Also sets the three currency sprites among which UpdateUI chooses.
        PlaceStorePrice(*window, panel, {0, -110});
        window->confirmButton = ui::MakeButton("ConfirmButton", panel, {360, 100}, {-200, -260}, ui::Key("CONFIRM"));
        window->confirmButtonImage = window->confirmButton->gameObject().GetComponent<Image>();
        window->cancelButton = ui::MakeButton("CancelButton", panel, {360, 100}, {200, -260}, ui::Key("CANCEL"));
        // Activated last, once the widgets above are assigned to the window.
        root->SetActive(true);
        return window;
    });
}

}  // namespace game
