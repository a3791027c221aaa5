/*
 * Chooses how to tell the player that tokens are missing, then prepares the window for that
 * choice. The configured variant is read on every call; for B the shortfall is worked out from the
 * user's balance and matched against the token packages in the store state before any window
 * opens. The set-up methods wire the window's buttons: variant A hands over to the store's
 * navigation, variant B to the shared purchase button. Both ways end in closing the window, A
 * after the scroll has been requested and B when a purchase finishes.
 */
#include "store/window/NotEnoughTokensWindow.h"

#include <algorithm>

#include "foundation/GameData.h"
#include "foundation/i18n/I18n.h"
#include "foundation/model/User.h"
#include "foundation/remote/RemoteConfig.h"
#include "platform/engine/Engine.h"
#include "platform/rx/Scheduling.h"
#include "platform/services/Log.h"
#include "store/purchase/StorePurchasesController.h"
#include "store/state/StoreDataSource.h"
#include "store/window/StoreOfferNavigation.h"
#include "ui/dialogs/DialogBuilder.h"
#include "ui/windows/WindowsSpawner.h"

namespace game {

using platform::Ref;

namespace {

void ShowPlainDialog() { DialogBuilder::ShowSimpleInformationDialog(I18n::Get("NOT_ENOUGH_TOKENS")); }

// Gives an empty reference when there is no spawner, no window or no such component on it; the
// callers then skip the set-up.
Ref<NotEnoughTokensWindow> OpenWindow() {
    if (!WindowsSpawner::instanceExists()) return {};
    auto window = WindowsSpawner::instance()->NotEnoughTokensWindow();
    return window ? window->gameObject().GetComponent<NotEnoughTokensWindow>() : Ref<NotEnoughTokensWindow>{};
}

// With several navigation bars in the scene the last one listed is used; an empty result means
// that the store still has to be opened.
Ref<StoreOfferNavigation> OpenStoreNavigation() {
    auto found = platform::Engine::Current().FindObjectsOfType<StoreOfferNavigation>();
    return found.empty() ? Ref<StoreOfferNavigation>{} : found.back();
}

}  // namespace

void NotEnoughTokensWindow::ShowNotEnoughTokensDialogWindow(std::int64_t priceInTokens) {
    const auto variant = RemoteConfig::GetString(RemoteConfig::Keys::NotEnoughTokensDialog);
    if (variant == "A") {
        if (auto window = OpenWindow()) window->SetUpVariantA();
        return;
    }
    if (variant == "B") {
        auto* source = StoreDataSource::instance();
        const auto state = source ? source->StoreState().Value() : StoreDataSource::State{};
        const std::vector<StoreStateProduct> none;
        // packages refers into state or to none, so both locals have to live until the package is
        // chosen.
        const auto& packages = state && state->tokens ? state->tokens->products : none;
        const auto& user = GameData::User();
        const std::int64_t tokens = user && user->profile ? user->profile->tokens.Value() : 0;
        // A price of 500 with 120 tokens leaves 380 missing, so of packages with 100, 400 and 1000
        // the one with 400 is offered. Without a loaded profile the balance counts as 0, the full
        // 500 is missing and the 1000 package is offered.
        const auto package = PackageFor(packages, priceInTokens - tokens);
        if (!package) {
            platform::Log::Warning("NotEnoughTokensWindow: no token package in the store state, the plain dialog instead");
            ShowPlainDialog();
            return;
        }
        if (auto window = OpenWindow()) window->SetUpVariantB(*package);
        return;
    }
    if (variant == "C") {
        ShowPlainDialog();
        return;
    }
    // Any other configured value, an unknown letter or lower case "a" included, shows the player
    // nothing and only leaves this log entry.
    platform::Log::Error("A/B tests for NotEnoughTokensWindow: wrong test id");
}

std::int64_t NotEnoughTokensWindow::TokenAmount(const StoreStateProduct& package) {
    if (!package.reward || package.reward->components.empty()) return 0;
    const auto& components = package.reward->components;
    // Searched from the back, and amounts are not added up: token components of 100 and then 20
    // give 20.
    for (auto it = components.rbegin(); it != components.rend(); ++it)
        if (it->type == RewardType::TOKENS) return it->value;
    return components.back().value;
}

std::optional<StoreStateProduct> NotEnoughTokensWindow::PackageFor(const std::vector<StoreStateProduct>& packages,
                                                                   std::int64_t missing) {
    if (packages.empty()) return std::nullopt;
    // Sorts a copy, which leaves the store's own order alone. The sort is stable, so of two
    // packages with equal amounts the one the store lists first is offered.
    auto ordered = packages;
    std::stable_sort(ordered.begin(), ordered.end(), [](const StoreStateProduct& a, const StoreStateProduct& b) {
        return TokenAmount(a) < TokenAmount(b);
    });
    // In ascending order the first match is also the smallest that suffices. A missing amount of
    // zero or less is covered by the first package.
    for (const auto& package : ordered)
        if (TokenAmount(package) >= missing) return package;
    return ordered.back();
}

void NotEnoughTokensWindow::SetUpVariantA() {
    if (positiveButtonText) positiveButtonText->SetText("OK");
    if (tokensValueContainer) tokensValueContainer->SetActive(false);
    if (priceButton) priceButton->SetEnabled(false);
    if (purchaseButton) {
        // Unwired before it starts, so the tap is the positive button's alone.
        purchaseButton->button = {};
        purchaseButton->SetEnabled(false);
    }
    auto self = RefAs<NotEnoughTokensWindow>();
    if (positiveButton)
        positiveButton->onClick()
            .Subscribe([self](platform::Unit) {
                if (self) self->LeadToTokens();
            })
            .AddTo(*this);
}

void NotEnoughTokensWindow::LeadToTokens() {
    // With the store already open its groups can be scrolled at once, so there is no delay and the
    // window closes immediately.
    if (auto navigation = OpenStoreNavigation()) {
        navigation->SelectTokensOffer();
        CloseWindow();
        return;
    }
    auto store = WindowsSpawner::instanceExists() ? WindowsSpawner::instance()->Store() : Ref<BaseWindowScript>{};
    Ref<StoreOfferNavigation> navigation;
    if (store)
        if (auto found = store->gameObject().GetComponentsInChildren<StoreOfferNavigation>(true); !found.empty())
            navigation = found.front();
    auto self = RefAs<NotEnoughTokensWindow>();
    // A store opened just now needs time to build its groups. If there is still no token group
    // when the timer fires, SelectTokensOffer does nothing and this window closes all the same.
    // The timer belongs to this window: destroying the window earlier also cancels the scroll.
    platform::Timer(kStoreScrollDelaySeconds)
        .Subscribe([self, navigation](std::int64_t) {
            if (navigation) navigation->SelectTokensOffer();
            if (self) self->CloseWindow();
        })
        .AddTo(*this);
}

void NotEnoughTokensWindow::SetUpVariantB(const StoreStateProduct& package) {
    _package = package;
    if (tokensValueContainer) tokensValueContainer->SetActive(true);
    if (tokensValue) tokensValue->SetText(std::to_string(TokenAmount(package)));
    if (priceButton) priceButton->UpdatePrice(package);
    // Bound as available, so a tap never gives the unavailable dialog; whether the product can be
    // bought again is still checked at the tap.
    if (purchaseButton) purchaseButton->Bind(package, true);
    StorePurchasesController::OnPurchaseFinished()
        .Subscribe([self = RefAs<NotEnoughTokensWindow>()](const CompletedOrder& order) {
            // Brings the balance up to date before closing. StoreController does a similar update,
            // but only while a store window exists, so this window does not rely on it.
            if (const auto& user = GameData::User()) user->UpdateAll(order.CollectionResponse.updatedUser);
            if (self) self->CloseWindow();
        })
        .AddTo(*this);
}

}  // namespace game
