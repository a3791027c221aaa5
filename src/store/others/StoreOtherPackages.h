// The store's two self-contained packages and the badge on the way into the store.
// - StoreOtherPackageFreeCoins: free coins every 60 minutes (divided by the club's time-rewards
//   multiplier), or for an advert while the player has advert skips left; each frame it shows
//   "GET_NOW", "WATCH_AD" or the time still to wait.
// - StoreOtherPackageExpBoostForAd: an experience boost for an advert every 3 hours, with its
//   countdown.
// - StoreFreeBadge: shown while the store state has something free or either streak's reward can be
//   collected; left as it is while a tutorial runs.
// The packages claim through the interface layer's UserRewardsDataSource and ask for adverts through
// NeighbourServices::ShowAd. Main thread only.
#pragma once

#include <cstdint>
#include <optional>

#include "foundation/model/User.h"
#include "platform/engine/Component.h"
#include "platform/engine/Template.h"
#include "platform/services/Audio.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/GreyscaleEffect.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/Text.h"
#include "ui/ads/AdsResult.h"
#include "ui/userrewards/UserRewardsDataSource.h"
#include "ui/widgets/CountdownTimer.h"

namespace game {

class OtherStorePackage : public platform::Component {
public:
    platform::Ref<platform::Button> actionButton;
    platform::Ref<platform::Text> quantityText;
    platform::Ref<platform::Image> packageImage;

protected:
    void Start() override;
    virtual void OnActionButtonClick() = 0;
    // Binds a further button to the action.
    void BindAction(const platform::Ref<platform::Button>& button);
    // The simple information dialog for an advert that was not ready or failed; false for the others.
    static bool ShowAdvertError(AdsResultType result);
    static void ShowRedeemError(std::exception_ptr error);
};

class StoreOtherPackageFreeCoins : public OtherStorePackage {
public:
    static constexpr const char* kAdPlacement = "store-free-coins";
    static constexpr std::int64_t kIntervalMillis = 60 * 60 * 1000;

    std::int64_t _freeCoinsReward = 0;
    platform::Ref<platform::Button> bigActionButton;
    platform::Ref<platform::Text> timerText;
    platform::Ref<platform::GreyscaleEffect> grayscaleImageEffect;
    platform::Ref<platform::Image> activityIndicatorImage;
    platform::Sprite adIconSprite;
    platform::AudioClipPtr moneySound;

    // Milliseconds since the free coins became due (negative: still to wait), at now.
    static std::int64_t TimeSinceFreeRewardDue(const User& user, std::int64_t nowMillis);
    // The club's time-rewards multiplier; 1 outside a club, without it, or for a value of 0 or below.
    static double ClubTimeRewardsMultiplier(const User& user);

protected:
    void Start() override;
    void Update() override;
    void OnActionButtonClick() override;

private:
    void Redeem(UserFreeRewardType type, bool adSkipped);
    void OnRedeemed(const UserRewardResult& result);

    platform::Sprite _indicatorSprite;
};

class StoreOtherPackageExpBoostForAd : public OtherStorePackage {
public:
    static constexpr const char* kAdPlacement = "store-exp-boost";
    static constexpr std::int64_t kIntervalMillis = 3 * 60 * 60 * 1000;

    platform::Ref<platform::Text> timerText;
    platform::Ref<platform::Button> bigActionButton;
    platform::Ref<platform::GreyscaleEffect> grayscaleImageEffect;
    platform::Ref<CountdownTimer> countdownTimer;

    // "H:MM:SS" of a time left.
    static std::string FormatTimeLeft(std::chrono::milliseconds left);

protected:
    void Start() override;
    void OnActionButtonClick() override;

private:
    void StartCountdown();
    void SetCounting(bool counting);
};

// Holds the free-coins package; nothing in the game calls Initialize, so its amount is the template's.
class OthersStoreGroup : public platform::Component {
public:
    platform::Ref<StoreOtherPackageFreeCoins> freeCoinsPackage;
    platform::Ref<StoreOtherPackageExpBoostForAd> expBoostPackage;

    void Initialize(std::int64_t freeCoinsReward);
};

class StoreFreeBadge : public platform::Component {
public:
    platform::Ref<platform::GameObject> badgeObject;

protected:
    void Start() override;

private:
    void Evaluate();

    bool _freeItems = false;
};

// The row of the two packages for the store window, the free coins giving the stand-in server's amount.
platform::Template<OthersStoreGroup> OthersStoreGroupTemplate(std::int64_t freeCoinsReward = 10'000);
// A free badge over the given object (a red dot at its corner), hidden until evaluated.
platform::Ref<StoreFreeBadge> AddStoreFreeBadge(const platform::Ref<platform::GameObject>& parent);

}  // namespace game
