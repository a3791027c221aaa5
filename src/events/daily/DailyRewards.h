// The daily login rewards: a ladder of one reward a day up to a last day that repeats. The lobby's
// controller loads the ladder (again every second until it answers), lights the bottom-bar button's
// dot while a day can be claimed, opens the window by itself at every lobby visit of a UTC day until
// the player claims on this device, counts down to the next UTC midnight and reloads then. A claim
// (doubled for a rewarded advert when chosen) merges the player, stores the claim's day of the year
// and reloads. During a tutorial the lobby's controller does nothing at all. Main thread only.
#pragma once

#include <chrono>
#include <cstdint>
#include <exception>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/rewards/CurrencyByTierData.h"
#include "platform/engine/Component.h"
#include "platform/engine/Template.h"
#include "platform/rx/Disposable.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/CanvasGroup.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/Text.h"
#include "platform/tween/Tween.h"
#include "server/rest/DailyRewardsWS.h"
#include "ui/layout/ProgressBars.h"
#include "ui/levelup/LevelUpEffect.h"
#include "ui/rewards/RewardView.h"
#include "ui/rewards/RewardsWindow.h"
#include "ui/widgets/CountdownTimer.h"
#include "ui/windows/BaseWindowScript.h"

namespace game {

class WindowsSpawner;

class DailyRewardsProgressBar : public platform::Component {
public:
    // Editor values.
    platform::Ref<FillingProgressBar> bar;
    platform::Ref<platform::Image> dayCircle;
    platform::Ref<platform::RectTransform> barRect;
    platform::Ref<platform::Text> dayNumberText;
    platform::Sprite goldCircle = "daily_circle_gold";
    platform::Sprite standardCircle = "daily_circle";

    void UpdateUi(std::int32_t day, bool collected, std::optional<std::int32_t> claimableDay, std::int32_t daysClaimed,
                  bool lastDay);
};

class DailyRewardsListItem : public platform::Component {
public:
    // Editor values.
    platform::Ref<platform::RectTransform> rect;
    platform::Ref<platform::CanvasGroup> rewardGroup;
    platform::Ref<platform::Image> background;
    platform::Ref<RewardView> rewardView;
    platform::Ref<platform::Image> checkMark;
    platform::Ref<platform::Image> repeatIcon;
    platform::Sprite repeatBlue = "daily_repeat_blue";
    platform::Sprite repeatGold = "daily_repeat_gold";
    platform::Ref<platform::GameObject> particles;
    platform::Ref<DailyRewardsProgressBar> progressBar;
    platform::Sprite goldBackground = "daily_item_gold";
    platform::Sprite standardBackground = "daily_item";
    float unavailableRewardAlpha = 0.5f;
    platform::Color unavailableBackgroundColor{0.6f, 0.6f, 0.6f, 1};
    double checkMarkFadeDuration = 0.8;
    double checkMarkScaleDuration = 0.5;
    double colorChangeDuration = 0.5;

    void Init(const DailyReward& day, float spacing, std::optional<std::int32_t> claimableDay, std::int32_t daysClaimed,
              std::int32_t lastDayId, const std::optional<platform::Sprite>& picture);
    void UpdateUi(std::optional<std::int32_t> claimableDay, std::int32_t daysClaimed, std::int32_t lastDayId);
    platform::Tween CollectTween();
    const DailyReward& Day() const { return day_; }

private:
    DailyReward day_;
};

class DailyRewardsWindow : public BaseWindowScript {
public:
    // Editor values.
    platform::Template<DailyRewardsListItem> itemTemplate;
    platform::Ref<platform::RectTransform> list;
    float listSpacing = 20;
    platform::Ref<platform::Button> collectButton;
    platform::Ref<platform::CanvasGroup> collectButtonGroup;
    platform::Ref<platform::Text> comeBackText;
    platform::Ref<platform::Button> closeButton;
    double buttonFadeDuration = 0.5;
    platform::Template<LevelUpEffect> levelUpEffect;
    CurrencyByTierData currencyByTier;

    void Init(const std::vector<DailyReward>& days, std::optional<std::int32_t> claimableDay, std::int32_t daysClaimed);
    void UpdateUi(std::optional<std::int32_t> claimableDay, std::int32_t daysClaimed, std::int32_t lastDayId);
    void UpdateTimer(std::chrono::milliseconds left);
    // The level-up effect (when there is a prize) and then the claimed day's collection.
    void ShowCollectAnimation(bool levelUp, std::int32_t level);
    platform::Observable<platform::Unit> OnCollectButtonClicked() const;

    const std::vector<platform::Ref<DailyRewardsListItem>>& Items() const { return items_; }
    // The come-back text for that much time left.
    static std::string ComeBackText(std::chrono::milliseconds left);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void PlayCollect();

    std::vector<platform::Ref<DailyRewardsListItem>> items_;
    platform::Ref<DailyRewardsListItem> claimableItem_;
    platform::Ref<DailyRewardsListItem> lastClaimedItem_;
    std::int32_t lastDayId_ = 0;
    platform::Ref<LevelUpEffect> shownLevelUp_;
    bool collectAfterLevelUp_ = false;
    platform::Tween collect_;
};

class DailyRewardsController : public platform::Component {
public:
    static constexpr double kRetrySeconds = 1;

    // Editor values: the bottom-bar button's click and dot, and the countdown.
    platform::Ref<platform::Button> button;
    platform::Ref<platform::GameObject> infoDot;
    platform::Ref<CountdownTimer> countdown;
    std::shared_ptr<DailyRewardsWS> endpoint;

    void LoadDays(bool updateWindow);
    void OnWindowOpenButtonClicked();
    void OnCollectButtonClicked();
    static std::string RedeemDayKey();
    static bool WasDailyRewardClaimedToday();
    static void SetDailyRewardClaimedToday();

    const platform::Ref<DailyRewardsWindow>& OpenedWindow() const { return window_; }
    const std::optional<DailyRewardsResponse>& Response() const { return response_; }
    bool Loading() const { return loading_; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    DailyRewardsWS& Ws();
    void OnDaysLoaded(const DailyRewardsResponse& answer, bool updateWindow);
    void OnDaysLoadingFail(std::exception_ptr error);
    void OpenWindow();
    bool WindowOpen() const;
    void OnTimerTick(std::chrono::milliseconds left);
    void OnCountdownComplete();
    void Claim(bool doubledForAd, bool useAdCoupon);
    void OnRewardCollected(const DailyRewardClaimResponse& answer);
    void OnRewardCollectFail(std::exception_ptr error);
    void StartCountdown();

    platform::Ref<DailyRewardsWindow> window_;
    platform::Ref<RewardsWindow> rewardsWindow_;
    bool loading_ = false;
    bool waitingForWindow_ = false;
    bool collectingReward_ = false;
    std::optional<DailyRewardsResponse> response_;
    std::int32_t lastDayId_ = 0;
    std::map<std::int32_t, DailyReward> days_;
    platform::SerialDisposable load_;
    platform::CompositeDisposable subscriptions_;
};

platform::Template<DailyRewardsWindow> DailyRewardsWindowTemplate();
// Sets the spawner's daily rewards window.
void InstallDailyRewardsWindows(WindowsSpawner& spawner);
// The controller over the lobby's bottom-bar button (its click and its dot).
platform::Ref<DailyRewardsController> AddDailyRewardsController(const platform::Ref<platform::GameObject>& parent,
                                                                const platform::Ref<platform::Button>& button,
                                                                const platform::Ref<platform::GameObject>& infoDot);

}  // namespace game
