/*
 * Provides two stores behind the same listener calls: one that talks to a sandbox server over
 * HTTP, and one that tests script in memory. In both, Initialize must succeed before a purchase
 * can be paid, and a paid purchase goes to the listener's ProcessPurchase. A result of Complete
 * finishes it at once; otherwise it stays pending until ConfirmPendingPurchase is called with the
 * same transaction ID. The sandbox store keeps unfinished purchases in Preferences, so they
 * survive a restart and are delivered again after the next successful Initialize. The scripted
 * store keeps them in a list that tests can read and fill.
 */
#include "platform/services/PurchaseService.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "platform/net/TextDownload.h"
#include "platform/services/Preferences.h"
#include "platform/services/ReceiptValidator.h"

namespace platform {

// The switch has no default, so a compiler that warns about unhandled enumerators points here when
// one is added. Unknown, and a value outside the enumeration, reach the return at the end.
const char* ToString(PurchaseFailureReason reason) {
    switch (reason) {
        case PurchaseFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
        case PurchaseFailureReason::ExistingPurchasePending: return "ExistingPurchasePending";
        case PurchaseFailureReason::ProductUnavailable: return "ProductUnavailable";
        case PurchaseFailureReason::SignatureInvalid: return "SignatureInvalid";
        case PurchaseFailureReason::UserCancelled: return "UserCancelled";
        case PurchaseFailureReason::PaymentDeclined: return "PaymentDeclined";
        case PurchaseFailureReason::DuplicateTransaction: return "DuplicateTransaction";
        case PurchaseFailureReason::Unknown: break;
    }
    return "Unknown";
}

const char* ToString(InitializationFailureReason reason) {
    switch (reason) {
        case InitializationFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
        case InitializationFailureReason::NoProductsAvailable: return "NoProductsAvailable";
        case InitializationFailureReason::AppNotKnown: break;
    }
    return "AppNotKnown";
}

// ---- The desktop's sandbox store ----

namespace {

// Writes the same keys that FromJson reads, so a purchase saved in Preferences comes back with its
// receipt and transaction ID. A field added to one must be added to the other.
nlohmann::json ToJson(const StoreProduct& p) {
    return {{"id", p.id},
            {"available", p.availableToPurchase},
            {"localizedPriceString", p.metadata.localizedPriceString},
            {"isoCurrencyCode", p.metadata.isoCurrencyCode},
            {"localizedPrice", p.metadata.localizedPrice},
            {"receipt", p.receipt},
            {"transactionId", p.transactionID}};
}

// Reads both the server's product list and the saved purchases. A missing key gives an empty text,
// 0 or false, so a product listed without "available" is not for sale.
StoreProduct FromJson(const nlohmann::json& j) {
    StoreProduct p;
    p.id = j.value("id", std::string());
    p.availableToPurchase = j.value("available", false);
    p.metadata.localizedPriceString = j.value("localizedPriceString", std::string());
    p.metadata.isoCurrencyCode = j.value("isoCurrencyCode", std::string());
    p.metadata.localizedPrice = j.value("localizedPrice", 0.0);
    p.receipt = j.value("receipt", std::string());
    p.transactionID = j.value("transactionId", std::string());
    return p;
}

// An exception_ptr can be inspected only by throwing it again, so this rethrows and catches on the
// spot to get at the message.
std::string ErrorText(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown error";
    }
}

}  // namespace

// The request callbacks hold a plain this pointer, so the subscriptions are ended before the
// members they use are destroyed.
DesktopPurchaseService::~DesktopPurchaseService() { requests_.Dispose(); }

void DesktopPurchaseService::Initialize(const std::vector<std::string>& consumableIds,
                                        std::shared_ptr<StoreListener> listener) {
    listener_ = std::move(listener);
    // Without a server address the store reports itself unavailable, and does so before Initialize
    // returns; with one, the answer comes through the request's callbacks.
    if (baseUrl_.empty()) {
        if (listener_)
            listener_->OnInitializeFailed(InitializationFailureReason::PurchasingUnavailable,
                                          std::string("In-app purchases are not available on this platform"));
        return;
    }
    requests_.Add(DownloadText(baseUrl_ + "/sandbox-store/products", {})
                      .Subscribe(
                          [this, consumableIds](const std::string& text) {
                              // With exceptions turned off, text that is not JSON parses to a
                              // discarded value. That is not an array either, so the one check
                              // below covers both cases.
                              const auto list = nlohmann::json::parse(text, nullptr, false);
                              if (!list.is_array()) {
                                  if (listener_)
                                      listener_->OnInitializeFailed(InitializationFailureReason::NoProductsAvailable,
                                                                    std::string("The sandbox store's list is not a list"));
                                  return;
                              }
                              std::map<std::string, StoreProduct> sold;
                              // Indexed by ID for the lookups below; if the server lists an ID
                              // twice, the later entry wins.
                              for (const auto& entry : list)
                                  if (entry.is_object()) sold[entry.value("id", std::string())] = FromJson(entry);
                              // The old products are dropped only once a usable list has arrived,
                              // so a failed repeat of Initialize leaves the earlier ones in place.
                              products_.clear();
                              std::vector<StoreProduct> products;
                              for (const auto& id : consumableIds) {
                                  // The result follows the requested IDs, not the server's list.
                                  // Asked for a and b when the server sells a and c, the listener
                                  // gets a in full, then b with nothing but its ID set, and c is
                                  // left out.
                                  StoreProduct product;
                                  product.id = id;
                                  if (auto found = sold.find(id); found != sold.end()) product = found->second;
                                  products_[id] = product;
                                  products.push_back(product);
                              }
                              // Set before the listener is told, so a purchase started from inside
                              // OnInitialized is not turned away as unavailable.
                              initialized_ = true;
                              if (listener_) listener_->OnInitialized(products);
                              // Purchases left from earlier come after OnInitialized, so the
                              // listener knows the products first. Unfinished returns its own
                              // list, so Deliver can rewrite the stored one during the loop.
                              for (const auto& unfinished : Unfinished()) Deliver(unfinished);
                          },
                          [this](std::exception_ptr error) {
                              if (listener_)
                                  listener_->OnInitializeFailed(InitializationFailureReason::PurchasingUnavailable,
                                                                "The sandbox store did not answer: " + ErrorText(error));
                          }));
}

