// What a tap on a store product does, wherever the product is shown: an unavailable product answers
// with the information dialog, a product that cannot be taken again yet does nothing, a product sold
// by quantity opens the quantity window, anything else starts the purchase of one. Purchases name
// the store as their origin unless the template overrides it. A scene component; main thread only.
#pragma once

#include <optional>

#include "platform/engine/Component.h"
#include "platform/toolkit/Button.h"
#include "server/rest/StoreRecords.h"
#include "store/purchase/PurchaseInvoker.h"

namespace game {

class StorePurchaseButton : public platform::Component {
public:
    // Editor values.
    platform::Ref<platform::Button> button;
    bool overrideInvoker = false;
    PurchaseInvoker invokerOverride = PurchaseInvoker::STORE;

    void Bind(const StoreStateProduct& product, bool isProductAvailable);

    const std::optional<StoreStateProduct>& boundProduct() const { return _boundProduct; }
    bool isProductAvailable() const { return _isProductAvailable; }
    PurchaseInvoker Invoker() const { return overrideInvoker ? invokerOverride : PurchaseInvoker::STORE; }

protected:
    void Start() override;

private:
    void OnClick();

    std::optional<StoreStateProduct> _boundProduct;
    bool _isProductAvailable = false;
};

}  // namespace game
