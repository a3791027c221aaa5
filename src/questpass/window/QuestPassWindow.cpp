/*
 * Turns the quest pass state feed into what the window shows. The page switcher, the header and
 * the window each follow the feed from their own Start, and they differ in what a first state
 * means: the switcher picks a page once, the header sets its bar without animation, and the window
 * only records the level. Claim results go through PresentResult, which keeps the rewards window
 * in _rewardsWindow, and both celebrations wait in AfterRewardsWindow until that reference counts
 * as gone.
 */
#include "questpass/window/QuestPassWindow.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <utility>

#include "foundation/ExceptionExtensions.h"
#include "foundation/GameData.h"
#include "foundation/remote/RemoteConfig.h"
#include "foundation/sound/SoundsExtensions.h"
#include "foundation/time/AbsoluteTime.h"
#include "foundation/time/TimeSpanExtensions.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/services/NumberFormat.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"
#include "ui/dialogs/DialogBuilder.h"
#include "ui/loading/LoadingScreenManager.h"
#include "ui/windows/WindowsSpawner.h"

namespace game {

using namespace platform;

namespace {

constexpr double kDayMillis = 24.0 * 60 * 60 * 1000;

// The season level whose points the header shows: position L clamped into the list.
const QuestPassSeasonLevel* LevelInRange(const QuestPassState& state, std::int32_t position) {
    const auto& levels = state.seasonLevels;
    // On an empty list the upper bound below would be -1, under the lower bound of 0, which
    // std::clamp does not allow.
    if (levels.empty()) return nullptr;
    // With 10 levels, position 3 gives index 3, while 10 or more stays on index 9 and a negative
    // one on 0.
    const auto index = std::clamp<std::int64_t>(position, 0, static_cast<std::int64_t>(levels.size()) - 1);
    return &levels[static_cast<std::size_t>(index)];
}

}  // namespace

// --- reputation level-up overlay ---

void QuestPassLevelUpEffect::Awake() {
    if (skipButton)
        skipButton->onClick()
            .Subscribe([self = RefAs<QuestPassLevelUpEffect>()](Unit) {
                if (self) self->Skip();
            })
            .AddTo(*this);
}

// Skip ends with the group at alpha 0, so each activation has to restore it or the next level-up
// would stay invisible.
void QuestPassLevelUpEffect::OnEnable() {
    if (levelUpSound) SoundsExtensions::PlaySound(levelUpSound);
    if (canvasGroup) canvasGroup->SetAlpha(1);
}

void QuestPassLevelUpEffect::Init(std::int32_t previousLevel, std::int32_t newLevel) {
    gameObject().SetActive(true);
    if (previousLevelText) previousLevelText->SetText(std::to_string(previousLevel));
    if (newLevelText) newLevelText->SetText(std::to_string(newLevel));
}

void QuestPassLevelUpEffect::Skip() {
    if (IsFading()) return;
    // Without a canvas group there is nothing to fade, so the overlay closes at once.
    if (!canvasGroup) {
        gameObject().SetActive(false);
        return;
    }
    _fade = FadeTo(*canvasGroup, 0, skipTime).SetTarget(*this).OnComplete([self = RefAs<QuestPassLevelUpEffect>()] {
        if (self) self->gameObject().SetActive(false);
    });
}

void QuestPassLevelUpEffect::OnDestroy() {
    if (_fade) _fade.Kill();
}

// --- pages ---

void QuestPassNavigationController::Start() {
    for (std::size_t i = 0; i < navigationItems.size(); ++i) {
        const auto& button = navigationItems[i].navigationButton;
        // An entry is added even for an item without a button or image, so that _buttonSprites
        // keeps the same indexes as navigationItems.
        _buttonSprites.push_back(button && button->gameObject().GetComponent<Image>()
                                     ? button->gameObject().GetComponent<Image>()->sprite()
                                     : Sprite());
        if (button)
            button->onClick()
                .Subscribe([self = RefAs<QuestPassNavigationController>(), i](Unit) {
                    if (self) self->Navigate(static_cast<int>(i));
                })
                .AddTo(*this);
    }
    // This comes after the loop because Navigate changes the pictures; earlier, the selected
    // sprite would be remembered as the first button's own.
    Navigate(0);
    // Page 0 shows until a state arrives. Only the first state chooses a page, so later ones do
    // not pull the player off the page they are on.
    QuestPassStateFeed::Follow(*this, [this](const QuestPassState& state) {
        if (_wasInitialized) return;
        _wasInitialized = true;
        OnFirstState(state);
    });
}

// Exactly one page is active for an index within the list. An index outside it matches no item, so
// every page is hidden and no button looks selected.
void QuestPassNavigationController::Navigate(int pageIndex) {
    _currentPage = pageIndex;
    for (std::size_t i = 0; i < navigationItems.size(); ++i) {
        const bool selected = static_cast<int>(i) == pageIndex;
        const auto& item = navigationItems[i];
        if (item.content) item.content->SetActive(selected);
        if (!item.navigationButton) continue;
        if (auto image = item.navigationButton->gameObject().GetComponent<Image>())
            image->SetSprite(selected ? currentlySelectedButtonSprite
                                      : (i < _buttonSprites.size() ? _buttonSprites[i] : Sprite()));
    }
}

// The two automatic settings compare what can be collected now. Two collectable quests and no
// available reward give page 1, three rewards and no quest give page 0, and both or neither give
// the setting's preferred page. "REWARDS" has no branch of its own: it ends at the last return, as
// does any unknown text.
int QuestPassNavigationController::ChooseInitialPage(const std::string& setting, const QuestPassState& state) {
    const auto automatic = [&state](int preferred) {
        std::int64_t quests = 0;
        for (const auto& quest : state.quests)
            if (quest.CanBeCollected()) ++quests;
        std::int64_t rewards = 0;
        for (const auto& level : state.seasonLevels) {
            if (level.freeReward.isAvailable) ++rewards;
            // A premium reward counts only for a premium player, so one level can add two, one or
            // nothing.
            if (level.premiumReward.isAvailable && state.user.isPremium) ++rewards;
        }
        if (quests > 0 && rewards == 0) return 1;
        if (quests == 0 && rewards > 0) return 0;
        return preferred;
    };
    if (setting == "QUESTS") return 1;
    if (setting == "AUTO_REWARDS") return automatic(0);
    if (setting == "AUTO_QUESTS") return automatic(1);
    return 0;
}

void QuestPassNavigationController::OnFirstState(const QuestPassState& state) {
    if (navigationItems.empty()) return;
    auto setting = RemoteConfig::GetString(RemoteConfig::Keys::QuestPassInitialPage);
    if (setting.empty()) setting = "REWARDS";
    const int page = _initialPageOverride ? *_initialPageOverride : ChooseInitialPage(setting, state);
    Navigate(page);
}

// --- header ---

void QuestPassHeaderController::Start() {
    // The balances follow the profile, not the quest pass state, and are bound only if a user
    // exists when the header starts.
    if (const auto& user = GameData::User()) {
        const auto& profile = *user->profile;
        profile.coins
            .Subscribe([text = coinsText](std::int64_t coins) {
                if (text) text->SetText(FormatNumber(coins, "#,##0"));
            })
            .AddTo(*this);
        profile.tokens
            .Subscribe([text = tokensText](std::int64_t tokens) {
                if (text) text->SetText(FormatNumber(tokens, "#,##0"));
            })
            .AddTo(*this);
    }
    QuestPassStateFeed::Follow(*this, [this](const QuestPassState& state) { OnState(state); });
}

void QuestPassHeaderController::OnState(const QuestPassState& state) {
    const auto level = state.user.reputationLevel;
    const auto points = state.user.reputationPoints;
    // The reputation level serves directly as the index: at level 3 the entry at index 3 supplies
    // the points needed, and past the end the last entry does.
    const auto* next = LevelInRange(state, level);
    const std::int64_t required = next ? next->requiredRp : 0;
    if (rpProgressBar) {
        auto parent = rpProgressBar->gameObject().parent();
        auto parentRect = parent ? parent->GetComponent<RectTransform>() : Ref<RectTransform>{};
        const float parentWidth = parentRect ? parentRect->rect().width : 0.0f;
        // The full width is the parent's, so a 400-wide parent at progress 0.5 gives 200.
        const float width = parentWidth * QuestPassProgress(points, required);
        // An unfinished tween is stopped first, or two would write the width in turn. The new one
        // starts from the bar's present width, so it does not jump.
        if (_barTween) _barTween.Kill();
        if (coldStart) {
            rpProgressBar->SetSizeWithCurrentAnchors(Axis::Horizontal, width);
        } else {
            auto bar = rpProgressBar;
            const float from = bar->rect().width;
            _barTween = Tweens::Value(from, width, kBarAnimationDuration, [bar](float value) {
                            if (bar) bar->SetSizeWithCurrentAnchors(Axis::Horizontal, value);
                        }).SetTarget(*this);
        }
    }
    if (rpText) rpText->SetText(std::to_string(points) + "/" + std::to_string(required));
    // Widened before the addition so that the largest 32-bit level does not overflow.
    if (nextReputationLevelText) nextReputationLevelText->SetText(std::to_string(static_cast<std::int64_t>(level) + 1));
    if (currentReputationLevelText) currentReputationLevelText->SetText(std::to_string(level));
    _seasonEnd = state.season.endTime;
    CheckPulse(state);
    coldStart = false;
}

void QuestPassHeaderController::Update() {
    // Before the first state there is no end time, so the text is left as it is.
    if (!_seasonEnd || !seasonTimerText) return;
    const auto left = std::chrono::milliseconds(*_seasonEnd - AbsoluteTime::GetUTCTimeMillis());
    seasonTimerText->SetText(TimeSpanExtensions::StandardFormat(left));
}

// Decides at each state, not each frame, whether the countdown pulses. With 388,800,000 ms left
// the division gives 4.5 days and the pulse starts; at exactly 5 it does not.
void QuestPassHeaderController::CheckPulse(const QuestPassState& state) {
    const double daysLeft = static_cast<double>(state.season.endTime - AbsoluteTime::GetUTCTimeMillis()) / kDayMillis;
    if (daysLeft >= 5) {
        if (_pulse) {
            _pulse.Kill();
            // The handle is cleared because IsPulsing and the check below take a set handle for a
            // running pulse.
            _pulse = {};
            if (seasonTimerText) {
                // The pulse can be stopped halfway, so the colour and scale are put back by hand.
                seasonTimerText->SetColor(Color::white());
                if (auto rect = seasonTimerText->rectTransform()) rect->SetLocalScale({1, 1, 1});
            }
        }
        return;
    }
    // A pulse already running is kept; restarting it at each state would make it jump.
    if (_pulse || !seasonTimerText) return;
    auto rect = seasonTimerText->rectTransform();
    if (!rect) return;
    const double half = timeRunningOutAnimationDuration / 2.0;
    // Each Join runs the scaling alongside the colour change appended before it. With a duration
    // of 1.0 the text spends 0.5 seconds going out and 0.5 coming back, repeated until killed.
    _pulse = Tween(Tweens::NewSequence()
                       .Append(ColorTo(*seasonTimerText, timeRunningOutAnimationTargetColor, half))
                       .Join(ScaleTo(*rect, timeRunningOutAnimationTransformScale, half))
                       .Append(ColorTo(*seasonTimerText, Color::white(), half))
                       .Join(ScaleTo(*rect, 1.0f, half)))
                 .SetLoops(-1)
                 .SetTarget(*this);
}

// --- window ---

Ref<QuestPassWindow> QuestPassWindow::Find() {
    auto found = Engine::Current().FindObjectsOfType<QuestPassWindow>();
    // A window already asked to be destroyed can still be among those found, so it is passed over.
    for (const auto& window : found)
        if (window && !window->IsDestroyRequested() && !window->gameObject().IsDestroyRequested()) return window;
    return {};
}

void QuestPassWindow::OverrideInitialPage(int pageIndex) {
    if (navigationController) navigationController->OverrideInitialPage(pageIndex);
}

void QuestPassWindow::Start() {
    // Runs before the subscriptions below, so the tutorial can set onState before CheckLevel first
    // looks for it.
    if (tutorialTargets && QuestPassTutorialTargets::Attach()) QuestPassTutorialTargets::Attach()(*tutorialTargets);
    if (auto* source = QuestPassStateFeed::Source()) source->LoadData();
    QuestPassStateFeed::FollowRefreshing(*this, [this](bool refreshing) {
        // A repeated value is dropped so that each show is matched by one hide. _dimming also
        // tells OnDestroy whether a hide is still owed.
        if (refreshing == _dimming) return;
        _dimming = refreshing;
        if (refreshing)
            LoadingScreenManager::ShowLoadingScreen(LoadingScreenType::DIMMING_LOADING_SCREEN);
        else
            LoadingScreenManager::HideLoadingScreen();
    });
    QuestPassStateFeed::FollowRewardCollected(*this, [this](const RewardCollectData& data) { PresentResult(data); });
    QuestPassStateFeed::Follow(*this, [this](const QuestPassState& state) { CheckLevel(state); });
    QuestPassStateFeed::FollowRequestFailed(*this, [this](std::exception_ptr error) { OnRequestFailed(error); });
}

void QuestPassWindow::OnRequestFailed(std::exception_ptr error) {
    // Cleared for every failure, before the early return: otherwise the flag of a failed claim
    // would suppress the window of the next successful one.
    _collectedInDeferredWindow = false;
    if (!ExceptionExtensions::IsUnreadableReply(error)) return;
    DialogBuilder::ShowSimpleInformationDialog(ExceptionExtensions::ParsePotentialWwwErrorMessage(error).message);
    // Nothing else will come to fill an empty window.
    if (!QuestPassStateFeed::Latest()) CloseWindow();
}

void QuestPassWindow::OnDestroy() {
    // Its subscription that would have hidden the dimming screen goes with it.
    if (_dimming) {
        _dimming = false;
        LoadingScreenManager::HideLoadingScreen();
    }
    BaseWindowScript::OnDestroy();
}

bool QuestPassWindow::RewardsWindowGone() const {
    const auto* live = _rewardsWindow.get();
    // An empty reference counts as gone, so a celebration with no rewards window before it does
    // not wait.
    return !live || live->IsDestroyRequested() || live->gameObject().IsDestroyRequested();
}

// The action is taken by value so that it lives in the coroutine's frame; a reference to the
// caller's temporary would dangle across the wait.
Routine QuestPassWindow::AfterRewardsWindow(std::function<void()> action) {
    WaitUntil gone{[this] { return RewardsWindowGone(); }};
    co_await gone;
    action();
}

void QuestPassWindow::CheckLevel(const QuestPassState& state) {
    const auto level = state.user.reputationLevel;
    // The first state is only the baseline: opening at level 7 plays nothing, and a later state at
    // 8 plays the overlay from 7 to 8.
    if (!_lastKnownLevel) _lastKnownLevel = level;
    // The quest-pass tutorial hears every state: it starts on the first that offers it.
    if (tutorialTargets && tutorialTargets->onState) tutorialTargets->onState(state);
    if (level == *_lastKnownLevel) return;
    const auto previous = *_lastKnownLevel;
    // Stored before the wait, so more states at the same level do not queue a second overlay.
    _lastKnownLevel = level;
    StartRoutine(AfterRewardsWindow([self = RefAs<QuestPassWindow>(), previous, level] {
        if (self && self->reputationLevelUpEffect) self->reputationLevelUpEffect->Init(previous, level);
    }));
}

void QuestPassWindow::PresentResult(const RewardCollectData& data) {
    const auto& claim = data.Response;
    const Reward reward = claim.claimedReward.value_or(Reward{});
    // A doubled result updates the window already open. Otherwise the exchange consumes the flag,
    // so a plain deferred collection silences one result and the next opens a window again.
    if (data.Doubled) {
        RewardsWindow::UpdateWithDoubledReward(_rewardsWindow, reward);
    } else if (std::exchange(_collectedInDeferredWindow, false)) {
        // The player saw this reward and collected it there; a second window would ask again.
    } else if (auto* spawner = WindowsSpawner::instanceExists() ? WindowsSpawner::instance() : nullptr) {
        // Assigned before the routine below starts, since that routine waits on this reference.
        _rewardsWindow = spawner->RewardsWindow();
        if (_rewardsWindow) _rewardsWindow->ShowRewardsWindow(reward);
    }
    if (!claim.levelUpdate) return;
    StartRoutine(AfterRewardsWindow([self = RefAs<QuestPassWindow>()] {
        if (!self || !self->levelUpEffect) return;
        try {
            auto effect = self->levelUpEffect.Instantiate(self->gameObject().ref());
            const auto& user = GameData::User();
            // The level is read from the profile when the wait is over, not from the claim.
            if (effect && user) effect->Init(user->profile->level.Value());
        } catch (...) {
            ExceptionExtensions::LogException(std::current_exception());
        }
    }));
}

void QuestPassWindow::ShowRewardsWindowInDeferredMode(
    const Reward& reward, std::function<void(RewardsWindow::DeferredModeCallback)> callback) {
    // If there is no spawner or no window, the callback is never called.
    if (!WindowsSpawner::instanceExists()) return;
    _rewardsWindow = WindowsSpawner::instance()->RewardsWindow();
    if (!_rewardsWindow) return;
    _rewardsWindow->ShowRewardsWindowInDeferredMode(reward, true)
        .Subscribe([this, callback = std::move(callback)](const RewardsWindow::DeferredModeCallback& choice) {
            // Set before the callback runs, because the callback may send the claim whose result
            // reads it.
            _collectedInDeferredWindow = !choice.DoubleRewardForAd;
            if (callback) callback(choice);
        })
        .AddTo(*this);
}

}  // namespace game