void DesktopPurchaseService::InitiatePurchase(const std::string& productId) {
    if (!listener_) return;
    StoreProduct product;
    product.id = productId;
    if (!initialized_) return listener_->OnPurchaseFailed(product, PurchaseFailureReason::PurchasingUnavailable);
    const auto known = products_.find(productId);
    // An unknown product is reported with only its ID, a known one that is not for sale with its
    // full details.
    if (known == products_.end() || !known->second.availableToPurchase)
        return listener_->OnPurchaseFailed(known == products_.end() ? product : known->second,
                                           PurchaseFailureReason::ProductUnavailable);
    HttpRequest request;
    request.url = baseUrl_ + "/sandbox-store/purchase";
    request.method = "POST";
    request.body = nlohmann::json{{"productId", productId}}.dump();
    request.contentType = "application/json";
    // The callbacks capture this copy, so they still have the product's details if another
    // Initialize rebuilds products_ before the answer arrives.
    product = known->second;
    requests_.Add(SendText(std::move(request))
                      .Subscribe(
                          [this, product](const std::string& text) mutable {
                              const auto answer = nlohmann::json::parse(text, nullptr, false);
                              // An answer without a receipt is not treated as paid: nothing is
                              // stored and the purchase fails as Unknown.
                              if (!answer.is_object() || !answer.contains("receipt")) {
                                  if (listener_) listener_->OnPurchaseFailed(product, PurchaseFailureReason::Unknown);
                                  return;
                              }
                              product.receipt = answer.value("receipt", std::string());
                              product.transactionID = answer.value("transactionId", std::string());
                              // Paid: kept until the game says it is processed, as a phone store does.
                              auto unfinished = Unfinished();
                              unfinished.push_back(product);
                              // Stored before delivery, so a crash while the listener is working
                              // does not lose a paid purchase. With A already waiting, buying B
                              // stores A and B; if the listener returns Complete for B, Deliver
                              // brings the list back to A alone.
                              SaveUnfinished(unfinished);
                              Deliver(product);
                          },
                          [this, product](std::exception_ptr) {
                              if (listener_) listener_->OnPurchaseFailed(product, PurchaseFailureReason::PaymentDeclined);
                          }));
}

void DesktopPurchaseService::ConfirmPendingPurchase(const StoreProduct& product) {
    auto unfinished = Unfinished();
    // Matches by transaction ID and not by product ID, because the same consumable can be bought
    // several times and each purchase is finished separately.
    std::erase_if(unfinished, [&](const StoreProduct& p) { return p.transactionID == product.transactionID; });
    SaveUnfinished(unfinished);
}

void DesktopPurchaseService::Deliver(const StoreProduct& purchased) {
    // Without a listener the purchase simply stays in the stored list for a later Initialize to
    // deliver.
    if (!listener_) return;
    if (listener_->ProcessPurchase(purchased) == PurchaseProcessingResult::Complete) ConfirmPendingPurchase(purchased);
}

std::vector<StoreProduct> DesktopPurchaseService::Unfinished() const {
    const auto text = Engine::Current().Service<Preferences>().GetString(UnfinishedKey);
    std::vector<StoreProduct> products;
    // Text that does not parse to an array, as when no purchase has been stored yet, gives an
    // empty list and not an error.
    const auto list = nlohmann::json::parse(text, nullptr, false);
    if (list.is_array())
        for (const auto& entry : list)
            if (entry.is_object()) products.push_back(FromJson(entry));
    return products;
}

void DesktopPurchaseService::SaveUnfinished(const std::vector<StoreProduct>& products) const {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& p : products) list.push_back(ToJson(p));
    auto& prefs = Engine::Current().Service<Preferences>();
    prefs.SetString(UnfinishedKey, list.dump());
    // SetString changes only memory, so the file is written at once; otherwise the purchase would
    // be lost if the program stopped before the next Save.
    prefs.Save();
}

