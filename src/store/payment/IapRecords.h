// What the in-app payment hands the purchase flow: a phone-store product of the catalogue, and the
// result of one payment with the data the server completion needs.
#pragma once

#include <optional>
#include <string>

#include "platform/services/PurchaseService.h"
#include "server/rest/StoreWS.h"

namespace game {

// One product of the phone-store catalogue, under its store-specific id.
struct IapPackage {
    platform::StoreProduct Product;
    std::string Id;
    std::string LocalizedPrice;
};

// A paid purchase as the phone store reported it: the catalogue product id, the transaction and its
// receipt, the localized price paid and its currency, and the store that took the money (the members
// of the completion request, built by the payment service; not sent as such).
struct CompleteIapPurchaseRequest : CompleteIapOrderRequest {};

// The one result of a payment. On success Data holds the payment and, for a payment of a server
// order, Completion the order's completion, already stored in the buyer's resend queue and held
// there for the caller to send (StorePurchasesCacheManager::CompleteHeld). On failure
// PurchaseFailureReason says why (SignatureInvalid for a receipt that failed the device check).
struct IapPurchaseResult {
    bool IsSuccessful = false;
    std::optional<CompleteIapPurchaseRequest> Data;
    std::optional<platform::PurchaseFailureReason> PurchaseFailureReason;
    std::optional<CompleteIapOrderRequestModel> Completion;
};

}  // namespace game
