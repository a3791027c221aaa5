/*
 * Keeps two lookup maps of real-money products, one by package name and one by id, and refills
 * them from a request loop that starts with the component. The static lookups read the live
 * instance's maps, and buying is passed on to the purchase flow.
 */
#include "store/purchase/StandaloneStoreController.h"

#include "foundation/ExceptionExtensions.h"
#include "server/rest/RestClient.h"
#include "store/purchase/StorePurchasesController.h"

namespace game {

std::optional<StoreStateProduct> StandaloneStoreController::GetStoreProductByIapPackageName(
    const std::string& iapPackage) {
    // No live controller looks the same to the caller as an unknown product.
    if (!instanceExists()) return std::nullopt;
    const auto& map = instance()->_productByIapPackage;
    const auto found = map.find(iapPackage);
    // A copy is returned, so the caller's product survives the next refresh, which replaces the
    // map.
    return found == map.end() ? std::nullopt : std::optional<StoreStateProduct>(found->second);
}

std::optional<StoreStateProduct> StandaloneStoreController::GetStoreProductById(std::int64_t productId) {
    if (!instanceExists()) return std::nullopt;
    const auto& map = instance()->_productById;
    const auto found = map.find(productId);
    return found == map.end() ? std::nullopt : std::optional<StoreStateProduct>(found->second);
}

void StandaloneStoreController::StartPurchase(const StoreStateProduct& product, PurchaseInvoker invoker) {
    StorePurchasesController::StartPurchase(product, 1, invoker);
}

void StandaloneStoreController::Start() { StartRoutine(RefreshLoop()); }

// Ends the subscriptions still waiting, so no late answer arrives during teardown.
void StandaloneStoreController::OnDestroy() { _requests.Dispose(); }

platform::Routine StandaloneStoreController::RefreshLoop() {
    for (;;) {
        auto self = RefAs<StandaloneStoreController>();
        // The first request goes out at once. The loop does not wait for the answer, so the pause
        // counts from the sending, and a failed request is logged without stopping later ones.
        _requests.Add(RestClient::Store().GetIapStoreProducts().Subscribe(
            [self](const std::vector<StoreStateProduct>& products) {
                if (self) self->OnProductsReceived(products);
            },
            [](std::exception_ptr error) { ExceptionExtensions::LogException(error); }));
        co_await platform::WaitSeconds{kRefreshSeconds};
    }
}

void StandaloneStoreController::OnProductsReceived(const std::vector<StoreStateProduct>& products) {
    // Both maps are built aside and moved in at the end, so products missing from the new answer
    // disappear.
    std::map<std::string, StoreStateProduct> byPackage;
    std::map<std::int64_t, StoreStateProduct> byId;
    for (const auto& product : products) {
        if (product.priceType != StorePriceType::IAP) continue;
        // A product with no package name, or an empty one, can be found by id only.
        if (product.iapPackage && !product.iapPackage->empty()) byPackage.insert_or_assign(*product.iapPackage, product);
        byId.insert_or_assign(product.id, product);
    }
    _productByIapPackage = std::move(byPackage);
    _productById = std::move(byId);
}

}  // namespace game
