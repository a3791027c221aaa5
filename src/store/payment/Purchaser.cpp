/*
 * Runs phone-store payments from the download of the catalogue to the confirmation of a purchase.
 * StartPayment remembers the server order, opens a result stream and asks the store one frame
 * later; the store answers through Listener, and Yield ends the open payment. ProcessPurchase
 * checks the receipt and has StoreCompletion put the order's completion into the resend queue
 * before it reports Complete. Purchases that arrive while that queue or a signed-in player is
 * lacking wait in _unstored, and Update tries them again. The open-payment fields describe one
 * payment at a time and are shared by these steps.
 */
#include "store/payment/Purchaser.h"

#include <algorithm>

#include "foundation/ExceptionExtensions.h"
#include "foundation/json/JsonSettings.h"
#include "platform/engine/Engine.h"
#include "platform/services/AppState.h"
#include "platform/services/Log.h"
#include "server/cache/BaseRequestCacheManager.h"
#include "server/rest/RestClient.h"
#include "store/payment/StorePaymentSettings.h"
#include "store/payment/StorePurchasesCacheManager.h"

namespace game {

namespace {

constexpr const char* kPrefix = "[Purchaser]: ";

void Info(const std::string& text) { platform::Log::Info(kPrefix + text); }
void Error(const std::string& text) { platform::Log::Error(kPrefix + text); }

// Forwards the store's callbacks while the Purchaser lives; a purchase it can no longer take stays
// unconfirmed.
class Listener final : public platform::StoreListener {
public:
    explicit Listener(platform::Ref<Purchaser> purchaser) : purchaser_(std::move(purchaser)) {}
    void OnInitializeFailed(platform::InitializationFailureReason reason, const std::optional<std::string>& message) override {
        if (purchaser_) purchaser_->OnInitializeFailed(reason, message);
    }
    platform::PurchaseProcessingResult ProcessPurchase(const platform::StoreProduct& purchased) override {
        return purchaser_ ? purchaser_->ProcessPurchase(purchased) : platform::PurchaseProcessingResult::Pending;
    }
    void OnPurchaseFailed(const platform::StoreProduct& product, platform::PurchaseFailureReason reason) override {
        if (purchaser_) purchaser_->OnPurchaseFailed(product, reason);
    }
    void OnInitialized(const std::vector<platform::StoreProduct>& products) override {
        if (purchaser_) purchaser_->OnInitialized(products);
    }

private:
    platform::Ref<Purchaser> purchaser_;
};

// The key contains the player's id, so one player's remembered orders are not matched with a
// purchase delivered to another. With nobody signed in there is no key, and orders can be neither
// read nor saved.
std::optional<std::string> StoredOrdersKey() {
    const auto id = detail::SignedInPlayerId();
    if (!id) return std::nullopt;
    return detail::RequestCacheKey(Purchaser::PendingOrdersKey, *id);
}

}  // namespace

Purchaser::~Purchaser() { _requests.Dispose(); }

void Purchaser::OnDestroy() { _requests.Dispose(); }

void Purchaser::Initialize() {
    // The flag is tested and not the pointer, because null is a possible validator:
    // MakeReceiptValidator returns it when the key data is missing. ProcessPurchase then refuses
    // to confirm purchases.
    if (!_validatorSet) SetReceiptValidator(StorePaymentSettings::MakeReceiptValidator());
    // Only the desktop service has a store address to set, and one that was set earlier is kept.
    if (auto* desktop = dynamic_cast<platform::DesktopPurchaseService*>(&platform::PurchaseService::Get());
        desktop && desktop->StoreAddress().empty())
        desktop->SetStoreAddress(StorePaymentSettings::SandboxStoreUrl());
    // The list can arrive after this component is gone, so the callback holds this reference and
    // tests it before use.
    auto alive = RefAs<Purchaser>();
    _listener = std::make_shared<Listener>(alive);
    _requests.Add(RestClient::Store().GetIapPackagesList().Subscribe(
        [alive](const std::vector<std::string>& ids) {
            if (!alive) return;
            std::string list;
            for (const auto& id : ids) list += (list.empty() ? "" : ", ") + id;
            Info("Added '" + list + "' packages to IAP initialization");
            platform::PurchaseService::Get().Initialize(ids, alive->_listener);
        },
        [](std::exception_ptr error) { ExceptionExtensions::LogException(error); }));
}

void Purchaser::OnInitialized(const std::vector<platform::StoreProduct>& products) {
    // This pointer doubles as the ready mark: until it is set, payments end with
    // PurchasingUnavailable and Update leaves waiting purchases alone.
    _storeController = &platform::PurchaseService::Get();
    // Emptied first so that a product absent from the new list does not survive from an earlier
    // one.
    _availablePackagesById.clear();
    std::string summary = "Iap packages";
    for (const auto& product : products) {
        _availablePackagesById[product.id] = IapPackage{product, product.id, product.metadata.localizedPriceString};
        summary += "\n" + product.id + " available: " + (product.availableToPurchase ? "True" : "False") +
                   " price: " + product.metadata.localizedPriceString;
    }
    Info(summary);
}

void Purchaser::OnInitializeFailed(platform::InitializationFailureReason reason,
                                   const std::optional<std::string>& message) {
    // Only logged: _storeController stays as it was, so after a failed first initialisation a
    // payment start still gets a result, PurchasingUnavailable.
    std::string why = platform::ToString(reason);
    if (message) why += " " + *message;
    platform::Log::Exception(std::runtime_error(std::string(kPrefix) + "Purchaser initialization failed: " + why),
                             "Purchaser");
}

std::optional<IapPackage> Purchaser::GetIapPackageById(const std::string& packageId) {
    if (!instanceExists()) return std::nullopt;
    const auto& catalogue = instance()->_availablePackagesById;
    const auto found = catalogue.find(packageId);
    if (found == catalogue.end()) return std::nullopt;
    return found->second;
}

platform::Observable<IapPurchaseResult> Purchaser::PurchaseIapPackageById(const std::string& packageId,
                                                                          const StoreOrderResponse& order) {
    if (!instanceExists())
        return platform::Observable<IapPurchaseResult>::Return(
            {false, std::nullopt, platform::PurchaseFailureReason::PurchasingUnavailable, std::nullopt});
    return instance()->StartPayment(packageId, order);
}

platform::Observable<IapPurchaseResult> Purchaser::PurchaseIapPackageById(const std::string& packageId) {
    if (!instanceExists())
        return platform::Observable<IapPurchaseResult>::Return(
            {false, std::nullopt, platform::PurchaseFailureReason::PurchasingUnavailable, std::nullopt});
    return instance()->StartPayment(packageId, std::nullopt);
}

platform::Observable<IapPurchaseResult> Purchaser::StartPayment(const std::string& packageId,
                                                                std::optional<StoreOrderResponse> order) {
    if (order) {
        // Remembered before the store is asked: a payment delivered after a crash still finds its order.
        auto orders = PendingOrders();
        // An order with the same id is replaced, so a repeated start keeps one entry, now at the
        // end of the list.
        std::erase_if(orders, [&](const StoreOrderResponse& o) { return o.id == order->id; });
        orders.push_back(*order);
        SavePendingOrders(orders);
    }
    if (_paymentOpen) {
        // The earlier start's caller would otherwise wait for ever; its order stays remembered, so a
        // late payment of it is still stored and queued.
        auto earlier = _purchaseResultSubject;
        earlier.OnNext({false, std::nullopt, platform::PurchaseFailureReason::ExistingPurchasePending, std::nullopt});
        earlier.OnCompleted();
    }
    _purchaseResultSubject = platform::Subject<IapPurchaseResult>();
    _paymentOpen = true;
    _openPackage = packageId;
    _openOrder = std::move(order);
    const auto stream = _purchaseResultSubject.AsObservable();
    // The store is asked a frame later so that the caller can subscribe to the returned stream
    // first; a Subject does not replay a result that was sent before the subscription.
    StartRoutine(InitiateOnNextFrame(packageId));
    return stream;
}

platform::Routine Purchaser::InitiateOnNextFrame(std::string packageId) {
    co_await platform::NextFrame();
    // Reported through the same path as a failure from the store, so the stream ends and the
    // remembered order is dropped. The product made here carries only its id.
    if (!_storeController) {
        platform::StoreProduct product;
        product.id = packageId;
        OnPurchaseFailed(product, platform::PurchaseFailureReason::PurchasingUnavailable);
        co_return;
    }
    _storeController->InitiatePurchase(packageId);
}

void Purchaser::Yield(IapPurchaseResult result) {
    if (!_paymentOpen) return;
    // The payment is closed before the subscribers hear of it, so a handler may start the next
    // payment at once. Such a start replaces _purchaseResultSubject, and the copy below makes sure
    // that OnCompleted still reaches the old stream.
    _paymentOpen = false;
    _openOrder.reset();
    auto stream = _purchaseResultSubject;
    stream.OnNext(result);
    stream.OnCompleted();
}

void Purchaser::FailOpenPayment(const platform::StoreProduct& product, platform::PurchaseFailureReason reason) {
    // The product must match: a bad receipt for a redelivered purchase of another product leaves
    // the open payment waiting.
    if (!_paymentOpen || _openPackage != product.id) return;
    if (_openOrder) ForgetPendingOrder(_openOrder->id);
    Yield({false, std::nullopt, reason, std::nullopt});
}

void Purchaser::OnPurchaseFailed(const platform::StoreProduct& product, platform::PurchaseFailureReason reason) {
    Info("Purchase of " + product.id + " failed: " + platform::ToString(reason));
    if (!_paymentOpen) return;
    if (_openOrder) ForgetPendingOrder(_openOrder->id);
    Yield({false, std::nullopt, reason, std::nullopt});
}

// Complete lets the store close the purchase, so it is returned only when the completion is stored
// or an open payment without an order has received the data. Every other path returns Pending.
// Update calls this again for waiting purchases, and the receipt is then checked anew.
platform::PurchaseProcessingResult Purchaser::ProcessPurchase(const platform::StoreProduct& purchased) {
    using platform::PurchaseProcessingResult;
    try {
        // Not a security exception, so it ends in the general handler below and the payment fails
        // with Unknown, not SignatureInvalid.
        if (!_validator) throw std::runtime_error("the build has no receipt key data");
        const auto receipts = _validator->Validate(purchased.receipt);
        bool forThisProduct = false;
        for (const auto& receipt : receipts) {
            Info("Receipt is valid. Contents:\n" + receipt.productID + "\n" + std::to_string(receipt.purchaseDate) + "\n" +
                 receipt.transactionID);
            // One receipt has to match both ids. For product A in transaction 1, the receipts A/2
            // and B/1 each match one half, and the purchase is refused.
            forThisProduct = forThisProduct ||
                             (receipt.productID == purchased.id && receipt.transactionID == purchased.transactionID);
        }
        if (!forThisProduct) throw platform::IAPSecurityException("the receipt is for another purchase");
    } catch (const platform::IAPSecurityException&) {
        Error("Invalid receipt, not unlocking content");
        Error("Failed to validate purchase");
        FailOpenPayment(purchased, platform::PurchaseFailureReason::SignatureInvalid);
        return PurchaseProcessingResult::Pending;  // never confirmed: the store refunds it
    } catch (...) {
        platform::Log::Exception(std::current_exception(), "Purchaser");
        Error("Failed to validate purchase");
        FailOpenPayment(purchased, platform::PurchaseFailureReason::Unknown);
        return PurchaseProcessingResult::Pending;
    }

    CompleteIapPurchaseRequest data;
    data.iapPackage = purchased.id;
    data.transactionId = purchased.transactionID;
    data.transactionToken = purchased.receipt;
    data.price = purchased.metadata.localizedPrice;
    data.transactionCurrency = purchased.metadata.isoCurrencyCode;
    // Every platform other than the iPhone, desktop included, is reported as GOOGLE_PLAY.
    data.appStore = platform::Engine::Current().Service<platform::AppState>().platform() ==
                            platform::RuntimePlatform::IPhonePlayer
                        ? AppStore::APPLE_APP_STORE
                        : AppStore::GOOGLE_PLAY;

    // A delivery belongs to the open payment when the product ids are equal; any other is treated
    // as redelivered and looked up among the remembered orders.
    const bool forOpenPayment = _paymentOpen && _openPackage == purchased.id;
    // Without an order there is nothing to complete on the server, so the yielded data is the only
    // handover and the purchase is confirmed at once.
    if (forOpenPayment && !_openOrder) {
        Yield({true, data, std::nullopt, std::nullopt});
        return PurchaseProcessingResult::Complete;
    }
    std::optional<CompleteIapOrderRequestModel> completion;
    switch (StoreCompletion(purchased, data, forOpenPayment, completion)) {
        case Stored::Yes:
            // Yielded after storing, so that a subscriber which sends the completion straight away
            // finds it in the queue.
            if (forOpenPayment) Yield({true, data, std::nullopt, completion});
            return PurchaseProcessingResult::Complete;
        case Stored::AlreadyStored:
            Info("The purchase " + purchased.transactionID + " is stored already");
            if (forOpenPayment) Yield({false, std::nullopt, platform::PurchaseFailureReason::DuplicateTransaction, std::nullopt});
            return PurchaseProcessingResult::Complete;
        // An open payment cannot get here: one without an order has returned above, and one with
        // an order passes it on. No stream is therefore left waiting. The purchase is not added to
        // _unstored, since waiting for the queue would not supply an order.
        case Stored::NoOrder:
            Error("No order for the purchase of " + purchased.id + " (transaction " + purchased.transactionID +
                  "): left unconfirmed");
            return PurchaseProcessingResult::Pending;
        case Stored::NoQueue: break;
    }
    Info("The purchase " + purchased.transactionID + " waits for the buyer's queue");
    // The order is not forgotten here, so the retry from Update can still match the purchase with
    // it although the payment is closed by then.
    if (forOpenPayment) Yield({false, std::nullopt, platform::PurchaseFailureReason::Unknown, std::nullopt});
    _unstored.push_back(purchased);
    return PurchaseProcessingResult::Pending;
}

Purchaser::Stored Purchaser::StoreCompletion(const platform::StoreProduct& purchased,
                                             const CompleteIapPurchaseRequest& data, bool forOpenPayment,
                                             std::optional<CompleteIapOrderRequestModel>& completion) {
    if (!StorePurchasesCacheManager::instanceExists() || !detail::SignedInPlayerId()) return Stored::NoQueue;
    auto* queue = StorePurchasesCacheManager::Instance();
    // Has to come before the search for an order: the first storing forgot the order, so a
    // redelivered purchase would otherwise end as NoOrder and never be confirmed.
    if (queue->HoldsTransaction(data.transactionId)) return Stored::AlreadyStored;
    std::optional<StoreOrderResponse> order;
    if (forOpenPayment) {
        order = _openOrder;
    } else {
        // The first match wins, which is the earliest remembered, as new orders are appended. With
        // orders 1 and 2 both for product A, a redelivered A completes order 1 and leaves order 2.
        for (const auto& pending : PendingOrders())
            if (pending.iapPackage.value_or("") == purchased.id) {
                order = pending;
                break;
            }
    }
    if (!order) return Stored::NoOrder;
    CompleteIapOrderRequestModel model;
    model.orderId = order->id;
    model.completeIapOrderRequest = data;
    model.completeIapOrderRequest.iapPackage = order->iapPackage.value_or(purchased.id);
    model.storeOrderResponse = *order;
    // An open payment has a caller who will send the completion, so it is held for that caller; a
    // redelivered purchase has none and goes into the queue as a failed request to be resent.
    if (forOpenPayment)
        queue->Hold(model);
    else
        queue->CacheRequestFailure(model);
    // Forgotten only after the queue has the completion. If the run stops between the two steps,
    // the next delivery is recognised by its transaction; in the reverse order the paid purchase
    // would have lost its order.
    ForgetPendingOrder(order->id);
    completion = std::move(model);
    return Stored::Yes;
}

void Purchaser::Update() {
    if (_unstored.empty() || !_storeController || !StorePurchasesCacheManager::instanceExists() ||
        !detail::SignedInPlayerId())
        return;
    // Taken out before the loop because ProcessPurchase appends to _unstored when a purchase still
    // cannot be stored, which would invalidate the iteration. Such a purchase waits for the next
    // frame.
    auto waiting = std::move(_unstored);
    _unstored.clear();
    for (const auto& purchased : waiting)
        if (ProcessPurchase(purchased) == platform::PurchaseProcessingResult::Complete)
            _storeController->ConfirmPendingPurchase(purchased);
}

std::vector<StoreOrderResponse> Purchaser::PendingOrders() const {
    const auto key = StoredOrdersKey();
    if (!key) return {};
    const auto text = detail::LoadStoredRequests(*key);
    if (text.empty()) return {};
    try {
        return JsonSettings::Deserialize<std::vector<StoreOrderResponse>>(text);
    } catch (const std::exception& e) {
        // Unreadable text is handed over with its error and the list counts as empty, so a damaged
        // entry does not stop new payments.
        detail::QuarantineStoredRequests(*key, text, e.what());
        return {};
    }
}

void Purchaser::SavePendingOrders(const std::vector<StoreOrderResponse>& orders) const {
    const auto key = StoredOrdersKey();
    if (!key) {
        Error("No player is signed in: the order is not remembered");
        return;
    }
    // The whole list is overwritten, so callers load it, change it and pass it back complete.
    detail::StoreRequests(*key, JsonSettings::Serialize(orders));
}

void Purchaser::ForgetPendingOrder(const std::string& orderId) const {
    auto orders = PendingOrders();
    // Written back only when something was removed. With nobody signed in the list is empty, so
    // nothing is saved and no error is logged.
    if (std::erase_if(orders, [&](const StoreOrderResponse& o) { return o.id == orderId; }) > 0)
        SavePendingOrders(orders);
}

}  // namespace game
