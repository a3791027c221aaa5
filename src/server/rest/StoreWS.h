// The store: its state, the in-app products, orders (placed, completed, completed after an in-app
// payment, cancelled), advert products, the daily offer's reset and the list of consumable in-app
// packages. Every call carries the access token except the package list, which lies under the bare
// base address, outside the REST root, and is asked before any session. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/json/JsonFwd.h"
#include "foundation/rewards/CollectRewardResponse.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"
#include "server/rest/BaseWS.h"
#include "server/rest/StoreRecords.h"

namespace game {

// The completion of an order paid in the platform's store, as the resend queue keeps it: the
// server's order id, the completion request sent as the body, and the order it completes (kept for
// the rewards window, never sent).
struct CompleteIapOrderRequestModel {
    std::string orderId;
    CompleteIapOrderRequest completeIapOrderRequest;
    StoreOrderResponse storeOrderResponse;
};
JSON_DECLARE(CompleteIapOrderRequestModel);

class StoreWS : public BaseWS {
public:
    // GET "/store/state", no limit, 5 s.
    platform::Observable<StoreStateResponse> GetStoreState();
    // GET "/store/iap-products", 2 attempts, 3 s.
    platform::Observable<std::vector<StoreStateProduct>> GetIapStoreProducts();
    // POST "/store/orders" of the request, 2 attempts, 3 s.
    platform::Observable<StoreOrderResponse> CreateOrder(const StoreOrderRequest& storeOrderRequest);
    // POST "/store/ad-products/{productId}/purchase?useAdCoupon={adSkipped}", 1 attempt.
    platform::Observable<StorePurchaseAdProductResponse> PurchaseAdProduct(std::int32_t productId, bool adSkipped);
    // POST "/store/orders/{orderId}/complete", 3 attempts, 3 s.
    platform::Observable<CollectRewardResponse> CompleteOrder(const std::string& orderId);
    // POST "/store/orders/{orderId}/complete-iap" of the model's completion request alone, 3 attempts, 3 s.
    platform::Observable<CollectRewardResponse> CompleteIapOrder(
        const CompleteIapOrderRequestModel& completeIapOrderRequestModel);
    // POST "/store/orders/{orderId}/cancel", 2 attempts, 3 s; the reply's body is ignored.
    platform::Observable<platform::Unit> CancelOrder(const std::string& orderId);
    // POST "/store/daily-offers/reset?useAdCoupon={adSkipped}", 1 attempt; the reply's body is ignored.
    platform::Observable<platform::Unit> ResetDailyOffer(bool adSkipped);
    // GET "/dict/store/iap-package/consumables" under the bare base address, without a token, no
    // limit, 3 s: the ids of the consumable in-app packages.
    platform::Observable<std::vector<std::string>> GetIapPackagesList();
};

}  // namespace game
