// The ad-choice window shown before every rewarded advert: watch it, skip it with an ad coupon, or
// back out. While a time-limited ad coupon runs the player sees no window: it reports a skip at once.
// With no coupon to skip with, the skip button offers a coupon package for real money instead (the
// coupon offer), and a finished coupon purchase makes the skip possible at once. The choice is
// reported exactly once; a window destroyed without one (all windows closed at once) reports
// CANCELLED, so the request waiting on it ends. Opened by AdsController. Main thread only.
#pragma once

#include <functional>
#include <string>

#include "platform/engine/Template.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/Text.h"
#include "ui/windows/BaseWindowScript.h"

namespace game {

class FreeRewardsWindow : public BaseWindowScript {
public:
    enum class Result { SHOW_AD = 0, SKIP_AD = 1, CANCELLED = 2 };
    using ResultAction = std::function<void(Result)>;

    platform::Ref<platform::Text> messageText;
    platform::Ref<platform::Button> playAdButton;
    platform::Ref<platform::Button> skipAdButton;
    platform::Ref<platform::Text> skipAdButtonCouponsText;
    platform::Ref<platform::GameObject> dialogWindow;
    platform::Ref<platform::GameObject> background;
    // The close control, bound to CloseAdsWindow.
    platform::Ref<platform::Button> closeButton;

    void Init(const std::string& message, ResultAction adResultAction);
    void CloseAdsWindow();

    // A coupon can stand in for the advert: coupons left, or a time-limited coupon not yet expired.
    static bool CanSkip();
    // A time-limited coupon runs now: no window at all.
    static bool TimeCouponRunning();
    // What the skip button reads now.
    static std::string SkipButtonText();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Report(Result result);
    void OnSkipClicked();
    // The coupon offer: its text, its purchase, and the coupons a finished purchase brings.
    static std::string CouponOfferText();
    void BuyCoupons();
    void FollowCouponPurchases();

    ResultAction _adResultAction;
};

platform::Template<FreeRewardsWindow> FreeRewardsWindowTemplate();

}  // namespace game
