/*
 * Turns the rewarded-advert player's callback into a one-result stream, guarded by a flag in the
 * engine's AdsController service that a subscription checks first, sets for its own request and
 * clears in the callback.
 */
#include "ui/standins/AdsController.h"

#include <memory>
#include <stdexcept>

#include "platform/engine/Engine.h"
#include "platform/services/Log.h"

namespace game {

bool AdsController::RequestInProgress() {
    return platform::Engine::Current().Service<AdsController>()._requestInProgress;
}

platform::Observable<AdsResult> AdsController::ShowAd(const std::string& message, const std::string& placement) {
    return platform::Observable<AdsResult>::Create([message, placement](const platform::Observer<AdsResult>& o) {
        auto& controller = platform::Engine::Current().Service<AdsController>();
        if (controller._requestInProgress) {
            o.OnError(std::make_exception_ptr(std::logic_error(kRequestInProgress)));
            return platform::Disposable();
        }
        // Set before Show, so that an answer given during the call clears it and is not
        // overwritten.
        controller._requestInProgress = true;
        platform::Log::Info("Advert for " + placement + ": " + message);
        auto subscribed = std::make_shared<bool>(true);
        platform::RewardedAdPlayer::Get().Show(placement, [&controller, o, subscribed](const AdsResult& result) {
            // Cleared even when the subscription has been disposed, or later requests would be
            // refused.
            controller._requestInProgress = false;
            if (!*subscribed) return;
            o.OnNext(result);
            o.OnCompleted();
        });
        // Disposing only silences the result: the request counts as running until the player
        // answers.
        return platform::Disposable([subscribed] { *subscribed = false; });
    });
}

}  // namespace game
