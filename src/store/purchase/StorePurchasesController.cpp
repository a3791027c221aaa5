/*
 * Runs a purchase from the player's tap to the finished or cancelled event. A start is checked
 * against the player's balance, then goes to an advert or to a server order; the order may need
 * confirming and is then completed directly or paid through the phone store. Follow carries the
 * server requests and the advert, keeping their subscriptions until the controller is destroyed.
 * Finish and Cancel are the usual ends: each fires its event and takes down the loading screen.
 * The last invoker is kept in one shared field, which Finish puts into the completed order.
 */
#include "store/purchase/StorePurchasesController.h"

#include <limits>
#include <memory>
#include <stdexcept>

#include "foundation/ExceptionExtensions.h"
#include "foundation/GameData.h"
#include "foundation/i18n/I18n.h"
#include "foundation/model/User.h"
#include "platform/engine/Engine.h"
#include "platform/services/AppState.h"
#include "platform/services/Log.h"
#include "server/rest/RestClient.h"
#include "store/ads/AdsController.h"
#include "store/payment/IapPurchaseRefundWindow.h"
#include "store/payment/Purchaser.h"
#include "store/payment/StorePurchasesCacheManager.h"
#include "store/purchase/OrderConfirmationWindow.h"
#include "store/window/NotEnoughTokensWindow.h"
#include "ui/dialogs/DialogBuilder.h"
#include "ui/loading/LoadingScreenManager.h"
#include "ui/windows/WindowsSpawner.h"

