// How one rewarded-advert request ended, as every feature that offers an advert reads it. The
// request itself (the ad-choice window, the coupons, the advert networks) belongs to the store, above
// this layer; the interface layer reaches it through NeighbourServices::ShowAd.
#pragma once

namespace game {

// FINISHED: the reward is due (watched to its reward, or skipped with a coupon). SKIPPED: the player
// backed out (declined the choice, or closed the advert before its reward).
enum class AdsResultType { ERROR_NOT_READY = 0, FINISHED = 1, SKIPPED = 2, ERROR_FAILED = 3 };

struct AdsResult {
    // True when an ad coupon (or a running time-limited coupon) stood in for the advert.
    bool adSkipped = false;
    AdsResultType result = AdsResultType::ERROR_FAILED;
    friend bool operator==(const AdsResult&, const AdsResult&) = default;
};

}  // namespace game
