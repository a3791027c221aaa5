/*
 * Loads the safe's record from the server when its window starts, fills the views from it and
 * waits for the purchase to finish. Awake hides the content, Start sends the request, and Show
 * runs when the record arrives. Show listens for finished orders only if there is a product the
 * player can buy, and the handler of such an order closes the window. The coin texts, the
 * purchasable check and the fill and product display are free of window state, so the store's safe
 * group uses them too.
 */
#include "store/safe/SafeDialogWindow.h"

#include <exception>

#include "foundation/ExceptionExtensions.h"
#include "foundation/GameData.h"
#include "foundation/format/EngineeringNotation.h"
#include "foundation/i18n/I18n.h"
#include "foundation/remote/RemoteConfig.h"
#include "platform/services/NumberFormat.h"
#include "server/rest/RestClient.h"
#include "store/payment/Purchaser.h"
#include "store/purchase/StorePurchasesController.h"
#include "store/safe/SafeTemplates.h"
#include "ui/windows/UiBuilders.h"
#include "ui/windows/WindowsSpawner.h"

namespace game {

using namespace platform;

SafeCoinTexts SafeCoinTexts::Of(const SafeProductResponse& safe, std::int64_t notation) {
    SafeCoinTexts texts;
    const auto maxLabel = I18n::Get("SAFE_COINS_MAX");
    texts.secondary = "(" + FormatNumber(safe.balance, "#,##0") + ")";
    // With a balance of 1234567, any setting other than 1 and 2 gives "1,234,567" as the stored
    // text and "(1,234,567)" as the secondary one. For 1 and 2 only the stored and maximum texts
    // change their form.
    if (notation == 1 || notation == 2) {
        texts.stored = ToEngineeringNotation(safe.balance, 4);
        texts.maximum = maxLabel + " " + ToEngineeringNotation(safe.limits.coinsMaximum, 4);
        texts.secondaryShown = notation == 2;
    } else {
        texts.stored = FormatNumber(safe.balance, "#,##0");
        texts.maximum = maxLabel + " " + FormatNumber(safe.limits.coinsMaximum, "#,##0");
    }
    return texts;
}

bool SafeProductPurchasable(const StoreStateProduct& product) {
    // Only in-app purchases depend on the phone store's catalogue; every other price type passes
    // without a lookup.
    if (product.priceType != StorePriceType::IAP) return true;
    const auto package = Purchaser::GetIapPackageById(product.iapPackage.value_or(""));
    // A package that is not in the catalogue and one whose price is still empty are treated alike:
    // not purchasable.
    return package && !package->LocalizedPrice.empty();
}

// Each view pointer may be null and is then skipped. The fill and the price are set before the
// product is checked, so a safe that can't be bought still shows how full it is.
bool ShowSafeFillAndProduct(const SafeProductResponse& safe, Text* fillPercentageText, Image* fillProgressBar,
                            StorePriceButton* priceButton, Button* buyButton, StorePurchaseButton* purchaseButton) {
    const float fill = SafeView::FillOf(safe);
    if (fillPercentageText) fillPercentageText->SetText(SafeFillText(fill));
    if (fillProgressBar) fillProgressBar->SetFillAmount(fill);
    if (safe.product && priceButton) priceButton->UpdatePrice(*safe.product);
    if (!safe.product || !SafeProductPurchasable(*safe.product)) {
        if (buyButton) buyButton->SetInteractable(false);
        return false;
    }
    if (purchaseButton) purchaseButton->Bind(*safe.product, true);
    return true;
}

Ref<SafeDialogWindow> SafeDialogWindow::Open() {
    if (!WindowsSpawner::instanceExists()) return {};
    return WindowsSpawner::instance()->OpenWindow(SafeDialogWindowTemplate());
}

void SafeDialogWindow::Awake() {
    BaseWindowScript::Awake();
    // Only the content object is hidden, not the object this script sits on, so Start still runs.
    // The template puts the close button outside the content, which keeps it visible during
    // loading.
    if (window) window->SetActive(false);
}

void SafeDialogWindow::Start() {
    auto self = RefAs<SafeDialogWindow>();
    if (infoButton)
        infoButton->onClick().Subscribe([](Unit) { SafeInfoWindow::Open(); }).AddTo(*this);
    // The callback tests its Ref first, so an answer that finds the window gone is dropped. A
    // failed request is only logged: Show does not run and the content stays hidden.
    RestClient::Safe()
        .GetSafeResponse()
        .Subscribe(
            [self](const SafeProductResponse& safe) {
                if (self) self->Show(safe);
            },
            [](std::exception_ptr error) { ExceptionExtensions::LogException(error); })
        .AddTo(*this);
}

void SafeDialogWindow::Show(const SafeProductResponse& safe) {
    if (window) window->SetActive(true);
    if (safeView) {
        // The order matters: UpdateSafeState closes an open door when the safe is not full. At a
        // fill of 0.4, opening first and updating second would leave the door shut.
        safeView->UpdateSafeState(safe);
        safeView->OpenSafeWithSound();
    }
    const auto texts = SafeCoinTexts::Of(safe, RemoteConfig::GetLong(RemoteConfig::Keys::SafeNotation));
    if (storedCoinsText) storedCoinsText->SetText(texts.stored);
    if (maxStoredCoinsText) maxStoredCoinsText->SetText(texts.maximum);
    if (storedCoinsTextSecondary) {
        storedCoinsTextSecondary->SetText(texts.secondary);
        storedCoinsTextSecondary->gameObject().SetActive(texts.secondaryShown);
    }
    // False means that no purchase was bound, so there is no order to wait for and the window just
    // stays on display.
    if (!ShowSafeFillAndProduct(safe, fillPercentageText.get(), fillProgressBar.get(), priceButton.get(), buyButton.get(),
                                purchaseButton.get()))
        return;
    auto self = RefAs<SafeDialogWindow>();
    StorePurchasesController::OnPurchaseFinished()
        .Subscribe([self](const CompletedOrder& order) {
            if (self) self->OnPurchaseFinished(order);
        })
        .AddTo(*this);
}

void SafeDialogWindow::OnPurchaseFinished(const CompletedOrder& order) {
    // Subscribers are told first, before the rewards window opens and before the player's data is
    // merged, so they must not expect the new balance in GameData yet.
    _onSafePurchased.OnNext(Unit{});
    try {
        const auto& response = order.CollectionResponse;
        if (WindowsSpawner::instanceExists())
            if (auto rewards = WindowsSpawner::instance()->RewardsWindow())
                rewards->ShowRewardsWindow(response.claimedReward.value_or(Reward{}), "");
        if (auto& user = GameData::User()) user->UpdateAll(response.updatedUser);
    } catch (...) {
        ExceptionExtensions::LogException(std::current_exception());
    }
    // Outside the try block, so the window closes even when showing the rewards or merging the
    // player throws.
    CloseWindow();
}

Ref<SafeInfoWindow> SafeInfoWindow::Open() {
    if (!WindowsSpawner::instanceExists()) return {};
    return WindowsSpawner::instance()->OpenWindow(SafeInfoWindowTemplate());
}

void SafeInfoWindow::Start() {
    auto self = RefAs<SafeInfoWindow>();
    // The close button and the background do the same thing, so they share one handler; either may
    // be unset.
    for (const auto& button : {closeButton, background})
        if (button)
            button->onClick()
                .Subscribe([self](Unit) {
                    if (self) self->CloseWindow();
                })
                .AddTo(*this);
}

}  // namespace game
