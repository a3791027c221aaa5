/*
 * Shows one server order and turns the player's choice into a single event. Init stores the order
 * and draws its price and rewards; Awake wires the buttons to Confirm and CancelOrder. These two
 * and OnDestroy share the _decided flag, so whichever runs first settles the order and the others
 * stay silent. The template at the end builds the object tree and fills the fields that Awake
 * reads.
 */
#include "store/purchase/OrderConfirmationWindow.h"

#include <exception>
#include <stdexcept>

#include "foundation/ExceptionExtensions.h"
#include "foundation/format/EngineeringNotation.h"
#include "foundation/i18n/I18n.h"
#include "foundation/rewards/RewardsExtensions.h"
#include "platform/services/NumberFormat.h"
#include "store/payment/Purchaser.h"
#include "store/purchase/StoreWindowParts.h"
#include "ui/rewards/RewardsTemplates.h"
#include "ui/windows/UiBuilders.h"

namespace game {

using namespace platform;

void OrderConfirmationWindow::Awake() {
    BaseWindowScript::Awake();
    auto self = RefAs<OrderConfirmationWindow>();
    if (confirmButton)
        confirmButton->onClick()
            .Subscribe([self](Unit) {
                if (self) self->Confirm();
            })
            .AddTo(*this);
    // The cancel button and the background take the same road, so a click beside the panel
    // declines the order. A button that is not set is skipped.
    for (const auto& button : {cancelButton, background})
        if (button)
            button->onClick()
                .Subscribe([self](Unit) {
                    if (self) self->CancelOrder();
                })
                .AddTo(*this);
}

void OrderConfirmationWindow::OnDestroy() {
    // Gone without a choice: the purchase waiting on it ends as declined.
    if (!_decided) {
        _decided = true;
        _onOrderCanceled.OnNext(_order.id);
    }
    BaseWindowScript::OnDestroy();
}

void OrderConfirmationWindow::Confirm() {
    if (_decided) return;
    // Set before the event fires, because a subscriber may bring the window down and OnDestroy
    // would then report a cancel as well.
    _decided = true;
    // The event goes out before the window closes, since subscriptions tied to the window's
    // lifetime end with it.
    _onOrderConfirmed.OnNext({});
    CloseWindow();
}

void OrderConfirmationWindow::CancelOrder() {
    if (_decided) return;
    _decided = true;
    _onOrderCanceled.OnNext(_order.id);
    CloseWindow();
}

void OrderConfirmationWindow::Init(const StoreOrderResponse& order) {
    _order = order;
    UpdateTransactionUI();
}

std::pair<Sprite, std::string> OrderConfirmationWindow::GetPriceRepresentation(const StoreOrderResponse& order) const {
    // Only coins and tokens use the total: 3 units at 250 make 750.
    const double total = order.unitPrice * order.quantity;
    switch (order.unitPriceType) {
        case StorePriceType::IAP: {
            // The text is the phone store's own price for the package, whatever the order's unit
            // price and quantity say. An order without a package name, or with one that is not
            // found, shows "?".
            const auto package = Purchaser::GetIapPackageById(order.iapPackage.value_or(""));
            return {defaultCurrencySprite, package ? package->LocalizedPrice : "?"};
        }
        case StorePriceType::COINS: return {coinsCurrencySprite, ToEngineeringNotation(total)};
        case StorePriceType::TOKENS: return {tokensCurrencySprite, FormatNumber(total, "#,##0")};
        case StorePriceType::AD: return {adCurrencySprite, I18n::Get("WATCH_AD")};
    }
    // Reached by a price type that no case names. UpdateTransactionUI catches and logs it, so Init
    // does not throw for it.
    throw std::out_of_range("unitPriceType");
}

void OrderConfirmationWindow::UpdateTransactionUI() {
    try {
        const auto [sprite, text] = GetPriceRepresentation(_order);
        if (costImage) costImage->SetSprite(sprite);
        if (costValueText) costValueText->SetText(text);
        BindReward(_order.Reward());
    } catch (...) {
        ExceptionExtensions::LogException(std::current_exception());
    }
}

void OrderConfirmationWindow::BindReward(const Reward& reward) {
    // Copies from an earlier binding go first, otherwise a second Init would add its rows to the
    // old ones. A copy that is already gone is skipped.
    for (const auto& copy : _copies)
        if (copy) GameObject::Destroy(copy->gameObject().ref());
    _copies.clear();
    if (!receivedResourceComponentObject) return;
    const auto& components = reward.components;
    // Six components give the first row and five copies; seven, or none at all, are handed to the
    // first row as a whole reward.
    if (components.empty() || components.size() > kMaxRewardRows) {
        receivedResourceComponentObject->BindReward(reward);
        return;
    }
    // The selector returns the item itself, because the items to be ordered are already the
    // components.
    const auto ordered =
        RewardsExtensions::OrderByComponent(components, [](const RewardComponent& c) { return &c; }).ToList();
    receivedResourceComponentObject->BindWithSingleComponent(ordered.front());
    // Copies join the first row under its parent. Only when it has none do they go under the
    // window's own object.
    const auto parent = receivedResourceComponentObject->gameObject().parent();
    for (std::size_t i = 1; i < ordered.size(); ++i) {
        auto copy = rewardRow.Instantiate(parent ? parent : gameObject().ref());
        if (!copy) continue;
        copy->BindWithSingleComponent(ordered[i]);
        _copies.push_back(copy);
    }
}

std::vector<Ref<RewardView>> OrderConfirmationWindow::RewardRows() const {
    std::vector<Ref<RewardView>> rows{receivedResourceComponentObject};
    rows.insert(rows.end(), _copies.begin(), _copies.end());
    return rows;
}

Template<OrderConfirmationWindow> OrderConfirmationWindowTemplate() {
    return Template<OrderConfirmationWindow>::Of<OrderConfirmationWindow>([](const Ref<GameObject>& parent) {
        auto root = ui::WindowObject("OrderConfirmationWindow", parent);
        auto shade = ui::Shade(root, {0, 0, 0, 0.6f});
        // The button sits on the shade behind the panel, which makes the shade the window's
        // background.
        auto backgroundButton = shade->gameObject().AddComponent<Button>();
        auto panel = GameObject::Create("Panel", root);
        auto panelRect = ui::Centred(panel, {1100, 640});
        panel->AddComponent<Image>();
        auto window = root->AddComponent<OrderConfirmationWindow>();
        window->contentWindow = panelRect;
        window->background = backgroundButton;
        ui::Label("Title", panel, {900, 80}, {0, 250}, ui::Key("CONFIRM_PURCHASE"));
        auto rows = GameObject::Create("Rewards", panel);
        ui::Centred(rows, {1000, 240}, {0, 60});
        window->rewardRow = RewardViewTemplate();
        // The first row comes from the same template that BindReward later copies, so all rows are
        // built alike.
        window->receivedResourceComponentObject = window->rewardRow.Instantiate(rows);
        PlaceStorePrice(*window, panel, {0, -110});
        window->adCurrencySprite = StoreSprites::Advert;
        window->confirmButton = ui::MakeButton("ConfirmButton", panel, {360, 100}, {-200, -240}, ui::Key("CONFIRM"));
        window->cancelButton = ui::MakeButton("CancelButton", panel, {360, 100}, {200, -240}, ui::Key("CANCEL"));
        // Activated after the fields are assigned, because Awake subscribes only to the buttons it
        // finds set.
        root->SetActive(true);
        return window;
    });
}

}  // namespace game
