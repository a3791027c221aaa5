// The random-reward event's window: the day's rewards as a grid of hidden tiles, a countdown to the
// next UTC midnight and the action button. While nothing is drawn the tiles take taps and light up in
// turn; a tap plays the draw on the tile, the server draws and the tile shows the reward. The button
// then opens it (collect, or doubled for a rewarded advert), after which every tile shows its reward
// and the button offers the rest for one in-app purchase at the package's price, or completes an
// order already placed. The window keeps its own data source and loads the state each time it
// opens; it acts only on finished purchases named EVENT_RANDOM_REWARD and reports a failed purchase
// only for one it started. Main thread only.
#pragma once

#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "events/randomreward/EventRandomRewardDataSource.h"
#include "platform/rx/Disposable.h"
#include "platform/services/Audio.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/CanvasGroup.h"
#include "platform/toolkit/Effects.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/ShineEffect.h"
#include "platform/toolkit/Text.h"
#include "platform/tween/Tween.h"
#include "store/purchase/PurchaseInvoker.h"
#include "ui/rewards/RewardView.h"
#include "ui/rewards/RewardsWindow.h"
#include "ui/windows/BaseWindowScript.h"

namespace game {

class EventRandomRewardButton;

class EventRandomRewardWindow : public BaseWindowScript {
public:
    // Editor values.
    platform::Ref<platform::Button> actionButton;
    platform::Ref<platform::Button> closeButton;

    platform::Observable<platform::Unit> OnCollectRewardButtonClicked() const;

protected:
    void Start() override;
};

// One tile of the grid.
class EventRandomRewardView : public platform::Component {
public:
    // Editor values.
    platform::Ref<platform::Image> image;
    platform::Ref<platform::ShineEffect> shine;
    platform::Ref<platform::Button> button;
    platform::Ref<RewardView> rewardView;
    platform::Ref<platform::CanvasGroup> rewardGroup;
    platform::AudioClipPtr openingSound;
    // The reward text's size on the drawn tile and on the others.
    float drawnRewardFontSize = 34;
    float regularRewardFontSize = 28;

    static constexpr double kDrawAnimationSeconds = 1.8;

    platform::Observable<platform::Unit> OnClick() const;
    platform::Tween StartHighlightAnimation(double duration);
    void AbortHighlightAnimation();
    void StartDrawRewardAnimation();
    void BindRewardAnimation(const RewardComponent& component);
    void InitializeWithReward(const Reward& reward, bool drawn);
    void ChangeRewardStateToHidden();
    bool Drawing() const { return drawAnimation_ && drawAnimation_.IsActive(); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    platform::RectTransform* Rect() const;

    float startY_ = 0;
    platform::Tween highlight_;
    platform::Tween drawAnimation_;
    platform::Tween reveal_;
};

class EventRandomRewardController : public platform::Component {
public:
    // Editor values.
    platform::Ref<EventRandomRewardDataSource> dataSource;
    platform::Ref<platform::CanvasGroup> tilesGroup;
    std::vector<platform::Ref<EventRandomRewardView>> tiles;

    void OnStateLoaded(const EventRandomRewardState& state);
    void OnRewardObjectClick(std::int32_t index);
    void OnRewardDrawn(const Reward& reward, std::int32_t index);
    void OnButtonClick();
    void OnRewardCollected(const EventRandomRewardCollectRewardResponse& answer);
    void OnRewardCollectFail(std::exception_ptr error);
    static void ShowErrorDialog(std::exception_ptr error);
    void OnStoreOrderPlaced(const CreateOrderResponse& order);
    void OnPurchaseFinished(const CompletedOrder& order);
    void OnPurchaseFailed();
    // The state's rewards in the signed-in player's arrangement.
    std::vector<Reward> CreateAdjustedRewardsList(const EventRandomRewardState& state) const;
    // Nothing calls it: completes an order under the dimming loading screen.
    void StartOrder(const std::string& orderId, const std::string& iapPackage);

    const platform::Ref<RewardsWindow>& OpenedRewardsWindow() const { return rewardsWindow_; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void SetTilesInteractable(bool interactable);
    EventRandomRewardView* Tile(std::int32_t index) const;
    void CompletePurchase(const std::string& orderId, const std::string& iapPackage);
    void Collect(bool doubledForAd, bool useAdCoupon);

    platform::Ref<EventRandomRewardWindow> window_;
    platform::Ref<EventRandomRewardButton> lobbyButton_;
    std::optional<Reward> drawnReward_;
    platform::Ref<RewardsWindow> rewardsWindow_;
    // A purchase this window started and has not heard the end of.
    bool purchasing_ = false;
    platform::CompositeDisposable subscriptions_;
};

class EventRandomRewardBottomPanelController : public platform::Component {
public:
    // Editor values.
    platform::Ref<EventRandomRewardDataSource> dataSource;
    platform::Ref<platform::RectTransform> countdown;
    platform::Ref<platform::RectTransform> buttonsPanel;
    platform::Ref<platform::CanvasGroup> buttonsGroup;
    platform::Ref<platform::Text> actionText;
    platform::Ref<platform::UiColorEffect> blueShift;
    double moveDuration = 0.4;

    // The action button's text in that state, with the package's price or none.
    static std::string ActionText(EventRandomRewardDataSource::State state, const std::optional<std::string>& price);
    bool Pulsing() const { return pulse_ && pulse_.IsActive(); }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Apply(EventRandomRewardDataSource::State state);

    EventRandomRewardDataSource::State previous_ = EventRandomRewardDataSource::State::NOT_DRAWN;
    float countdownStartX_ = 0;
    float buttonsStartX_ = 0;
    platform::Tween move_;
    platform::Tween pulse_;
};

// The time to the next UTC midnight on the server-anchored clock, every frame.
class EventRandomRewardCountdownTimer : public platform::Component {
public:
    platform::Ref<platform::Text> text;

    // "H:MM:SS" from one hour, else "M:SS".
    static std::string Format(std::int64_t millisLeft);

protected:
    void Update() override;
};

// Lights the tiles up one after another, in a fresh random order each round, while nothing is drawn.
class EventRandomRewardItemsHighlightAnimation : public platform::Component {
public:
    platform::Ref<EventRandomRewardDataSource> dataSource;
    std::vector<platform::Ref<EventRandomRewardView>> tiles;
    double interval = 3;
    double highlightDuration = 0.6;
    double highlightDelay = 0.15;

protected:
    void Update() override;

private:
    double wait_ = -1;
    std::vector<platform::Ref<EventRandomRewardView>> round_;
    std::size_t next_ = 0;
    bool tailPending_ = false;
};

// Moves its element after the device's tilt.
class EventRandomRewardSpaceTiltTranslation : public platform::Component {
public:
    platform::Vector2 maxTranslation{30, 30};
    platform::Ref<platform::RectTransform> element;

protected:
    void Start() override;
    void Update() override;

private:
    platform::Vector2 start_{};
};

}  // namespace game
