// The store's advert controller as the interface layer needs it until the store lands: ShowAd asks
// the platform's rewarded-advert player for one advert and publishes how it ended, then completes.
// One request runs at a time: a request made while one runs fails with "Ad request is already in
// progress". The choice between watching and skipping with a coupon belongs to the store's ad-choice
// window; until it lands the player's answer stands for it. Main thread only.
#pragma once

#include <string>

#include "platform/rx/Observable.h"
#include "platform/services/AdServices.h"

namespace platform {
class Engine;
}

namespace game {

using AdsResult = platform::AdShowOutcome;
using AdsResultType = platform::AdShowResult;

class AdsController {
public:
    explicit AdsController(platform::Engine&) {}

    static constexpr const char* kRequestInProgress = "Ad request is already in progress";

    // Cold: each subscription is one request.
    static platform::Observable<AdsResult> ShowAd(const std::string& message, const std::string& placement);
    static bool RequestInProgress();

private:
    bool _requestInProgress = false;
};

}  // namespace game
