// The quest pass window: a header with the balances, the reputation level and points and the season's
// countdown over two pages, the level rewards (page 0) and the quests (page 1). Opening it reloads the
// state; every quest-pass request then runs behind the dimming loading screen while it is open. It
// shows each collected reward in a rewards window, then the player-level celebration when the claim
// carried one, and plays the reputation level-up overlay when the level moves, both only once the
// rewards window it opened has gone. A server answer that cannot be read is told in the information
// dialog, and a window with no state to show then closes. Opened through WindowsSpawner. Main thread
// only.
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "platform/engine/Template.h"
#include "platform/services/Audio.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/CanvasGroup.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/Text.h"
#include "platform/tween/Tween.h"
#include "ui/levelup/LevelUpEffect.h"
#include "ui/rewards/RewardsWindow.h"
#include "ui/windows/BaseWindowScript.h"
#include "questpass/window/QuestPassStateFeed.h"
#include "questpass/window/QuestPassTutorialTargets.h"

namespace game {

// The reputation level-up overlay inside the window: both levels, a sound, and a tap fades it out.
class QuestPassLevelUpEffect : public platform::Component {
public:
    platform::Ref<platform::CanvasGroup> canvasGroup;
    platform::Ref<platform::Text> previousLevelText;
    platform::Ref<platform::Text> newLevelText;
    platform::Ref<platform::Button> skipButton;
    platform::AudioClipPtr levelUpSound;
    float skipTime = 0.3f;

    // Activates the overlay with both numbers.
    void Init(std::int32_t previousLevel, std::int32_t newLevel);
    // A tap: fades out over skipTime, then deactivates; ignored while a fade runs.
    void Skip();
    bool IsFading() const { return _fade && _fade.IsActive(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    platform::Tween _fade;
};

// The page switcher: item 0 the rewards, item 1 the quests. The first page follows the remote
// setting "quest_pass_initial_page" on the first state, or the override.
class QuestPassNavigationController : public platform::Component {
public:
    struct NavigationItem {
        platform::Ref<platform::Button> navigationButton;
        platform::Ref<platform::GameObject> content;
    };
    std::vector<NavigationItem> navigationItems;
    platform::Sprite currentlySelectedButtonSprite;

    void Navigate(int pageIndex);
    void OverrideInitialPage(int pageIndex) { _initialPageOverride = pageIndex; }
    // The page the remote setting chooses for the state (an override aside).
    static int ChooseInitialPage(const std::string& setting, const QuestPassState& state);
    int CurrentPage() const { return _currentPage; }

protected:
    void Start() override;

private:
    void OnFirstState(const QuestPassState& state);

    bool _wasInitialized = false;
    std::optional<int> _initialPageOverride;
    int _currentPage = 0;
    // Each button's own picture, shown again when another page is selected.
    std::vector<platform::Sprite> _buttonSprites;
};

// The header: balances, reputation level and points with the points bar, and the season's countdown,
// which pulses once less than five days are left.
class QuestPassHeaderController : public platform::Component {
public:
    static constexpr double kBarAnimationDuration = 0.68;

    platform::Ref<platform::Text> coinsText;
    platform::Ref<platform::Text> tokensText;
    platform::Ref<platform::Text> rpText;
    platform::Ref<platform::Text> nextReputationLevelText;
    platform::Ref<platform::Text> currentReputationLevelText;
    platform::Ref<platform::Text> seasonTimerText;
    platform::Ref<platform::RectTransform> rpProgressBar;
    float timeRunningOutAnimationDuration = 1.0f;
    float timeRunningOutAnimationTransformScale = 1.1f;
    platform::Color timeRunningOutAnimationTargetColor = platform::Color::white();

    bool IsPulsing() const { return static_cast<bool>(_pulse); }

protected:
    void Start() override;
    void Update() override;

private:
    void OnState(const QuestPassState& state);
    void CheckPulse(const QuestPassState& state);

    bool coldStart = true;
    std::optional<std::int64_t> _seasonEnd;
    platform::Tween _barTween;
    platform::Tween _pulse;
};

class QuestPassWindow : public BaseWindowScript {
public:
    platform::Ref<QuestPassNavigationController> navigationController;
    platform::Template<LevelUpEffect> levelUpEffect;
    platform::Ref<QuestPassLevelUpEffect> reputationLevelUpEffect;
    platform::Ref<QuestPassTutorialTargets> tutorialTargets;

    // Forces the first page (0 rewards, 1 quests); right after opening, before the first state.
    void OverrideInitialPage(int pageIndex);
    // A rewards window in deferred mode with the double-for-advert button and no title; the player's
    // choice goes to the callback. Collected without doubling, the window has shown the reward and
    // closed: its claim's result opens no second window.
    void ShowRewardsWindowInDeferredMode(const Reward& reward,
                                         std::function<void(RewardsWindow::DeferredModeCallback)> callback);
    // The quest pass window open in the scene, or none.
    static platform::Ref<QuestPassWindow> Find();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnRequestFailed(std::exception_ptr error);
    void CheckLevel(const QuestPassState& state);
    void PresentResult(const RewardCollectData& data);
    bool RewardsWindowGone() const;
    platform::Routine AfterRewardsWindow(std::function<void()> action);

    std::optional<std::int32_t> _lastKnownLevel;
    platform::Ref<RewardsWindow> _rewardsWindow;
    bool _dimming = false;
    // A deferred window was collected without doubling and its claim has not answered yet.
    bool _collectedInDeferredWindow = false;
};

}  // namespace game
