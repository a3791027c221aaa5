// The store products priced in real money, refreshed from the server every 300 s, so that features
// outside the store window (the ad-choice window's coupon offer, the first-bankruptcy offer,
// stickers) find a product by package name or id and buy it without loading the whole store state.
// Only IAP-priced products are kept; of two with one package name the later wins. A failed refresh
// keeps what was there; before the first answer nothing is found. A single-instance component kept
// with the signed-in player's managers; main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "foundation/Singleton.h"
#include "platform/engine/Routine.h"
#include "platform/rx/Disposable.h"
#include "server/rest/StoreRecords.h"
#include "store/purchase/PurchaseInvoker.h"

namespace game {

class StandaloneStoreController : public Singleton<StandaloneStoreController> {
public:
    static constexpr double kRefreshSeconds = 300;

    static std::optional<StoreStateProduct> GetStoreProductByIapPackageName(const std::string& iapPackage);
    static std::optional<StoreStateProduct> GetStoreProductById(std::int64_t productId);
    // Buys one unit through the purchase flow.
    static void StartPurchase(const StoreStateProduct& product, PurchaseInvoker invoker);

    // Replaces both maps with the IAP-priced products of an answer.
    void OnProductsReceived(const std::vector<StoreStateProduct>& products);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    platform::Routine RefreshLoop();

    std::map<std::string, StoreStateProduct> _productByIapPackage;
    std::map<std::int64_t, StoreStateProduct> _productById;
    platform::CompositeDisposable _requests;
};

}  // namespace game
