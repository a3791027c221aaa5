/*
 * Feeds the two purchase columns from the store state and finishes a quest-pass order. The
 * template creates both columns and stores their buttons, prices and reward containers in the
 * window's fields; Start then subscribes to finished orders and to the store state, and
 * OnStoreState spreads each state over the columns. A finished order comes back through
 * OnPurchaseFinished, which updates the player before it reloads the pass and closes the window.
 * The price texts take a separate path: QuestPassPurchasePrice reads them once from the
 * purchaser's packages, not from the store state.
 */
#include "questpass/purchase/QuestPassPurchaseWindow.h"

#include "foundation/GameData.h"
#include "foundation/analytics/GameAnalytics.h"
#include "foundation/i18n/I18n.h"
#include "platform/engine/GameObject.h"
#include "platform/toolkit/Image.h"
#include "questpass/window/QuestPassStateFeed.h"
#include "store/payment/Purchaser.h"
#include "store/purchase/StorePurchasesController.h"
#include "store/state/StoreDataSource.h"
#include "store/views/StoreViewTemplates.h"
#include "ui/windows/UiBuilders.h"

namespace game {

using namespace platform;

namespace {

// Without a product the button is bound to an empty one with a false flag and the price is
// unbound, so neither goes on showing an offer that has ended.
void BindButton(const Ref<StorePurchaseButton>& button, const Ref<StorePriceButton>& price,
                const std::optional<StoreStateProduct>& product) {
    if (button) button->Bind(product.value_or(StoreStateProduct{}), product.has_value());
    if (!price) return;
    if (product)
        price->UpdatePrice(*product);
    else
        price->Unbind();
}

}  // namespace

void QuestPassPurchaseWindow::Start() {
    if (closeButton)
        closeButton->onClick()
            .Subscribe([self = RefAs<QuestPassPurchaseWindow>()](Unit) {
                if (self) self->CloseWindow();
            })
            .AddTo(*this);
    // Subscribed before the store check below, because that check can return early and finished
    // orders must be heard either way.
    StorePurchasesController::OnPurchaseFinished()
        .Subscribe([this](const CompletedOrder& order) { OnPurchaseFinished(order); })
        .AddTo(*this);
    if (!StoreDataSource::instanceExists()) {
        OnStoreState(nullptr);
        return;
    }
    auto* store = StoreDataSource::instance();
    store->StoreState()
        .Subscribe([this](const StoreDataSource::State& state) { OnStoreState(state.get()); })
        .AddTo(*this);
    // A refresh is requested only while the store holds no state; its answer then arrives through
    // the subscription made just above.
    if (!store->StoreState().Value()) store->RefreshStoreData(false);
}

// Accepts null, which counts as a state without an offer: both buttons lose their product and the
// containers are left as they are. The two products are optional separately, so an offer with only
// the premium one still binds that column.
void QuestPassPurchaseWindow::OnStoreState(const StoreStateResponse* state) {
    const auto* offer = state && state->questPassOffer ? &*state->questPassOffer : nullptr;
    const auto premium = offer ? offer->questPassPremiumProduct : std::nullopt;
    const auto ultimate = offer ? offer->questPassUltimateProduct : std::nullopt;
    BindButton(purchasePremiumButton, premiumPriceButton, premium);
    BindButton(purchaseUltimateButton, ultimatePriceButton, ultimate);
    if (!offer) return;
    if (premiumOfferContainer) premiumOfferContainer->Bind(premium);
    if (ultimateOfferContainer) ultimateOfferContainer->Bind(ultimate);
}

void QuestPassPurchaseWindow::OnPurchaseFinished(const CompletedOrder& order) {
    if (order.PurchaseInvoker != PurchaseInvoker::QUEST_PASS) return;
    const auto& claim = order.CollectionResponse;
    if (const auto& user = GameData::User()) {
        // Stored before UpdateAll, so whatever that update sets off already finds this order's
        // level-up reward.
        user->LastLevelUpReward = claim.levelUpdate;
        user->UpdateAll(claim.updatedUser);
    }
    if (auto* source = QuestPassStateFeed::Source()) source->LoadData();
    CloseWindow();
    GameAnalytics::LogEvent(kPurchaseEvent);
}

// An unknown package and a package with an empty price give the same translated text.
std::string QuestPassPurchasePrice::PriceOf(const std::string& package) {
    const auto found = Purchaser::GetIapPackageById(package);
    if (!found || found->LocalizedPrice.empty()) return I18n::Get("UNAVAILABLE");
    return found->LocalizedPrice;
}

void QuestPassPurchasePrice::Start() {
    if (premiumPriceText) premiumPriceText->SetText(PriceOf(kPremiumPackage));
    if (ultimatePriceText) ultimatePriceText->SetText(PriceOf(kUltimatePackage));
}

Template<QuestPassPurchaseWindow> QuestPassPurchaseWindowTemplate() {
    return Template<QuestPassPurchaseWindow>::Of<QuestPassPurchaseWindow>([](const Ref<GameObject>& parent) {
        auto root = ui::WindowObject("QuestPassPurchaseWindow", parent);
        ui::Shade(root, {0, 0, 0, 0.6f});
        auto panel = GameObject::Create("Panel", root);
        auto panelRect = ui::Centred(panel, {1500, 820});
        panel->AddComponent<Image>();
        auto window = root->AddComponent<QuestPassPurchaseWindow>();
        window->contentWindow = panelRect;
        ui::Label("Title", panel, {1200, 80}, {0, 350}, ui::Key("QUEST_PASS_PURCHASE_TITLE"));
        window->closeButton = ui::MakeButton("CloseButton", panel, {90, 90}, {700, 360}, "X");
        auto prices = panel->AddComponent<QuestPassPurchasePrice>();
        // Builds one column and writes its parts through the reference parameters, so one body
        // fills the fields of both the window and the price component.
        const auto offer = [&](const char* name, float x, const std::string& title, Ref<Text>& priceText,
                               Ref<StorePurchaseButton>& button, Ref<StorePriceButton>& price,
                               Ref<StoreSpecialOfferRewardContainer>& container) {
            auto column = GameObject::Create(name, panel);
            ui::Centred(column, {680, 640}, {x, -30});
            ui::Label("Title", column, {600, 70}, {0, 260}, title);
            container = BuildStoreRewardContainer(column, {640, 300}, {0, 60});
            priceText = ui::Label("Price", column, {400, 60}, {0, -130});
            auto bought = BuildStorePriceButton(column, {400, 110}, {0, -240}, std::string(name) + "PurchaseButton");
            button = bought.purchase;
            price = bought.price;
            if (button) {
                // OnPurchaseFinished ignores orders with another invoker; without this override
                // the window would not react to its own purchases.
                button->overrideInvoker = true;
                button->invokerOverride = PurchaseInvoker::QUEST_PASS;
            }
        };
        // Columns 680 wide centred at -370 and 370 span -710 to -30 and 30 to 710, which fits the
        // 1500-wide panel and leaves a gap of 60.
        offer("Premium", -370, I18n::Get("QUEST_PASS_PREMIUM"), prices->premiumPriceText, window->purchasePremiumButton,
              window->premiumPriceButton, window->premiumOfferContainer);
        offer("Ultimate", 370, I18n::Get("QUEST_PASS_ULTIMATE"), prices->ultimatePriceText,
              window->purchaseUltimateButton, window->ultimatePriceButton, window->ultimateOfferContainer);
        root->SetActive(true);
        return window;
    });
}

}  // namespace game