// ---- The tests' scripted store ----

void ScriptedPurchaseService::Initialize(const std::vector<std::string>& consumableIds,
                                         std::shared_ptr<StoreListener> listener) {
    // Recorded before any check, so a test sees the call even when there is no listener or the
    // failure is scripted.
    initializedWith.push_back(consumableIds);
    listener_ = std::move(listener);
    if (!listener_) return;
    if (initializationFailure) {
        listener_->OnInitializeFailed(*initializationFailure, std::string("scripted failure"));
        return;
    }
    // From here the answers come inside this call, not on a later frame as with a request to the
    // server.
    initialized_ = true;
    std::vector<StoreProduct> listed;
    for (const auto& id : consumableIds) {
        auto found = std::find_if(products.begin(), products.end(), [&](const StoreProduct& p) { return p.id == id; });
        if (found != products.end()) {
            listed.push_back(*found);
        } else {
            // An ID the test did not list is still passed on, with only its ID set, so the
            // listener gets one product for each ID it asked for, in the same order.
            StoreProduct unknown;
            unknown.id = id;
            listed.push_back(unknown);
        }
    }
    listener_->OnInitialized(listed);
    if (redeliverPending) {
        // Process can append to pending, so the loop runs over a copy and the original is emptied
        // first. With A and B waiting, if only A is returned as Complete, A moves to acknowledged
        // and pending ends as B alone.
        const auto again = pending;
        pending.clear();
        for (const auto& p : again) Process(p);
    }
}

// Answers before returning unless holdPurchases is set; held purchases wait until the test calls
// Deliver, which lets it act while a purchase is still open.
void ScriptedPurchaseService::InitiatePurchase(const std::string& productId) {
    purchasesStarted.push_back(productId);
    if (holdPurchases)
        held_.push_back(productId);
    else
        Answer(productId);
}

// Answers the oldest held purchase, one per call, and returns false when none is waiting. The ID
// leaves the queue before the answer, so a listener that starts another purchase in response finds
// the queue already up to date.
bool ScriptedPurchaseService::Deliver() {
    if (held_.empty()) return false;
    const auto productId = held_.front();
    held_.pop_front();
    Answer(productId);
    return true;
}

void ScriptedPurchaseService::Redeliver(const StoreProduct& purchased) { Process(purchased); }

void ScriptedPurchaseService::ConfirmPendingPurchase(const StoreProduct& product) {
    // Recorded even when the transaction is not in pending, so a test sees each confirmation the
    // game makes, repeats included.
    acknowledged.push_back(product.transactionID);
    std::erase_if(pending, [&](const StoreProduct& p) { return p.transactionID == product.transactionID; });
}

void ScriptedPurchaseService::Answer(const std::string& productId) {
    if (!listener_) return;
    StoreProduct product;
    product.id = productId;
    auto found = std::find_if(products.begin(), products.end(), [&](const StoreProduct& p) { return p.id == productId; });
    if (found != products.end()) product = *found;
    // This return and the one for a missing listener come before an outcome is taken, so the
    // scripted outcomes wait for the first purchase after a successful Initialize.
    if (!initialized_) return listener_->OnPurchaseFailed(product, PurchaseFailureReason::PurchasingUnavailable);
    // Outcomes are used in order, one per answered purchase, and purchases beyond the end of the
    // list are paid. With UserCancelled as the sole entry, the first purchase is cancelled and the
    // second paid.
    const Outcome outcome = outcomes.empty() ? Outcome::Paid : outcomes.front();
    if (!outcomes.empty()) outcomes.pop_front();
    switch (outcome) {
        case Outcome::UserCancelled: return listener_->OnPurchaseFailed(product, PurchaseFailureReason::UserCancelled);
        case Outcome::StoreFailure: return listener_->OnPurchaseFailed(product, PurchaseFailureReason::PaymentDeclined);
        case Outcome::Paid:
        case Outcome::Tampered: break;
    }
    // The counter moves only for purchases that get this far, so cancelled and failed ones use up
    // no number and each paid one has its own ID.
    product.transactionID = "scripted-" + std::to_string(++transactions_);
    product.receipt = issueReceipt ? issueReceipt(productId, product.transactionID) : std::string();
    // The altered receipt is still delivered like a paid one, so it is up to the listener to
    // detect it and refuse the goods.
    if (outcome == Outcome::Tampered) product.receipt = SignedReceipt::Tamper(product.receipt);
    Process(product);
}

// Shared by new purchases, redelivery by the test and redelivery after Initialize, so all of them
// end in either acknowledged or pending according to the listener's result.
void ScriptedPurchaseService::Process(const StoreProduct& purchased) {
    if (!listener_) return;
    if (listener_->ProcessPurchase(purchased) == PurchaseProcessingResult::Complete)
        acknowledged.push_back(purchased.transactionID);
    else
        pending.push_back(purchased);
}

}  // namespace platform