namespace game {

using platform::Observable;

std::string PurchaseInvokerName(PurchaseInvoker invoker) {
    switch (invoker) {
        case PurchaseInvoker::STORE: return "STORE";
        case PurchaseInvoker::QUEST_PASS: return "QUEST_PASS";
        case PurchaseInvoker::LOOTBOX_WINDOW: return "LOOTBOX_WINDOW";
        case PurchaseInvoker::BANKRUPTCY: return "BANKRUPTCY";
        case PurchaseInvoker::EVENT_RANDOM_REWARD: return "EVENT_RANDOM_REWARD";
        case PurchaseInvoker::FREE_REWARDS_WINDOW: return "FREE_REWARDS_WINDOW";
        case PurchaseInvoker::STICKERS: return "STICKERS";
        case PurchaseInvoker::TREASURE_HUNT: return "TREASURE_HUNT";
    }
    // A value outside the list is given as its number, so 42 becomes "42" and a log line still
    // tells something.
    return std::to_string(static_cast<int>(invoker));
}

namespace {

// Points into the current user's data and is null without a user or a profile. Use it at once and
// do not keep it, as the user may be replaced.
const UserProfile* Profile() {
    const auto& user = GameData::User();
    return user && user->profile ? &*user->profile : nullptr;
}

void ShowDimming() { LoadingScreenManager::ShowLoadingScreen(LoadingScreenType::DIMMING_LOADING_SCREEN); }
void HideLoading() { LoadingScreenManager::HideLoadingScreen(); }

}  // namespace

template <class T>
void StorePurchasesController::Follow(const Observable<T>& request,
                                      std::function<void(StorePurchasesController&, const T&)> onAnswer,
                                      std::function<void(StorePurchasesController&, std::exception_ptr)> onFailure) {
    auto self = RefAs<StorePurchasesController>();
    // The subscription is kept in _requests so that OnDestroy can end it. Callers name T
    // explicitly, since it cannot be deduced from a lambda passed as a std::function.
    _requests.Add(request.Subscribe(
        [self, onAnswer](const T& answer) {
            if (self) onAnswer(*self, answer);
        },
        [self, onFailure](std::exception_ptr error) {
            // Logged before the controller is tested, so a failure is recorded even when nobody is
            // left to handle it. With no failure handler the purchase simply ends through Cancel.
            ExceptionExtensions::LogException(error);
            if (!self) return;
            if (onFailure)
                onFailure(*self, error);
            else
                self->Cancel();
        }));
}

// ---- Static face -----------------------------------------------------------------------------------

void StorePurchasesController::StartPurchase(const StoreStateProduct& product, std::int32_t quantity,
                                             PurchaseInvoker invoker) {
    // Without a live controller the call does nothing, and no event follows.
    if (auto* controller = instance()) controller->OnStartPurchase(product, quantity, invoker);
}

void StorePurchasesController::CompleteIapPurchase(const std::string& orderId, const std::string& iapPackage,
                                                   PurchaseInvoker invoker) {
    auto* controller = instance();
    if (!controller) return;
    // Set before the payment begins, because Finish reads it when the answer comes. This entry
    // skips OnStartPurchase, so there is no balance check, no started event and no new server
    // order.
    controller->_lastPurchaseInvoker = invoker;
    StoreOrderResponse order;
    order.id = orderId;
    order.iapPackage = iapPackage;
    order.isIapPurchase = true;
    order.quantity = 1;
    // PurchaseIap looks the product up by its package name, not by this price, so zero does not
    // mean a free purchase.
    order.unitPrice = 0;
    order.unitPriceType = StorePriceType::IAP;
    controller->PurchaseIap(order);
}

Observable<StoreStateProduct> StorePurchasesController::OnPurchaseStarted() {
    auto* controller = instance();
    // Never neither emits nor ends. A listener that subscribes before the controller exists hears
    // nothing later either, so it has to subscribe once the controller is live; the same holds for
    // the two events below.
    return controller ? controller->_onPurchaseStarted.AsObservable() : Observable<StoreStateProduct>::Never();
}

Observable<platform::Unit> StorePurchasesController::OnPurchaseCancelled() {
    auto* controller = instance();
    return controller ? controller->_onPurchaseCancelled.AsObservable() : Observable<platform::Unit>::Never();
}

Observable<CompletedOrder> StorePurchasesController::OnPurchaseFinished() {
    auto* controller = instance();
    return controller ? controller->_onPurchaseFinished.AsObservable() : Observable<CompletedOrder>::Never();
}

game::AppStore StorePurchasesController::AppStore() {
    const auto running = platform::Engine::Current().Service<platform::AppState>().platform();
    // Everything but an iPhone player counts as Google Play, desktop and editor runs included.
    return running == platform::RuntimePlatform::IPhonePlayer ? game::AppStore::APPLE_APP_STORE : game::AppStore::GOOGLE_PLAY;
}

std::optional<std::int64_t> StorePurchasesController::TotalPrice(const StoreStateProduct& product,
                                                                 std::int32_t quantity) {
    std::int64_t total = 0;
    // The builtin returns true when the product does not fit 64 bits. A price of 250 times 3 gives
    // 750, while a price near the 64-bit limit times 2 gives no total instead of a wrapped,
    // possibly negative one that any balance would cover.
    if (__builtin_mul_overflow(product.priceValue, std::int64_t{quantity}, &total)) return std::nullopt;
    return total;
}

bool StorePurchasesController::ValidateUserResources(const StoreStateProduct& product, std::int32_t quantity) {
    const auto* profile = Profile();
    const auto total = TotalPrice(product, quantity);
    switch (product.priceType) {
        // A balance equal to the total is enough: 750 coins buy a total of 750. A missing profile
        // or a total that overflowed counts as not affordable.
        case StorePriceType::COINS: return total && profile && profile->coins.Value() >= *total;
        case StorePriceType::TOKENS: return total && profile && profile->tokens.Value() >= *total;
        case StorePriceType::IAP:
        // Neither type draws on the player's balance, so they pass even without a profile.
        case StorePriceType::AD: return true;
    }
    // Thrown for a price type that no case names; CheckUserResources turns it into a refused
    // start.
    throw std::invalid_argument("Price type '" + std::to_string(static_cast<int>(product.priceType)) +
                                "' is not supported");
}

void StorePurchasesController::ShowNotEnoughTokensDialogWindow(std::int64_t priceInTokens) {
    NotEnoughTokensWindow::ShowNotEnoughTokensDialogWindow(priceInTokens);
}

// ---- Life ------------------------------------------------------------------------------------------

void StorePurchasesController::Awake() {
    Singleton::Awake();
    // The controller listens to its own event, so each finished purchase is logged in one place
    // whichever road it took.
    _onPurchaseFinished.AsObservable()
        .Subscribe([](const CompletedOrder& order) {
            platform::Log::Info("Order completed from invoker: " +
                                (order.PurchaseInvoker ? PurchaseInvokerName(*order.PurchaseInvoker) : std::string()));
        })
        .AddTo(*this);
}

// Answers still under way no longer reach the controller. Completions already stored are the
// queue's concern and are not touched here.
void StorePurchasesController::OnDestroy() { _requests.Dispose(); }

// ---- One purchase ----------------------------------------------------------------------------------

void StorePurchasesController::OnStartPurchase(const StoreStateProduct& product, std::int32_t quantity,
                                               PurchaseInvoker invoker) {
    // The check comes before the started event, so a refused start fires neither started nor
    // cancelled, and a listener that shows progress on the first is not left waiting for the
    // second.
    if (!CheckUserResources(product, quantity)) return;
    // Remembered before the event, so the field is already right for whatever the listeners do.
    _lastPurchaseInvoker = invoker;
    _onPurchaseStarted.OnNext(product);
    // An advert product needs no order up front: the advert is shown first and the server is asked
    // for the reward afterwards.
    if (product.priceType == StorePriceType::AD)
        PurchaseAdProduct(product);
    else
        CreateNewOrder(product, quantity);
}

bool StorePurchasesController::CheckUserResources(const StoreStateProduct& product, std::int32_t quantity) {
    bool affordable = false;
    try {
        affordable = ValidateUserResources(product, quantity);
    } catch (...) {
        ExceptionExtensions::LogException(std::current_exception());
        // An unsupported price type ends here with a log entry and no dialog, since lack of coins
        // or tokens is not the reason.
        return false;
    }
    if (affordable) return true;
    // Real-money and advert products pass the check, so only tokens and coins get this far. A
    // token total that overflowed is shown as the largest 64-bit number.
    if (product.priceType == StorePriceType::TOKENS)
        ShowNotEnoughTokensDialogWindow(TotalPrice(product, quantity).value_or(std::numeric_limits<std::int64_t>::max()));
    else
        DialogBuilder::ShowSimpleInformationDialog(I18n::Get("NOT_ENOUGH_COINS"));
    return false;
}

void StorePurchasesController::Cancel() {
    _onPurchaseCancelled.OnNext({});
    HideLoading();
}

void StorePurchasesController::CancelTellingUnreadable(std::exception_ptr error) {
    // Cancelling first means the event has fired and the loading screen is down before the dialog
    // opens.
    Cancel();
    // The server's own failures end these steps quietly; an answer that came and could not be read
    // would leave the player looking at a purchase that silently did nothing.
    if (ExceptionExtensions::IsUnreadableReply(error))
        DialogBuilder::ShowSimpleInformationDialog(ExceptionExtensions::ParsePotentialWwwErrorMessage(error).message);
}

void StorePurchasesController::Finish(const CollectRewardResponse& response, bool storeLevelUpdate) {
    _onPurchaseFinished.OnNext(CompletedOrder{response, _lastPurchaseInvoker});
    // Stored after the finished event, so a listener should take the level update from the
    // response it is given and not from the user. Advert purchases pass false and leave the stored
    // value alone.
    if (storeLevelUpdate && GameData::User()) GameData::User()->LastLevelUpReward = response.levelUpdate;
    HideLoading();
}

void StorePurchasesController::PurchaseAdProduct(const StoreStateProduct& product) {
    // A refusal (another advert is open) ends this purchase.
    Follow<AdsResult>(AdsController::ShowAd(I18n::Get("WATCH_AD"), kAdPlacement),
                      [product](StorePurchasesController& self, const AdsResult& result) { self.OnAdResult(product, result); });
}

void StorePurchasesController::OnAdResult(const StoreStateProduct& product, const AdsResult& result) {
    // Only a finished advert gets past the switch; the other results end the purchase before the
    // server is asked for anything.
    switch (result.result) {
        case AdsResultType::ERROR_NOT_READY:
            HideLoading();
            DialogBuilder::ShowSimpleInformationDialog(I18n::Get("NO_ADS_AVAILABLE"));
            _onPurchaseCancelled.OnNext({});
            return;
        // A skipped advert ends without a message, while the two error results tell the player
        // what happened.
        case AdsResultType::SKIPPED: Cancel(); return;
        case AdsResultType::ERROR_FAILED:
            HideLoading();
            DialogBuilder::ShowSimpleInformationDialog(I18n::Get("ERROR_OCCURED_TRY_AGAIN_LATER"));
            _onPurchaseCancelled.OnNext({});
            return;
        case AdsResultType::FINISHED: break;
    }
    ShowDimming();
    Follow<StorePurchaseAdProductResponse>(
        RestClient::Store().PurchaseAdProduct(product.id, result.adSkipped),
        [](StorePurchasesController& self, const StorePurchaseAdProductResponse& response) {
            // An answer can succeed and still carry no reward. It ends as cancelled, because
            // Finish needs the reward dereferenced below.
            if (!response.claimRewardResponse) {
                platform::Log::Error("StorePurchaseAdProductResponse: no claimRewardResponse");
                self.Cancel();
                return;
            }
            self.Finish(*response.claimRewardResponse, false);
        },
        &StorePurchasesController::CancelTellingUnreadable);
}

void StorePurchasesController::CreateNewOrder(const StoreStateProduct& product, std::int32_t quantity) {
    ShowDimming();
    // Only the quantity and the product id are sent. The price comes back with the order, and
    // OnOrderCreated decides from it whether the player has to confirm.
    Follow<StoreOrderResponse>(RestClient::Store().CreateOrder(StoreOrderRequest{quantity, product.id}),
                               [product](StorePurchasesController& self, const StoreOrderResponse& order) {
                                   self.OnOrderCreated(product, order);
                               },
                               &StorePurchasesController::CancelTellingUnreadable);
}

void StorePurchasesController::OnOrderCreated(const StoreStateProduct& product, const StoreOrderResponse& order) {
    // Decides whether to ask the player. An in-app order goes straight to payment when the product
    // has no reward to compare or matches the order; if the two differ, the player sees the order
    // first.
    if (order.isIapPurchase) {
        if (!product.reward || product.Equals(order)) {
            PurchaseIap(order);
            return;
        }
    } else if (order.unitPriceType != StorePriceType::IAP &&
               (order.unitPriceType == StorePriceType::AD || product.priceValue == 0)) {
        OnOrderConfirmed(order);
        return;
    }
    // Takes down the dimming that CreateNewOrder put up, so the window can be used.
    // OnOrderConfirmed puts it back.
    HideLoading();
    ShowOrderConfirmationDialog(order);
}

void StorePurchasesController::ShowOrderConfirmationDialog(const StoreOrderResponse& order) {
    auto window = WindowsSpawner::instanceExists()
                      ? WindowsSpawner::instance()->OpenWindow(OrderConfirmationWindowTemplate())
                      : platform::Ref<OrderConfirmationWindow>{};
    // With no window the player cannot answer, so the order is cancelled on the server too and not
    // left open.
    if (!window) {
        CancelPurchase(order.id);
        return;
    }
    // Init comes before the subscriptions, because the window's cancel event carries the id of the
    // order it was given.
    window->Init(order);
    auto self = RefAs<StorePurchasesController>();
    // The order is captured by value to outlive this call. Both subscriptions are tied to the
    // window and end with it.
    window->OnOrderConfirmed()
        .Subscribe([self, order](platform::Unit) {
            if (self) self->OnOrderConfirmed(order);
        })
        .AddTo(*window);
    window->OnOrderCanceled()
        .Subscribe([self](const std::string& orderId) {
            if (self) self->CancelPurchase(orderId);
        })
        .AddTo(*window);
}

void StorePurchasesController::OnOrderConfirmed(const StoreOrderResponse& order) {
    ShowDimming();
    if (order.isIapPurchase)
        PurchaseIap(order);
    else
        Purchase(order);
}

void StorePurchasesController::CancelPurchase(const std::string& orderId) {
    // The player's side does not wait for this request, and its failure is ignored. Follow would
    // not fit here: on an error it would call Cancel a second time.
    _requests.Add(RestClient::Store().CancelOrder(orderId).Subscribe({}, [](std::exception_ptr) {}));
    Cancel();
}

void StorePurchasesController::Purchase(const StoreOrderResponse& order) {
    // The server completes the order by its id alone; the reward and the level update arrive in
    // the answer that Finish passes on.
    Follow<CollectRewardResponse>(
        RestClient::Store().CompleteOrder(order.id),
        [](StorePurchasesController& self, const CollectRewardResponse& response) { self.Finish(response, true); },
        [](StorePurchasesController& self, std::exception_ptr) {
            // The failure text is the same whatever the cause, as Follow has already logged the
            // details.
            self._onPurchaseCancelled.OnNext({});
            DialogBuilder::ShowSimpleInformationDialog(I18n::Get("PURCHASE_FAILED"));
            HideLoading();
        });
}

void StorePurchasesController::PurchaseIap(const StoreOrderResponse& order) {
    const std::string packageName = order.iapPackage.value_or("");
    // Looked up before payment starts, so a package missing from the phone store's list ends the
    // purchase before any money is asked for.
    const auto package = Purchaser::GetIapPackageById(packageName);
    if (!package) {
        platform::Log::Error("Invalid server configuration. Package '" + packageName + "' not found!");
        Cancel();
        return;
    }
    auto self = RefAs<StorePurchasesController>();
    // Shared by both handlers, so only the first outcome counts. A second result, or an error
    // after a result, is dropped and cannot send the completion twice or cancel a purchase already
    // being completed.
    auto answered = std::make_shared<bool>(false);
    _requests.Add(Purchaser::PurchaseIapPackageById(package->Id, order)
                      .Subscribe(
                          [self, answered, order](const IapPurchaseResult& result) {
                              if (*answered || !self) return;
                              *answered = true;
                              // A result marked successful but without data counts as failed,
                              // since there is no transaction to report.
                              if (!result.IsSuccessful || !result.Data) {
                                  self->Cancel();
                                  return;
                              }
                              // A ready completion is passed on unchanged, so its order and
                              // transaction ids still match the entry that CompleteHeld will look
                              // for.
                              if (result.Completion) {
                                  self->CompleteIap(*result.Completion);
                                  return;
                              }
                              const auto& data = *result.Data;
                              // Otherwise the completion is put together here. Transaction id,
                              // token, price and currency come from the purchase result; only the
                              // order id and the package name come from the order.
                              self->CompleteIap(CompleteIapOrderRequestModel{
                                  order.id,
                                  CompleteIapOrderRequest{order.iapPackage.value_or(""), data.transactionId,
                                                          data.transactionToken, data.price, data.transactionCurrency,
                                                          AppStore()},
                                  order});
                          },
                          [self, answered](std::exception_ptr error) {
                              if (*answered || !self) return;
                              *answered = true;
                              // A payment error is logged and ends as cancelled, with no refund
                              // window, as no completion was sent.
                              ExceptionExtensions::LogException(error);
                              self->Cancel();
                          }));
}

void StorePurchasesController::CompleteIap(const CompleteIapOrderRequestModel& completion) {
    // With a live queue the completion goes through CompleteHeld, which also updates the stored
    // entry; without one the request goes straight to the server. Both return the same answer
    // type, so the handlers below serve either.
    auto* queue = StorePurchasesCacheManager::instanceExists() ? StorePurchasesCacheManager::Instance() : nullptr;
    // The queue keeps the completion for resending unless the server refused it for good.
    Follow<CollectRewardResponse>(
        queue ? queue->CompleteHeld(completion) : RestClient::Store().CompleteIapOrder(completion),
        [](StorePurchasesController& self, const CollectRewardResponse& response) { self.Finish(response, true); },
        [](StorePurchasesController& self, std::exception_ptr) {
            // Any failure lands here, a refusal as well as a lost connection. The payment has
            // already been made by then, so the player gets the refund window and not the plain
            // failure text that Purchase shows.
            self._onPurchaseCancelled.OnNext({});
            ShowIapPurchaseRefundWindow();
            HideLoading();
        });
}

}  // namespace game
