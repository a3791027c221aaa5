// The reward popup shown after the server granted something, and the dialog that lists every
// component of a reward. In plain mode the reward was claimed and the window only shows it; in
// deferred mode the reward is still to be claimed: the window hands the player's choice (collect, or
// double it for a rewarded advert, perhaps skipped with an ad coupon) back to the caller as one
// DeferredModeCallback, and after a doubled claim the caller shows the doubled reward in the same
// window. Opened through WindowsSpawner. Main thread only.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "foundation/rewards/Reward.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"
#include "platform/services/Audio.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/Text.h"
#include "ui/ads/AdsResult.h"
#include "ui/rewards/RewardsSpawner.h"
#include "ui/windows/BaseWindowScript.h"

namespace game {

class RewardsWindow : public BaseWindowScript {
public:
    struct DeferredModeCallback {
        bool DoubleRewardForAd = false;
        bool UseAdCoupon = false;
        friend bool operator==(const DeferredModeCallback&, const DeferredModeCallback&) = default;
    };

    static constexpr const char* kDoubleRewardPlacement = "double-reward";

    // Editor values.
    platform::Ref<RewardsSpawner> rewardsSpawner;
    platform::Ref<platform::Text> titleText;
    platform::AudioClipPtr rewardsShowSound;
    platform::Ref<platform::Button> collectButton;
    platform::Ref<platform::Text> buttonText;
    platform::Ref<platform::Button> doubleButton;

    void ShowRewardsWindow(const Reward& reward, const std::string& title = "");
    // Publishes exactly one choice and completes, unless the window goes away or is shown again first.
    platform::Observable<DeferredModeCallback> ShowRewardsWindowInDeferredMode(const Reward& reward,
                                                                              bool showDoubleButton,
                                                                              const std::string& title = "");
    // Lays the doubled reward out; ignored unless the reward was doubled.
    void UpdateWithDoubledReward(const Reward& reward);
    // The same for a window that may have closed and gone meanwhile: then nothing happens.
    static void UpdateWithDoubledReward(const platform::Ref<RewardsWindow>& window, const Reward& reward);
    // Collect destroys the window (otherwise it is hidden as a sub-window).
    platform::Ref<RewardsWindow> DestroyOnClose();

    bool WasRewardDoubled() const { return _wasRewardDoubled; }
    bool DeferredMode() const { return _deferredMode; }

protected:
    void Awake() override;
    platform::Tween WindowEntryAnimation() override;

private:
    void Show(const Reward& reward, const std::string& title, bool deferred, bool showDoubleButton);
    void Collect();
    void DoubleReward();
    void OnAdResult(AdsResultType result, bool adSkipped);
    void Publish(DeferredModeCallback choice);

    bool _deferredMode = false;
    bool _wasRewardDoubled = false;
    bool _destroyOnClose = false;
    bool _adRequestRunning = false;
    std::shared_ptr<platform::Subject<DeferredModeCallback>> _deferredModeSubject;
};

class AllRewardsDialog : public BaseWindowScript {
public:
    platform::Ref<RewardsSpawner> rewardsSpawner;

    // Lays the reward out, shows the window and returns it.
    platform::Ref<AllRewardsDialog> ShowRewards(const Reward& reward);
};

}  // namespace game
