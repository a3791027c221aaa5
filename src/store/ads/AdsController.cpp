/*
 * Runs a rewarded-advert request as a small state machine on the controller. Subscribing claims
 * the request, starts a routine that waits for a decision, then opens the choice window. The
 * window's answer, or the advert's outcome after it, is written to the controller's fields; the
 * routine sees it, clears the fields and delivers one result. All requests share those fields,
 * which is why a second one is refused until the first has been taken.
 */
#include "store/ads/AdsController.h"

#include <memory>
#include <stdexcept>

#include "foundation/analytics/GameAnalytics.h"
#include "platform/engine/Routine.h"
#include "store/ads/AdsManager.h"
#include "store/ads/FreeRewardsWindow.h"
#include "ui/standins/NeighbourServices.h"
#include "ui/windows/WindowsSpawner.h"

namespace game {

namespace {

// The parameters are taken by value because the coroutine outlives the call that starts it.
platform::Routine RunRequest(platform::Ref<AdsController> controller, platform::Observer<AdsResult> observer,
                             std::shared_ptr<bool> subscribed, std::string placement,
                             std::function<bool()> decided, std::function<AdsResult()> take) {
    platform::WaitUntil wait{std::move(decided)};
    co_await wait;
    // Taking the result frees the controller before the observer is told, so a subscriber may
    // start the next request from inside OnNext.
    const AdsResult result = take();
    if (*subscribed) {
        observer.OnNext(result);
        observer.OnCompleted();
    }
    // Logged even if the subscriber has left, since the advert was still watched or skipped.
    if (result.result == AdsResultType::FINISHED) GameAnalytics::LogAdWatched(placement, result.adSkipped);
    (void)controller;
}

}  // namespace

void AdsController::Awake() {
    Singleton::Awake();
    // A duplicate instance must not install the hook, so only the registered singleton goes on.
    if (!instanceExists() || instance() != this) return;
    NeighbourServices::current().showAd = [](const std::string& message, const std::string& placement) {
        return AdsController::ShowAd(message, placement);
    };
}

platform::Observable<AdsResult> AdsController::ShowAd(const std::string& message, const std::string& placement) {
    return platform::Observable<AdsResult>::Create([message, placement](const platform::Observer<AdsResult>& o) {
        auto* controller = AdsController::instance();
        if (!controller) {
            o.OnError(std::make_exception_ptr(std::logic_error("AdsController Singleton instance does not exist!")));
            return platform::Disposable();
        }
        if (controller->_loading) {
            o.OnError(std::make_exception_ptr(std::logic_error(kRequestInProgress)));
            return platform::Disposable();
        }
        controller->_loading = true;
        auto self = controller->RefAs<AdsController>();
        auto subscribed = std::make_shared<bool>(true);
        // A controller that is gone counts as decided, so the wait cannot hang on it.
        auto decided = [self] { return !self || self->_canceled || self->_adsResult.has_value(); };
        // Reads the outcome and resets all three fields together. A cancelled request keeps the
        // default, {false, SKIPPED}; a coupon skip gives {true, FINISHED}; an advert that was not
        // ready gives {false, ERROR_NOT_READY}.
        auto take = [self] {
            AdsResult result{false, AdsResultType::SKIPPED};
            if (!self) return result;
            if (!self->_canceled && self->_adsResult) result = *self->_adsResult;
            self->_adsResult.reset();
            self->_canceled = false;
            self->_loading = false;
            return result;
        };
        auto choose = [self](FreeRewardsWindow::Result choice) {
            if (!self) return;
            switch (choice) {
                case FreeRewardsWindow::Result::CANCELLED: self->_canceled = true; break;
                case FreeRewardsWindow::Result::SKIP_AD: self->_adsResult = AdsResult{true, AdsResultType::FINISHED}; break;
                case FreeRewardsWindow::Result::SHOW_AD:
                    // Nothing is decided yet on this path: the request stays open until AdsManager
                    // reports how the advert ended. The subscription is tied to the controller's
                    // life.
                    AdsManager::ShowAd()
                        .Subscribe([self](AdsResultType type) {
                            if (self) self->_adsResult = AdsResult{false, type};
                        })
                        .AddTo(*self);
                    break;
            }
        };
        // The routine does not depend on the window's timing: the answer stays in the fields until
        // the wait reads it, even when Init answers at once because of a running time coupon.
        controller->StartRoutine(RunRequest(self, o, subscribed, placement, decided, take));
        auto window = WindowsSpawner::instanceExists()
                          ? WindowsSpawner::instance()->OpenWindow(FreeRewardsWindowTemplate())
                          : platform::Ref<FreeRewardsWindow>{};
        // With no spawner or no window nobody could answer, so the request is cancelled at once
        // instead of staying open.
        if (window)
            window->Init(message, choose);
        else
            choose(FreeRewardsWindow::Result::CANCELLED);
        // Unsubscribing only silences the delivery. The window or advert goes on, and new requests
        // are refused until it has ended.
        return platform::Disposable([subscribed] { *subscribed = false; });
    });
}

}  // namespace game
