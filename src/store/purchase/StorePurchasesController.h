// The one entry through which every feature buys a store product, for coins, tokens, a watched
// advert or real money. Every purchase but an advert product goes through a server order: created
// under the dimming loading screen, confirmed by the player when needed, then completed on the
// server (coins, tokens, free) or paid in the phone store and completed with the receipt (in-app).
// A purchase refused by the resource check fires nothing; every purchase past it ends by firing
// exactly one of cancelled and finished, with the loading screen hidden. A server answer that cannot
// be read is told to the player, whatever the step. The finished order carries the invoker of the
// latest started purchase; the feature that started it merges the player. A single-instance
// component kept with the signed-in player's managers; main thread only.
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <string>

#include "foundation/Singleton.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"
#include "server/rest/StoreRecords.h"
#include "server/rest/StoreWS.h"
#include "store/purchase/PurchaseInvoker.h"
#include "ui/ads/AdsResult.h"

namespace game {

class StorePurchasesController : public Singleton<StorePurchasesController> {
public:
    static constexpr const char* kAdPlacement = "store-product";

    static void StartPurchase(const StoreStateProduct& product, std::int32_t quantity, PurchaseInvoker invoker);
    // Pays in the phone store for an order another feature placed on the server, and completes it.
    // The caller shows the dimming loading screen first.
    static void CompleteIapPurchase(const std::string& orderId, const std::string& iapPackage, PurchaseInvoker invoker);

    // The three streams (never completing); none without a controller.
    static platform::Observable<StoreStateProduct> OnPurchaseStarted();
    static platform::Observable<platform::Unit> OnPurchaseCancelled();
    static platform::Observable<CompletedOrder> OnPurchaseFinished();

    static game::AppStore AppStore();

    // The price of units of the product, none when it does not fit 64 bits.
    static std::optional<std::int64_t> TotalPrice(const StoreStateProduct& product, std::int32_t quantity);
    // The player can pay: coins or tokens at least the total price (a price that does not fit is
    // never affordable), always for IAP and AD. Throws std::invalid_argument for another price type.
    static bool ValidateUserResources(const StoreStateProduct& product, std::int32_t quantity);

    // The not-enough-tokens presentation for the price (NotEnoughTokensWindow).
    void ShowNotEnoughTokensDialogWindow(std::int64_t priceInTokens);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnStartPurchase(const StoreStateProduct& product, std::int32_t quantity, PurchaseInvoker invoker);
    // The resource check with its dialogs; false ends the purchase without a stream.
    bool CheckUserResources(const StoreStateProduct& product, std::int32_t quantity);
    void PurchaseAdProduct(const StoreStateProduct& product);
    void OnAdResult(const StoreStateProduct& product, const AdsResult& result);
    void CreateNewOrder(const StoreStateProduct& product, std::int32_t quantity);
    void OnOrderCreated(const StoreStateProduct& product, const StoreOrderResponse& order);
    void ShowOrderConfirmationDialog(const StoreOrderResponse& order);
    void OnOrderConfirmed(const StoreOrderResponse& order);
    void CancelPurchase(const std::string& orderId);
    void Purchase(const StoreOrderResponse& order);
    void PurchaseIap(const StoreOrderResponse& order);
    void CompleteIap(const CompleteIapOrderRequestModel& completion);
    void Finish(const CollectRewardResponse& response, bool storeLevelUpdate);
    void Cancel();
    // Cancel, and an answer that could not be read told in the information dialog.
    void CancelTellingUnreadable(std::exception_ptr error);
    // Follows one request of the purchase: its answer goes to onAnswer; a failure is logged, then
    // goes to onFailure, or cancels the purchase without one.
    template <class T>
    void Follow(const platform::Observable<T>& request, std::function<void(StorePurchasesController&, const T&)> onAnswer,
                std::function<void(StorePurchasesController&, std::exception_ptr)> onFailure = {});

    platform::Subject<StoreStateProduct> _onPurchaseStarted;
    platform::Signal _onPurchaseCancelled;
    platform::Subject<CompletedOrder> _onPurchaseFinished;
    std::optional<PurchaseInvoker> _lastPurchaseInvoker;
    platform::CompositeDisposable _requests;
};

}  // namespace game
