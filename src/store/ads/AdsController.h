// The one entry for a rewarded advert: every feature asks ShowAd with a message and a placement name
// and gets one AdsResult. The player first chooses in the ad-choice window (FreeRewardsWindow): watch
// the advert (AdsManager shows it), skip it with an ad coupon (or at once while a time-limited coupon
// runs), or back out. One request at a time: another made while one is open fails with "Ad request is
// already in progress". A finished request is logged as "ad_watched". The server grants the reward:
// the caller sends the result's adSkipped with its own claim. A single instance kept with the lobby's
// persistent managers; while it lives it is the interface layer's NeighbourServices::ShowAd. Main
// thread only.
#pragma once

#include <optional>
#include <string>

#include "foundation/Singleton.h"
#include "platform/rx/Observable.h"
#include "ui/ads/AdsResult.h"

namespace game {

class AdsController : public Singleton<AdsController> {
public:
    static constexpr const char* kRequestInProgress = "Ad request is already in progress";

    // Cold: each subscription runs one request and yields one result, or fails when one is open.
    static platform::Observable<AdsResult> ShowAd(const std::string& message, const std::string& placement);

    bool Loading() const { return _loading; }

protected:
    void Awake() override;

private:
    std::optional<AdsResult> _adsResult;
    bool _canceled = false;
    bool _loading = false;
};

}  // namespace game
