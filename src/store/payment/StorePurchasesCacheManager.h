// The buyer's queue of in-app completions: every paid purchase's completion is stored here before
// the phone store hears that the payment is processed, and stays until the server accepts it or
// refuses it for good. The purchase flow sends a fresh completion itself through CompleteHeld (the
// queue holds it meanwhile, so the two never both send it); a completion that fails is queued and
// resent every 30 s, oldest first, each only after the one before was accepted; a completion queued
// at an earlier run is sent when the queue starts. An accepted resend merges the player and shows
// the order's reward titled "PURCHASE_FINISHED". A refusal for good (a 4xx answer other than 401,
// 408 and 429) is set aside under "<key>_REFUSED", logged and never deleted, and the next one goes
// on. Stored per player under "FAILED_LOG_REQUESTS_<player id>". A single-instance component kept
// with the signed-in player's managers; main thread only.
#pragma once

#include <exception>
#include <string>
#include <vector>

#include "platform/rx/Observable.h"
#include "server/cache/BaseRequestCacheManager.h"
#include "server/rest/StoreWS.h"

namespace game {

class StorePurchasesCacheManager : public BaseRequestCacheManager<CompleteIapOrderRequestModel, User> {
public:
    static constexpr const char* Key = "FAILED_LOG_REQUESTS";
    static constexpr float RetrySeconds = 30;

    // The live queue (the single-instance slot is its base's); none, logged, when there is none.
    static StorePurchasesCacheManager* Instance() { return static_cast<StorePurchasesCacheManager*>(instance()); }

    // Whether the answer ends the completion for good: an HTTP reply of 400 to 499 other than 401,
    // 408 and 429. Anything else (no reply, 5xx, a reply that cannot be read) is sent again.
    static bool IsRefusal(std::exception_ptr error);

    // Sends a held completion: accepted, it leaves the store; refused for good, it is set aside;
    // any other failure queues it. The caller sees the answer or the failure either way.
    platform::Observable<CollectRewardResponse> CompleteHeld(const CompleteIapOrderRequestModel& completion);

    // A stored (queued, held or set-aside) completion of the transaction exists.
    bool HoldsTransaction(const std::string& transactionId) const;
    // The completions refused for good, as stored.
    std::vector<CompleteIapOrderRequestModel> SetAside() const;

protected:
    std::string PrefsKey() const override { return Key; }
    float RetryTimeInSeconds() const override { return RetrySeconds; }
    platform::Observable<User> RequestObservable(const CompleteIapOrderRequestModel& requestData) override;
    void OnDataSent(const User& response, const CompleteIapOrderRequestModel& requestData) override;
    void OnSendingFail(std::exception_ptr exception) override;
    bool IsRefusedForGood(std::exception_ptr error) const override { return IsRefusal(error); }
    // One order's completion of one transaction.
    bool IsSameRequest(const CompleteIapOrderRequestModel& a, const CompleteIapOrderRequestModel& b) const override;
    void OnRefusedForGood(const CompleteIapOrderRequestModel& requestData, std::exception_ptr error) override;

private:
    std::string SetAsideKey() const;
};

}  // namespace game
