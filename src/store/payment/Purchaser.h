// The one payment service: it builds the catalogue of consumable products from the server's package
// list, pays through the phone store, checks each receipt on the device and turns the store's
// callbacks into one IapPurchaseResult per payment start (a fresh stream at every start; a start
// made while another waits ends the waiting one with ExistingPurchasePending).
//
// A paid purchase is never confirmed to the phone store before its completion is stored in the
// buyer's resend queue: the payment of a server order remembers the order (stored for the player)
// before the store is asked, and the paid purchase is matched with it, stored, and only then
// confirmed. A purchase the store delivers while no payment of it is open (one redelivered at the
// next start) is matched with its stored order and queued for sending; one whose completion is
// stored already is confirmed without a second copy; one without an order, or delivered before a
// player has signed in, is kept unconfirmed until it can be stored. A receipt that fails the check,
// or a validator fault, ends the payment unsuccessfully and is not confirmed, so the store refunds
// it. Every log line starts with "[Purchaser]: ".
//
// A single-instance component of the run; the start-up chain starts it through the hook that
// RegisterStorePayments installs. Main thread only.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/Singleton.h"
#include "platform/engine/Routine.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"
#include "platform/services/PurchaseService.h"
#include "platform/services/ReceiptValidator.h"
#include "store/payment/IapRecords.h"

namespace game {

class Purchaser : public Singleton<Purchaser> {
public:
    static constexpr const char* PendingOrdersKey = "PENDING_IAP_ORDERS";

    ~Purchaser() override;

    // Downloads the package ids (retried every 3 s) and initialises the phone store with them.
    void Initialize();

    // The catalogue's package, none when it lacks it (also before initialisation or without a Purchaser).
    static std::optional<IapPackage> GetIapPackageById(const std::string& packageId);
    // Pays for the server order with the package; the stream yields the payment's one result.
    static platform::Observable<IapPurchaseResult> PurchaseIapPackageById(const std::string& packageId,
                                                                          const StoreOrderResponse& order);
    // Pays without an order: the result carries no completion, and nothing is stored for it.
    static platform::Observable<IapPurchaseResult> PurchaseIapPackageById(const std::string& packageId);

    bool IsInitialized() const { return _storeController != nullptr; }
    const std::map<std::string, IapPackage>& Catalogue() const { return _availablePackagesById; }
    // Tests and the set-up replace the validator of the deployment data.
    void SetReceiptValidator(std::shared_ptr<const platform::ReceiptValidator> validator) {
        _validator = std::move(validator);
        _validatorSet = true;
    }

    // The phone store's callbacks.
    void OnInitializeFailed(platform::InitializationFailureReason reason, const std::optional<std::string>& message);
    platform::PurchaseProcessingResult ProcessPurchase(const platform::StoreProduct& purchased);
    void OnPurchaseFailed(const platform::StoreProduct& product, platform::PurchaseFailureReason reason);
    void OnInitialized(const std::vector<platform::StoreProduct>& products);

protected:
    void Update() override;
    void OnDestroy() override;

private:
    platform::Observable<IapPurchaseResult> StartPayment(const std::string& packageId,
                                                         std::optional<StoreOrderResponse> order);
    platform::Routine InitiateOnNextFrame(std::string packageId);
    void Yield(IapPurchaseResult result);
    // Ends the open payment of the product unsuccessfully (a failed check of its receipt).
    void FailOpenPayment(const platform::StoreProduct& product, platform::PurchaseFailureReason reason);
    // Stores the paid purchase's completion (held for an open payment, else queued); false when it
    // cannot be stored yet.
    enum class Stored { Yes, AlreadyStored, NoOrder, NoQueue };
    Stored StoreCompletion(const platform::StoreProduct& purchased, const CompleteIapPurchaseRequest& data,
                           bool forOpenPayment, std::optional<CompleteIapOrderRequestModel>& completion);
    std::vector<StoreOrderResponse> PendingOrders() const;
    void SavePendingOrders(const std::vector<StoreOrderResponse>& orders) const;
    void ForgetPendingOrder(const std::string& orderId) const;

    platform::PurchaseService* _storeController = nullptr;
    std::map<std::string, IapPackage> _availablePackagesById;
    platform::Subject<IapPurchaseResult> _purchaseResultSubject;

    // The payment waiting for its result, and its order.
    bool _paymentOpen = false;
    std::string _openPackage;
    std::optional<StoreOrderResponse> _openOrder;
    // Paid purchases that could not be stored yet, confirmed once they are.
    std::vector<platform::StoreProduct> _unstored;
    std::shared_ptr<const platform::ReceiptValidator> _validator;
    bool _validatorSet = false;
    std::shared_ptr<platform::StoreListener> _listener;
    platform::CompositeDisposable _requests;
};

}  // namespace game
