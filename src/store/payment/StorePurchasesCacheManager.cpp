/*
 * Sends paid in-app completions to the server and sorts the outcomes: an accepted one leaves the
 * stored queue, a refused one moves to a second stored list, and any other failure is queued for
 * another try. A fresh completion runs through CompleteHeld, while the overrides further down
 * serve the base class when it resends. IsRefusedForGood and IsSameRequest answer from the same
 * two functions that CompleteHeld uses, so both roads agree on what ends a completion and on which
 * entry it is.
 */
#include "store/payment/StorePurchasesCacheManager.h"

#include "foundation/ExceptionExtensions.h"
#include "foundation/GameData.h"
#include "foundation/HttpExceptions.h"
#include "foundation/i18n/I18n.h"
#include "platform/services/Log.h"
#include "server/rest/RestClient.h"
#include "ui/windows/WindowsSpawner.h"

namespace game {

namespace {
// Both ids have to match. Two transactions under one order stay two entries, so dropping the first
// cannot take the second with it.
bool SameTransaction(const CompleteIapOrderRequestModel& a, const CompleteIapOrderRequestModel& b) {
    return a.orderId == b.orderId &&
           a.completeIapOrderRequest.transactionId == b.completeIapOrderRequest.transactionId;
}
}  // namespace

bool StorePurchasesCacheManager::IsSameRequest(const CompleteIapOrderRequestModel& a,
                                               const CompleteIapOrderRequestModel& b) const {
    return SameTransaction(a, b);
}

bool StorePurchasesCacheManager::IsRefusal(std::exception_ptr error) {
    try {
        // An exception_ptr can only be inspected by throwing it again. By the status test, 404 or
        // 409 gives true, while 401, 429 or 503 gives false and leaves the completion to be
        // resent.
        std::rethrow_exception(error);
    } catch (const HttpErrorException& e) {
        const auto status = e.StatusCode();
        return status >= 400 && status <= 499 && status != 401 && status != 408 && status != 429;
    } catch (...) {
        return false;
    }
}

platform::Observable<CollectRewardResponse> StorePurchasesCacheManager::CompleteHeld(
    const CompleteIapOrderRequestModel& completion) {
    // The answer may come after this component is gone, so the callbacks test the reference before
    // using it. The completion is captured by value because the parameter is only a reference.
    auto alive = RefAs<StorePurchasesCacheManager>();
    auto same = [completion](const CompleteIapOrderRequestModel& m) { return SameTransaction(m, completion); };
    return RestClient::Store()
        .CompleteIapOrder(completion)
        .Do([alive, same](const CollectRewardResponse&) {
            if (alive) alive->DropHeld(same);
        })
        .DoOnError([alive, same, completion](std::exception_ptr error) {
            if (!alive) return;
            if (IsRefusal(error)) {
                alive->DropHeld(same);
                alive->OnRefusedForGood(completion, error);
            } else {
                alive->QueueHeld(same);
            }
        });
}

bool StorePurchasesCacheManager::HoldsTransaction(const std::string& transactionId) const {
    auto match = [&](const CompleteIapOrderRequestModel& m) {
        return m.completeIapOrderRequest.transactionId == transactionId;
    };
    if (Holds(match)) return true;
    // A refused transaction still counts as held, although it has already left the queue.
    for (const auto& aside : SetAside())
        if (match(aside)) return true;
    return false;
}

std::string StorePurchasesCacheManager::SetAsideKey() const {
    const auto key = GetPrefsKey();
    // A prefs key "X_1" gives "X_1_REFUSED". With no prefs key the result is empty, which SetAside
    // and OnRefusedForGood take as having no store.
    return key ? *key + "_REFUSED" : std::string();
}

std::vector<CompleteIapOrderRequestModel> StorePurchasesCacheManager::SetAside() const {
    const auto key = SetAsideKey();
    if (key.empty()) return {};
    const auto text = detail::LoadStoredRequests(key);
    if (text.empty()) return {};
    try {
        return JsonSettings::Deserialize<std::vector<CompleteIapOrderRequestModel>>(text);
    } catch (const std::exception& e) {
        detail::QuarantineStoredRequests(key, text, e.what());  // so that the next refusal loses nothing
        return {};
    }
}

platform::Observable<User> StorePurchasesCacheManager::RequestObservable(const CompleteIapOrderRequestModel& requestData) {
    return RestClient::Store().CompleteIapOrder(requestData).Select(
        [](const CollectRewardResponse& answer) { return answer.updatedUser; });
}

void StorePurchasesCacheManager::OnDataSent(const User& response, const CompleteIapOrderRequestModel& requestData) {
    if (auto& user = GameData::User()) user->UpdateAll(response);
    // The server has accepted the order by now, so a failing rewards window is logged here and
    // does not reach the sending code as an error.
    try {
        if (WindowsSpawner::instanceExists())
            if (auto window = WindowsSpawner::instance()->RewardsWindow())
                window->ShowRewardsWindow(requestData.storeOrderResponse.Reward(), I18n::Get("PURCHASE_FINISHED"));
    } catch (...) {
        ExceptionExtensions::LogException(std::current_exception());
    }
}

void StorePurchasesCacheManager::OnSendingFail(std::exception_ptr) {}

void StorePurchasesCacheManager::OnRefusedForGood(const CompleteIapOrderRequestModel& requestData,
                                                  std::exception_ptr error) {
    const auto key = SetAsideKey();
    // Logged before the key is tested, so a refusal leaves a trace even when there is nowhere to
    // store it.
    platform::Log::Error("The server refused the in-app completion of order " + requestData.orderId +
                         " (transaction " + requestData.completeIapOrderRequest.transactionId + "); kept under " + key);
    ExceptionExtensions::LogException(error);
    if (key.empty()) return;
    // The whole list is read, extended and written back: two stored refusals and a new one make
    // three.
    auto aside = SetAside();
    aside.push_back(requestData);
    detail::StoreRequests(key, JsonSettings::Serialize(aside));
}

}  // namespace game
