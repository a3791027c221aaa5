// The quest pass's rewards page: the season's levels on one horizontal track, each regular level with
// its premium reward above its free one, a node and a piece of the progress line, and the final,
// repeating level apart at the end with a points gauge. A tap collects an available reward (a
// premium one only with the premium pass, else the purchase window opens); collect-all takes every
// reward; the next level can be bought for tokens. A background grows under the levels reached.
// The page redraws from every published state and calls the data source for each action. Main
// thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/engine/Template.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/CanvasGroup.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/ScrollRect.h"
#include "platform/toolkit/Text.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "questpass/window/QuestPassStateFeed.h"
#include "ui/rewards/RewardView.h"
#include "ui/rewards/RewardsSpawner.h"

namespace game {

class QuestPassRewardView : public platform::Component {
public:
    enum class RewardType { PREMIUM = 0, FREE = 1 };

    bool expandable = true;
    platform::Ref<platform::RectTransform> container;
    platform::Ref<RewardsSpawner> rewardsSpawner;
    platform::Ref<RewardView> rewardView;
    platform::Ref<platform::CanvasGroup> canvasGroup;
    platform::Ref<platform::GameObject> collectedCheckmarkImage;
    platform::Ref<platform::Image> backgroundImage;
    platform::Ref<platform::Image> highlightImage;
    platform::Ref<platform::GameObject> lockImage;
    platform::Ref<platform::Button> button;
    float availableForCollectionTime = 0.8f;
    float availableForCollectionScale = 1.08f;
    float availableForCollectionAlpha = 1.0f;
    platform::Ease availableForCollectionEase = platform::Ease::InOutSine;

    void Bind(const QuestPassLevelReward& reward, bool locked, std::function<void()> onClick);
    void SetVisible(bool shown);
    bool IsPulsing() const { return _pulse && _pulse.IsActive() && _pulsingAvailable; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::function<void()> _onClick;
    platform::Tween _pulse;
    bool _pulsingAvailable = false;
};

class QuestPassLevelViewRegular : public platform::Component {
public:
    platform::Ref<platform::RectTransform> rectTransform;
    platform::Ref<QuestPassRewardView> premiumReward;
    platform::Ref<QuestPassRewardView> freeReward;
    platform::Ref<platform::Image> progressBar;
    platform::Ref<platform::Button> purchaseNextLevelButton;
    platform::Ref<platform::Text> purchaseNextLevelButtonText;
    platform::Ref<platform::GameObject> checkBoxImage;
    platform::Ref<platform::Text> levelText;
    platform::Ref<platform::Image> nodeImage;
    platform::Sprite nodeActiveSprite;

    void Bind(const QuestPassSeasonLevel& level, bool premiumUnlocked, std::int32_t currentLevel,
              std::function<void(QuestPassRewardView::RewardType)> onRewardClick, std::function<void()> onPurchase);

protected:
    void Awake() override;

private:
    std::function<void()> _onPurchase;
    std::optional<platform::Sprite> _nodeSprite;
};

class QuestPassLevelViewLast : public platform::Component {
public:
    platform::Ref<platform::RectTransform> rectTransform;
    platform::Ref<QuestPassRewardView> rewardView;
    platform::Ref<platform::Image> progressBar;
    platform::Ref<platform::Image> nodeImage;
    platform::Ref<platform::Image> radialRpProgressBar;
    platform::Ref<platform::Text> rpText;
    platform::Ref<platform::GameObject> rpTextContainer;
    platform::Ref<platform::GameObject> stackedItemsIndicator;
    platform::Ref<platform::Text> stackedItemsIndicatorText;
    platform::Sprite nodeReachedSprite;

    void Bind(const QuestPassSeasonLevel& level, std::int64_t currentPoints, std::int32_t currentLevel,
              std::function<void()> onRewardClick);

private:
    std::optional<platform::Sprite> _nodeSprite;
};

// The bar under the levels reached; it grows from its left edge.
class QuestPassCompletedBackground : public platform::Component {
public:
    float backgroundWidthAnimDuration = 1.0f;

    void UpdateBackground(float width, bool animate);
    float Width() const;

protected:
    void Start() override;

private:
    platform::Tween _widthTween;
};

class QuestPassRewardsListController : public platform::Component {
public:
    platform::Ref<platform::GameObject> rewardsContainer;
    platform::Ref<platform::ScrollRect> scrollRect;
    platform::Ref<QuestPassCompletedBackground> completedBackground;
    platform::Ref<platform::Button> collectAllRewardsButton;
    platform::Template<QuestPassLevelViewRegular> levelView;
    platform::Template<QuestPassLevelViewLast> lastLevelView;

    const std::vector<platform::Ref<QuestPassLevelViewRegular>>& RegularViews() const { return _rewardViews; }
    const platform::Ref<QuestPassLevelViewLast>& LastView() const { return _lastLevelView; }
    // The level index the first layout scrolled to, once it ran.
    std::optional<std::size_t> FocusedIndex() const { return _focusedIndex; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Redraw(const QuestPassState& state);
    void OnRewardClick(std::int32_t level, QuestPassRewardView::RewardType type);
    void PurchaseNextLevel(std::int32_t price);
    platform::Routine FirstLayout(std::size_t focus, float width);
    void PlaceViews();
    float BackgroundWidth(const QuestPassState& state, std::size_t lastReached) const;

    std::vector<platform::Ref<QuestPassLevelViewRegular>> _rewardViews;
    platform::Ref<QuestPassLevelViewLast> _lastLevelView;
    bool _firstUpdateCompleted = false;
    platform::RoutineHandle _firstLayout{};
    std::optional<std::size_t> _focusedIndex;
};

// The rewards tab's badge: the waiting level rewards.
class QuestPassRewardsActivityIndicator : public platform::Component {
public:
    platform::Ref<platform::GameObject> indicator;
    platform::Ref<platform::Text> indicatorText;

protected:
    void Start() override;
};

// The page as the window lays it out in code, under parent.
platform::Ref<QuestPassRewardsListController> BuildQuestPassRewardsPage(const platform::Ref<platform::GameObject>& parent);

}  // namespace game
