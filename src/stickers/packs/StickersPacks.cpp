/*
 * Runs the album's row of packs: it binds pack data to views, opens owned packs, starts purchases
 * and shows the probabilities. StickersPacksManager listens to the data provider and rebinds its
 * views on each new list, while FreeStickersPackController follows the same provider on its own. A
 * click opens a pack that is owned and otherwise starts a purchase, and StickersPurchaseUIManager
 * handles the finished order. During the stickers tutorial, a second click handler on the pack
 * view replaces the usual one.
 */
#include "stickers/packs/StickersPacks.h"

#include <algorithm>
#include <stdexcept>

#include "foundation/ExceptionExtensions.h"
#include "foundation/GameData.h"
#include "foundation/i18n/I18n.h"
#include "foundation/ui/UIUtils.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/services/Log.h"
#include "platform/toolkit/RectTransform.h"
#include "store/payment/Purchaser.h"
#include "store/purchase/StandaloneStoreController.h"
#include "store/purchase/StorePurchasesController.h"
#include "stickers/packs/StickersPackOpening.h"
#include "stickers/packs/StickersProbabilities.h"
#include "ui/loading/LoadingScreenManager.h"
#include "ui/tutorial/TutorialsManager.h"
#include "ui/windows/UiBuilders.h"
#include "ui/windows/WindowsSpawner.h"

