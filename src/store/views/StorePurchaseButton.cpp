/*
 * Holds the last bound product and its availability and judges them only at the tap, so a rebind
 * needs no new subscription.
 */
#include "store/views/StorePurchaseButton.h"

#include "foundation/i18n/I18n.h"
#include "store/purchase/StorePurchasesController.h"
#include "store/purchase/StoreQuantitySelectorWindow.h"
#include "ui/dialogs/DialogBuilder.h"

namespace game {

void StorePurchaseButton::Bind(const StoreStateProduct& product, bool isProductAvailable) {
    _boundProduct = product;
    _isProductAvailable = isProductAvailable;
}

void StorePurchaseButton::Start() {
    // The button must be assigned before Start; without it no tap is subscribed.
    if (!button) return;
    button->onClick()
        .Subscribe([self = RefAs<StorePurchaseButton>()](platform::Unit) {
            if (self) self->OnClick();
        })
        .AddTo(*this);
}

void StorePurchaseButton::OnClick() {
    if (!_isProductAvailable) {
        DialogBuilder::ShowSimpleInformationDialog(I18n::Get("PACKAGE_UNAVAILABLE_MESSAGE"));
        return;
    }
    // Only reached when available: a never-bound button has the flag false and answers with the
    // dialog above.
    if (!_boundProduct || !_boundProduct->IsNextPurchaseAvailable()) return;
    if (_boundProduct->multipleProductOrdersSupported) {
        StoreQuantitySelectorWindow::Open(*_boundProduct, Invoker());
        return;
    }
    StorePurchasesController::StartPurchase(*_boundProduct, 1, Invoker());
}

}  // namespace game
