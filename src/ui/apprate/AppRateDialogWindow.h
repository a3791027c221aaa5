// The rate-us window: five stars, the coins the rating brings and a send button, enabled once a star
// is chosen. A rating below the review threshold is posted at once. A rating at or above it goes to
// the store first: on iOS the store's review page opens and the rating is posted; elsewhere the
// phone's in-app review runs behind the loading screen and the rating is posted only when the flow
// succeeds (otherwise the window stays, its send button disabled). A posted rating closes the window
// and publishes OnReviewSent; a failed post shows the error text and closes it. Main thread only.
#pragma once

#include <cstdint>
#include <exception>
#include <vector>

#include "foundation/rewards/CollectRewardResponse.h"
#include "foundation/rewards/Reward.h"
#include "platform/engine/Routine.h"
#include "platform/rx/Subject.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/Text.h"
#include "ui/windows/BaseWindowScript.h"

namespace game {

class AppRateStar : public platform::Component {
public:
    // Editor values.
    platform::Ref<platform::Button> button;
    platform::Ref<platform::GameObject> starFillImage;
    std::int32_t starIndex = 1;

    // A click publishes starIndex.
    void Initialize();
    // Filled exactly when rate >= starIndex.
    void SwitchState(std::int32_t rate);
    platform::Observable<std::int32_t> OnStarClicked() const { return _onStarClicked.AsObservable(); }

private:
    bool _initialized = false;
    platform::Subject<std::int32_t> _onStarClicked;
};

class AppRateDialogWindow : public BaseWindowScript {
public:
    // Editor values.
    platform::Ref<platform::Button> sendButton;
    platform::Ref<platform::Text> scaledCoinsReward;
    // The lowest star count that goes to the store's review.
    std::int32_t reviewOpenProvidersPageTreshold = 4;
    std::vector<platform::Ref<AppRateStar>> reviewStars;

    // Shows the reward's coins (nothing when it has no coins) and binds the send button.
    void Initialize(const Reward& reward);
    void SetRate(std::int32_t rate);
    void SendRate();
    void OnAppRated(const CollectRewardResponse& answer);
    void OnAppRateFail(std::exception_ptr error);

    std::int32_t ReviewRate() const { return _reviewRate; }
    platform::Observable<platform::Unit> OnReviewSent() const { return _onReviewSent.AsObservable(); }

protected:
    void Awake() override;

private:
    platform::Routine StartReviewFlow();
    void PostRate();

    std::int32_t _reviewRate = 0;
    bool _posting = false;
    platform::Subject<platform::Unit> _onReviewSent;
};

}  // namespace game