namespace game {

using namespace platform;

namespace {

void SetShown(const Ref<GameObject>& o, bool shown) {
    if (o) o->SetActive(shown);
}

// A click on the button runs the view's step while the view lives.
template <class T>
void OnClick(const Ref<Button>& button, T& owner, void (T::*step)()) {
    // Views may lack a button, so a null one is skipped. Each call adds a further subscription, so
    // call this once per button and step, as the Start methods do; a second call would run the
    // step twice per click.
    if (!button) return;
    button->onClick()
        .Subscribe([self = owner.template RefAs<T>(), step](Unit) {
            if (self) (self.get()->*step)();
        })
        .AddTo(owner);
}

constexpr float kPackSpacing = 20;

bool AnyTutorialActive() { return TutorialsManager::instanceExists() && TutorialsManager::instance()->IsAnyTutorialActive(); }

// Opens the window first and then passes it the pack. A window that is not a
// StickersProbabilityInfoWindow stays open but gets no pack, since only that type has this
// Initialize.
void OpenProbabilities(const StickersPackResponse& pack) {
    if (!WindowsSpawner::instanceExists()) return;
    if (auto window = WindowsSpawner::instance()->StickersProbabilityInfoWindow())
        if (auto* probabilities = dynamic_cast<StickersProbabilityInfoWindow*>(window.get())) probabilities->Initialize(pack);
}

}  // namespace

// --- StickersPurchaseUIManager

void StickersPurchaseUIManager::Start() {
    // This event reports purchases from the whole store, so OnPurchaseCompleted has to pick out
    // the ones that belong to the stickers.
    StorePurchasesController::OnPurchaseFinished()
        .Subscribe([self = RefAs<StickersPurchaseUIManager>()](const CompletedOrder& order) {
            if (self) self->OnPurchaseCompleted(order);
        })
        .AddTo(*this);
}

// Starts the purchase and returns without a result; the outcome arrives through
// OnPurchaseCompleted. An unknown product is thrown and caught here too, so every failure ends in
// the log and none reaches the click handler.
void StickersPurchaseUIManager::StartPurchase(const std::string& storePackageName) {
    try {
        const auto product = StandaloneStoreController::GetStoreProductByIapPackageName(storePackageName);
        if (!product) throw std::runtime_error("There is no store product for the sticker package \"" + storePackageName + "\"");
        StandaloneStoreController::StartPurchase(*product, PurchaseInvoker::STICKERS);
    } catch (...) {
        ExceptionExtensions::LogException(std::current_exception());
    }
}

void StickersPurchaseUIManager::OnPurchaseCompleted(const CompletedOrder& order) {
    // Packs claimed through FreeStickersPackController carry the same invoker, so they pass this
    // check as well.
    if (order.PurchaseInvoker != PurchaseInvoker::STICKERS) return;
    // The loading screen goes up before the refresh starts and comes down when the new list
    // arrives, or at once when there is no provider. The reward window and the user update below
    // do not wait for the refresh.
    LoadingScreenManager::ShowLoadingScreen(LoadingScreenType::DIMMING_LOADING_SCREEN);
    if (packDataProvider)
        packDataProvider->RefreshData()
            .Subscribe([](const StickersPackListResponse&) { LoadingScreenManager::HideLoadingScreen(); },
                       [](std::exception_ptr) { ShowStickersConnectionError(); })
            .AddTo(*this);
    else
        LoadingScreenManager::HideLoadingScreen();
    if (const auto& reward = order.CollectionResponse.claimedReward; reward && WindowsSpawner::instanceExists())
        if (auto window = WindowsSpawner::instance()->RewardsWindow()) window->ShowRewardsWindow(*reward, "");
    if (const auto& user = GameData::User()) user->UpdateAll(order.CollectionResponse.updatedUser);
}

// --- StickersPackController

void StickersPackController::Start() {
    // The game:: prefix is needed: inside this class the plain name OnClick finds the member
    // function, which hides the free helper above.
    game::OnClick(button, *this, &StickersPackController::OnClick);
    game::OnClick(probabilitiesButton, *this, &StickersPackController::ShowProbabilitiesDialog);
}

// Clamps the tier to the configured looks. With three entries, tiers 0 and below give the first, 1
// the second, 2 the third and 7 again the third. The check for zero or less comes before the cast,
// because a negative number would turn into a huge index.
const StickersPackController::TierConfiguration* StickersPackController::TierLook(std::int32_t tier) const {
    if (tierConfigurations.empty()) return nullptr;
    if (tier <= 0) return &tierConfigurations.front();
    if (static_cast<std::size_t>(tier) >= tierConfigurations.size()) return &tierConfigurations.back();
    return &tierConfigurations[static_cast<std::size_t>(tier)];
}

// Keeps the text short enough for the small badge: 9 gives "9" and 10 gives "9+".
std::string StickersPackController::OwnedText(std::int32_t owned) { return owned > 9 ? "9+" : std::to_string(owned); }

void StickersPackController::ShowOwned(std::int32_t owned) {
    if (packsCountText) packsCountText->SetText(OwnedText(owned));
    SetShown(packsCountIndicator, owned > 0);
}

// A price is shown only if the store knows the product and the purchaser has a package under the
// same name. If either is absent, the translated "UNAVAILABLE" text takes its place.
std::string StickersPackController::GetStorePrice(const StickersPackResponse& pack) {
    if (StandaloneStoreController::GetStoreProductByIapPackageName(pack.packStoreName))
        if (const auto package = Purchaser::GetIapPackageById(pack.packStoreName)) return package->LocalizedPrice;
    return I18n::Get("UNAVAILABLE");
}

// Views are reused for other packs, so the count, the badge and the button text are written on
// every call. Without a tier look, the sprites and colour stay as they were.
void StickersPackController::Bind(const StickersPackResponse& pack, const Ref<StickersPurchaseUIManager>& purchaseManager,
                                  const Ref<StickersPackOpeningUIManager>& openingManager) {
    _boundPack = pack;
    _purchaseUIManager = purchaseManager;
    _openingUIManager = openingManager;
    if (const auto* look = TierLook(pack.tier)) {
        if (iconImage) iconImage->SetSprite(look->icon);
        if (backgroundImage) backgroundImage->SetSprite(look->background);
        if (stickersCountText) stickersCountText->SetColor(look->countTextColor);
    }
    if (stickersCountText) stickersCountText->SetText(std::to_string(pack.stickersInPack));
    ShowOwned(pack.ownedPacks);
    if (purchaseButtonText) {
        if (pack.ownedPacks != 0)
            ui::Translate(purchaseButtonText, "OPEN_1");
        else
            purchaseButtonText->SetText(GetStorePrice(pack));
    }
}

void StickersPackController::OnClick() {
    // During the tutorial the handler added by SetPackTutorial takes the click. The two test the
    // same condition in opposite ways, so that a tutorial click does not also open or buy a pack
    // here.
    if (!_boundPack || StickersTutorialHooks::StickersTutorialAvailable()) return;
    if (!IsButtonInPurchaseMode(*_boundPack)) {
        if (_openingUIManager) _openingUIManager->OpenPack(*_boundPack);
    } else if (_purchaseUIManager) {
        _purchaseUIManager->StartPurchase(_boundPack->packStoreName);
    }
}

void StickersPackController::ShowProbabilitiesDialog() {
    if (_boundPack) OpenProbabilities(*_boundPack);
}

void StickersPackController::SetPackTutorial(std::function<void()> action) {
    if (button) {
        auto self = RefAs<StickersPackController>();
        button->onClick()
            .Subscribe([self, action](Unit) {
                if (!self || !StickersTutorialHooks::StickersTutorialAvailable()) return;
                // Switched off before the action and the routine start, so a second tap cannot
                // start the opening again while the first is still waiting for its result.
                self->button->SetInteractable(false);
                self->button->SetEnabled(false);
                if (action) action();
                self->StartRoutine(self->OpenTutorialPack());
            })
            .AddTo(*this);
    }
    // Packs() gives a callable that can be empty, so it is tested first; the second pair of
    // parentheses then calls it for the tutorial's list.
    if (StickersTutorialHooks::Packs()) RefreshPacks(StickersTutorialHooks::Packs()());
}

Routine StickersPackController::OpenTutorialPack() {
    // The prepared pack's results come from the server first; the pack opens without a request.
    if (TutorialsManager::instanceExists()) {
        co_await TutorialsManager::instance()->TryToGetStickersTutorialResult();
        // The wait above can last many frames and the manager may be gone by its end, so its
        // existence is checked again.
        if (TutorialsManager::instanceExists())
            TutorialsManager::instance()->AssignStickersTutorialStickersPackController(RefAs<StickersPackController>());
    }
    // The tutorial may also have ended during the wait; then nothing is opened.
    if (!_openingUIManager || !StickersTutorialHooks::StickersTutorialAvailable()) co_return;
    auto self = RefAs<StickersPackController>();
    _openingUIManager->OpenPackTutorial([self] {
        if (self) self->FakeDecrementPacksAmount();
    });
}

void StickersPackController::DisableProbabilitiesButton() {
    if (!probabilitiesButton) return;
    probabilitiesButton->SetInteractable(false);
    probabilitiesButton->SetEnabled(false);
}

// Changes only what is shown; the bound pack keeps its number. With 3 owned the badge shows 2,
// with 1 owned it disappears, and the next Bind writes the count from the data again.
void StickersPackController::FakeDecrementPacksAmount() {
    if (_boundPack) ShowOwned(_boundPack->ownedPacks - 1);
}

// --- StickersPacksManager

void StickersPacksManager::Start() {
    if (!packDataProvider) return;
    packDataProvider->StickersData.Subscribe([self = RefAs<StickersPacksManager>()](const std::optional<StickersPackListResponse>& packs) {
        if (self) self->Rebind(packs ? &packs->purchasablePacks : nullptr, true);
    }).AddTo(*this);
}

// Called for lists that come from a view's own event. It passes false for follow, so handling such
// an event adds no new subscriptions.
void StickersPacksManager::RefreshWithData(const StickersPackListResponse& packs) { Rebind(&packs.purchasablePacks, false); }

void StickersPacksManager::Rebind(const std::vector<StickersPackResponse>* packs, bool follow) {
    auto bind = [this](StickersPackController& view, const StickersPackResponse& pack, int index) {
        // Named by its pack, so a person at the terminal can tell the views apart; nothing in the
        // toolkit places a row's children, so each view takes its place from the row's left.
        view.gameObject().SetName("StickersPack" + std::to_string(pack.packId));
        if (auto rect = view.GetComponent<RectTransform>()) {
            const float width = rect->sizeDelta().x + kPackSpacing;
            // Places the views around the middle for a row of three. With a view 300 wide the step
            // is 320, so indexes 0, 1 and 2 land at -320, 0 and 320.
            rect->SetAnchoredPosition({width * static_cast<float>(index) - width, 0});
        }
        view.Bind(pack, purchaseUIManager, openingUIManager);
    };
    if (!packs) {
        UIUtils::UpdateListWithReusedItems(nullptr, packTemplate, _views, layoutGroup, bind);
        return;
    }
    UIUtils::UpdateListWithReusedItems(packs, packTemplate, _views, layoutGroup, bind);
    if (!follow) return;
    // A view made by this rebind publishes the tutorial's lists for the whole row.
    for (const auto& view : _views) {
        // Reused views turn up again on every rebind, so those already followed are skipped.
        // Otherwise each rebind would add a subscription, and one event would refresh the row
        // several times.
        if (!view || std::ranges::find(_followed, view.get()) != _followed.end()) continue;
        _followed.push_back(view.get());
        view->OnDataUpdateEvent
            .Subscribe([self = RefAs<StickersPacksManager>()](const StickersPackListResponse& list) {
                if (self) self->RefreshWithData(list);
            })
            .AddTo(*view);
    }
}

// --- FreeStickersPackController

void FreeStickersPackController::Start() {
    auto self = RefAs<FreeStickersPackController>();
    if (packDataProvider)
        packDataProvider->StickersData.Subscribe([self](const std::optional<StickersPackListResponse>& packs) {
            if (!self) return;
            // Kept as a field because both the click and the timer below work from the last known
            // data, not only this callback.
            self->_freePackData = packs ? std::optional(packs->freePack) : std::nullopt;
            self->UpdateUI(self->_freePackData);
        }).AddTo(*this);
    game::OnClick(button, *this, &FreeStickersPackController::OnClick);
    game::OnClick(probabilitiesButton, *this, &FreeStickersPackController::ShowProbabilitiesDialog);
    // Refreshes the view every second, so a change in whether the next free pack is available
    // shows without new data. The view is passed as a parameter, not captured: the temporary
    // lambda is gone after this statement, while the routine keeps its parameters.
    StartRoutine([](Ref<FreeStickersPackController> view) -> Routine {
        for (;;) {
            co_await WaitSecondsRealtime{1};
            if (!view) co_return;
            // The timer pauses during a tutorial so that it does not overwrite what is on screen;
            // new data from the provider still updates the view.
            if (!AnyTutorialActive()) view->UpdateUI(view->_freePackData);
        }
    }(self));
}

void FreeStickersPackController::SetGrey(bool grey) {
    _grey = grey;
    if (backgroundEffect) backgroundEffect->SetEnabled(grey);
}

// Three states: no data shows question marks in grey, an owned pack shows its count and the open
// label, and otherwise the price is shown, grey unless a purchase is possible now. Owned packs are
// tested first, so they win over an available purchase.
void FreeStickersPackController::UpdateUI(const std::optional<StickersFreePackResponse>& data) {
    if (!data) {
        if (actionText) actionText->SetText("???");
        SetGrey(true);
        return;
    }
    const auto& pack = data->freePackData;
    if (pack.ownedPacks > 0) {
        if (activityBadgeText) activityBadgeText->SetText(std::to_string(pack.ownedPacks));
        SetShown(activityBadge, true);
        if (actionText) ui::Translate(actionText, "OPEN_1");
        if (priceButton) priceButton->Unbind();
        SetShown(priceButton ? priceButton->gameObject().ref() : Ref<GameObject>(), false);
        SetGrey(false);
        return;
    }
    const bool available = pack.product.IsNextPurchaseAvailable();
    if (activityBadgeText) activityBadgeText->SetText("");
    // With none owned the badge has no number and acts as a bare dot, shown only while the next
    // pack can be claimed.
    SetShown(activityBadge, available);
    SetGrey(!available);
    if (actionText) actionText->SetText("");
    if (priceButton) {
        // The owned state hides the price object, so it has to be switched on again here before
        // the price is updated.
        priceButton->gameObject().SetActive(true);
        priceButton->UpdatePrice(pack.product);
    }
}

// Tests the same conditions in the same order as UpdateUI, so the click does what the button
// shows. In the grey state, neither branch applies and nothing happens.
void FreeStickersPackController::OnClick() {
    if (!_freePackData) return;
    const auto& pack = _freePackData->freePackData;
    if (pack.ownedPacks > 0) {
        if (openingUIManager) openingUIManager->OpenPack(pack);
    } else if (pack.product.IsNextPurchaseAvailable()) {
        StorePurchasesController::StartPurchase(pack.product, 1, PurchaseInvoker::STICKERS);
    }
}

void FreeStickersPackController::ShowProbabilitiesDialog() {
    if (_freePackData) OpenProbabilities(_freePackData->freePackData);
}

}  // namespace game
