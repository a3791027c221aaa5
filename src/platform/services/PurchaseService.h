// The phone store's in-app purchasing: a catalogue of consumable products by id, a purchase started
// by product id, and the store's callbacks to one listener, always on the main thread. A purchase the
// listener answers Pending stays unfinished: the store redelivers it at the next initialisation, and
// a store that never hears Complete refunds it. The desktop has no phone store: it pays through the
// sandbox store of the stand-in game server (DesktopPurchaseService). Tests script every outcome with
// ScriptedPurchaseService. Main thread only.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/rx/Disposable.h"
#include "platform/services/PlatformService.h"

namespace platform {

enum class PurchaseFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown,
};
const char* ToString(PurchaseFailureReason reason);

enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };
const char* ToString(InitializationFailureReason reason);

enum class PurchaseProcessingResult { Complete, Pending };

struct ProductMetadata {
    std::string localizedPriceString;
    std::string isoCurrencyCode;
    double localizedPrice = 0;
};

// One product of the store, with the receipt and transaction of its latest purchase when it has one.
struct StoreProduct {
    std::string id;  // the store-specific id
    bool availableToPurchase = false;
    ProductMetadata metadata;
    std::string receipt;
    std::string transactionID;
};

class StoreListener {
public:
    virtual ~StoreListener() = default;
    virtual void OnInitializeFailed(InitializationFailureReason reason, const std::optional<std::string>& message) = 0;
    virtual PurchaseProcessingResult ProcessPurchase(const StoreProduct& purchased) = 0;
    virtual void OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) = 0;
    virtual void OnInitialized(const std::vector<StoreProduct>& products) = 0;
};

class PurchaseService {
public:
    virtual ~PurchaseService() = default;
    // Asks the store for the products; the listener hears OnInitialized (every product asked, available
    // or not) or OnInitializeFailed, then a ProcessPurchase for each purchase left unfinished.
    virtual void Initialize(const std::vector<std::string>& consumableIds, std::shared_ptr<StoreListener> listener) = 0;
    // Before initialisation the listener hears OnPurchaseFailed with PurchasingUnavailable.
    virtual void InitiatePurchase(const std::string& productId) = 0;
    // Finishes a purchase answered Pending earlier.
    virtual void ConfirmPendingPurchase(const StoreProduct& product) = 0;

    static PurchaseService& Get();
};

// The desktop's sandbox store at an address (the stand-in game server's base address): GET
// "/sandbox-store/products" lists what it sells, POST "/sandbox-store/purchase" with {"productId"}
// pays at once and answers {"transactionId", "receipt"}. A purchase paid but not confirmed is kept in
// the preferences ("SANDBOX_STORE_UNFINISHED") and delivered again at the next initialisation, as a
// phone store does. Without an address the store is unavailable.
class DesktopPurchaseService final : public PurchaseService {
public:
    static constexpr const char* UnfinishedKey = "SANDBOX_STORE_UNFINISHED";

    explicit DesktopPurchaseService(Engine&) {}
    ~DesktopPurchaseService() override;
    void SetStoreAddress(std::string baseUrl) { baseUrl_ = std::move(baseUrl); }
    const std::string& StoreAddress() const { return baseUrl_; }

    void Initialize(const std::vector<std::string>& consumableIds, std::shared_ptr<StoreListener> listener) override;
    void InitiatePurchase(const std::string& productId) override;
    void ConfirmPendingPurchase(const StoreProduct& product) override;

private:
    void Deliver(const StoreProduct& purchased);
    std::vector<StoreProduct> Unfinished() const;
    void SaveUnfinished(const std::vector<StoreProduct>& products) const;

    std::string baseUrl_;
    std::shared_ptr<StoreListener> listener_;
    std::map<std::string, StoreProduct> products_;
    bool initialized_ = false;
    CompositeDisposable requests_;
};

// Every outcome scripted by the test. Purchases are answered in order from `outcomes` (Paid when the
// script is empty), at once unless holdPurchases is set; Deliver answers the oldest held start.
// Paid receipts come from `issueReceipt` (the test signs them); Tampered pays with a receipt whose
// payload was changed after signing. Acknowledgements are recorded by transaction id.
class ScriptedPurchaseService final : public PurchaseService {
public:
    enum class Outcome { Paid, Tampered, UserCancelled, StoreFailure };

    void Initialize(const std::vector<std::string>& consumableIds, std::shared_ptr<StoreListener> listener) override;
    void InitiatePurchase(const std::string& productId) override;
    void ConfirmPendingPurchase(const StoreProduct& product) override;

    // Answers the oldest held purchase start; false when none is held.
    bool Deliver();
    // Delivers a purchase of the product that no start asked for (a purchase redelivered by the store).
    void Redeliver(const StoreProduct& purchased);

    // Configuration.
    std::vector<StoreProduct> products;
    std::optional<InitializationFailureReason> initializationFailure;
    std::deque<Outcome> outcomes;
    bool holdPurchases = false;
    // (product id, transaction id) to the receipt text.
    std::function<std::string(const std::string&, const std::string&)> issueReceipt;
    // Purchases answered Pending are redelivered at the next Initialize.
    bool redeliverPending = true;

    // Records.
    std::vector<std::vector<std::string>> initializedWith;
    std::vector<std::string> purchasesStarted;
    std::vector<std::string> acknowledged;  // transaction ids answered Complete or confirmed later
    std::vector<StoreProduct> pending;      // answered Pending, not confirmed since

private:
    void Answer(const std::string& productId);
    void Process(const StoreProduct& purchased);

    std::shared_ptr<StoreListener> listener_;
    std::deque<std::string> held_;
    int transactions_ = 0;
    bool initialized_ = false;
};

inline PurchaseService& PurchaseService::Get() { return PlatformService<PurchaseService, DesktopPurchaseService>(); }

}  // namespace platform
