/*
 * Turns each store call into a REST request: it builds the address, chooses the body, token and
 * retry policy, and hands them to the shared Get or Post helper, which gives back an observable of
 * the typed reply. An order is first created, and its id then goes into the address of the call
 * that completes or cancels it. No method here keeps anything between calls, so the caller has to
 * hold on to the id.
 */
#include "server/rest/StoreWS.h"

#include "server/rest/EndpointRecipe.h"
#include "server/rest/PathValue.h"

namespace game {

// The order is written along with the request, so a model read back from JSON still has it, though
// sending needs only the first two fields.
JSON_RECORD(CompleteIapOrderRequestModel, orderId, completeIapOrderRequest, storeOrderResponse)

// The order ids are the server's, but they are encoded like any text: an id holding "/", "?" or "#"
// stays one path segment.
namespace {
// The action is appended as it stands, so it must be a fixed suffix with its own leading slash: id
// "a/b" with "/cancel" ends in "a%2Fb/cancel".
std::string OrderUrl(const std::string& orderId, const char* action) {
    return BaseWS::RestUrl() + "/store/orders/" + rest::PathValue(orderId) + action;
}
}  // namespace

platform::Observable<StoreStateResponse> StoreWS::GetStoreState() {
    // A read can be repeated without an attempt limit, whereas the POST calls below all have a
    // counted number of attempts.
    return rest::Get<StoreStateResponse>(RestUrl() + "/store/state", rest::Token::Yes, RetryPolicy::NoLimit(5));
}

platform::Observable<std::vector<StoreStateProduct>> StoreWS::GetIapStoreProducts() {
    return rest::Get<std::vector<StoreStateProduct>>(RestUrl() + "/store/iap-products", rest::Token::Yes,
                                                     RetryPolicy::Attempts(2, 3));
}

platform::Observable<StoreOrderResponse> StoreWS::CreateOrder(const StoreOrderRequest& storeOrderRequest) {
    return rest::Post<StoreOrderResponse>(RestUrl() + "/store/orders", storeOrderRequest, rest::Token::Yes,
                                          RetryPolicy::Attempts(2, 3));
}

platform::Observable<StorePurchaseAdProductResponse> StoreWS::PurchaseAdProduct(std::int32_t productId, bool adSkipped) {
    // Both arguments travel in the address, the flag under the name useAdCoupon, which leaves the
    // body empty.
    return rest::Post<StorePurchaseAdProductResponse>(
        RestUrl() + "/store/ad-products/" + rest::PathValue(productId) + "/purchase?useAdCoupon=" +
            rest::PathValue(adSkipped),
        std::string(), rest::Token::Yes, RetryPolicy::Attempts(1));
}

platform::Observable<CollectRewardResponse> StoreWS::CompleteOrder(const std::string& orderId) {
    // The address alone names the order, so there is nothing to put in the body.
    return rest::Post<CollectRewardResponse>(OrderUrl(orderId, "/complete"), std::string(), rest::Token::Yes,
                                             RetryPolicy::Attempts(3, 3));
}

platform::Observable<CollectRewardResponse> StoreWS::CompleteIapOrder(
    const CompleteIapOrderRequestModel& completeIapOrderRequestModel) {
    return rest::Post<CollectRewardResponse>(OrderUrl(completeIapOrderRequestModel.orderId, "/complete-iap"),
                                             completeIapOrderRequestModel.completeIapOrderRequest, rest::Token::Yes,
                                             RetryPolicy::Attempts(3, 3));
}

platform::Observable<platform::Unit> StoreWS::CancelOrder(const std::string& orderId) {
    return rest::Post<platform::Unit>(OrderUrl(orderId, "/cancel"), std::string(), rest::Token::Yes,
                                      RetryPolicy::Attempts(2, 3));
}

platform::Observable<platform::Unit> StoreWS::ResetDailyOffer(bool adSkipped) {
    return rest::Post<platform::Unit>(RestUrl() + "/store/daily-offers/reset?useAdCoupon=" + rest::PathValue(adSkipped),
                                      std::string(), rest::Token::Yes, RetryPolicy::Attempts(1));
}

platform::Observable<std::vector<std::string>> StoreWS::GetIapPackagesList() {
    return rest::Get<std::vector<std::string>>(BaseUrl() + "/dict/store/iap-package/consumables", rest::Token::No,
                                               RetryPolicy::NoLimit(3));
}

}  // namespace game
