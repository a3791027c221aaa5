/*
 * Loads the ladder of daily rewards, shows it in a window and runs the claim of the day that is
 * due. The controller loads and sorts the days, opens the window and passes it the claimable day
 * and the number of days claimed, from which the window, its items and their bars derive their
 * look. A tap on the collect button goes back to the controller, which lets the rewards window ask
 * for the player's choice and then sends the claim. The flags loading_, collectingReward_ and
 * waitingForWindow_ keep loads, claims and window openings from overlapping. The countdown to UTC
 * midnight triggers a fresh load.
 */
#include "events/daily/DailyRewards.h"

#include <algorithm>

#include "foundation/ExceptionExtensions.h"
#include "foundation/GameData.h"
#include "foundation/extensions/TransformExtensions.h"
#include "foundation/i18n/I18n.h"
#include "foundation/time/AbsoluteTime.h"
#include "foundation/time/DateTimeUtil.h"
#include "foundation/time/TimeSpanExtensions.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/rx/Scheduling.h"
#include "platform/services/Log.h"
#include "platform/services/Preferences.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"
#include "ui/dialogs/DialogBuilder.h"
#include "ui/loading/LoadingScreenManager.h"
#include "ui/tutorial/TutorialsManager.h"
#include "ui/windows/WindowsSpawner.h"

namespace game {

using platform::Ref;

namespace {

// The claimable day is never collected, even when its id is not above daysClaimed. With 9 days
// claimed and day 7 claimable again, days 1 to 6 are collected and day 7 is not. Without a
// claimable day the first test holds for every day.
bool Collected(std::int32_t day, std::optional<std::int32_t> claimableDay, std::int32_t daysClaimed) {
    return day != claimableDay && day <= daysClaimed;
}

}  // namespace

// ---- DailyRewardsProgressBar ----

void DailyRewardsProgressBar::UpdateUi(std::int32_t day, bool collected, std::optional<std::int32_t> claimableDay,
                                       std::int32_t daysClaimed, bool lastDay) {
    if (bar) {
        bar->KillAnimation();
        // The bar leads from this day to the next, so it fills when the next day is claimable or
        // already claimed. With 3 days claimed and day 4 claimable, bars 1 to 3 are full. With 3
        // claimed and nothing claimable, bar 3 stays empty.
        bar->SetProgress(day < daysClaimed || (claimableDay && day < *claimableDay) ? 1.0f : 0.0f);
    }
    if (dayCircle) dayCircle->SetSprite(collected || day == claimableDay ? goldCircle : standardCircle);
    if (dayNumberText) dayNumberText->SetText(std::to_string(day) + (lastDay ? "+" : ""));
}

// ---- DailyRewardsListItem ----

void DailyRewardsListItem::Init(const DailyReward& day, float spacing, std::optional<std::int32_t> claimableDay,
                                std::int32_t daysClaimed, std::int32_t lastDayId,
                                const std::optional<platform::Sprite>& picture) {
    // Must be stored before the UpdateUi call below, which takes the day's id from it.
    day_ = day;
    if (progressBar && progressBar->barRect && rect) {
        auto size = progressBar->barRect->sizeDelta();
        // Item width plus gap is the distance between two neighbouring items, so the bar reaches
        // the next one: an item 100 wide with a spacing of 20 gets a bar of 120.
        size.x = rect->sizeDelta().x + spacing;
        progressBar->barRect->SetSizeDelta(size);
    }
    if (rewardView) rewardView->BindReward(day.reward, picture);
    UpdateUi(claimableDay, daysClaimed, lastDayId);
}

// Puts the item into one of three states that exclude each other: claimable, collected or future.
// It sets every visual from scratch, so it can be called again at any time with new numbers.
void DailyRewardsListItem::UpdateUi(std::optional<std::int32_t> claimableDay, std::int32_t daysClaimed,
                                    std::int32_t lastDayId) {
    const auto id = day_.dayId;
    const bool claimable = claimableDay == id;
    const bool collected = Collected(id, claimableDay, daysClaimed);
    const bool future = !claimable && !collected;
    const bool last = id == lastDayId;
    if (rewardGroup) rewardGroup->SetAlpha(claimable ? 1.0f : unavailableRewardAlpha);
    const auto colour = claimable ? platform::Color::white() : unavailableBackgroundColor;
    if (background) {
        // Claimable and collected days share the gold sprite. The colour tells them apart, since
        // only the claimable day is drawn in plain white.
        background->SetSprite(future ? standardBackground : goldBackground);
        background->SetColor(colour);
    }
    if (repeatIcon) {
        repeatIcon->SetSprite(future ? repeatBlue : repeatGold);
        repeatIcon->SetColor(colour);
        repeatIcon->gameObject().SetActive(last);
    }
    if (checkMark) checkMark->gameObject().SetActive(collected);
    if (particles) particles->SetActive(claimable);
    if (progressBar) {
        progressBar->UpdateUi(id, collected, claimableDay, daysClaimed, last);
        // No day follows the last one, so its bar has nothing to lead to.
        if (progressBar->bar) progressBar->bar->gameObject().SetActive(!last);
    }
}

// Plays the change from claimable to collected and ends on the colours and alpha that UpdateUi
// gives a collected day. All parts are joined, so they run side by side. The starting values are
// set at once, before the returned tween advances.
platform::Tween DailyRewardsListItem::CollectTween() {
    auto sequence = platform::Tweens::NewSequence();
    if (checkMark) {
        auto* markRect = checkMark->gameObject().GetComponent<platform::RectTransform>().get();
        if (markRect) markRect->SetLocalScale(platform::Vector3(2, 2, 1));
        // Made transparent before it is activated, so the mark doesn't flash at full strength
        // before the fade.
        checkMark->SetColor(checkMark->color().WithAlpha(0));
        checkMark->gameObject().SetActive(true);
        sequence = sequence.Join(platform::FadeTo(*checkMark, 1, checkMarkFadeDuration));
        if (markRect) sequence = sequence.Join(platform::ScaleTo(*markRect, 1.0f, checkMarkScaleDuration).SetEase(platform::Ease::InQuart));
    }
    if (particles) particles->SetActive(false);
    if (background) sequence = sequence.Join(platform::ColorTo(*background, unavailableBackgroundColor, colorChangeDuration));
    if (repeatIcon) sequence = sequence.Join(platform::ColorTo(*repeatIcon, unavailableBackgroundColor, colorChangeDuration));
    if (rewardGroup) sequence = sequence.Join(platform::FadeTo(*rewardGroup, unavailableRewardAlpha, colorChangeDuration));
    return sequence.SetTarget(*this);
}

// ---- DailyRewardsWindow ----

platform::Observable<platform::Unit> DailyRewardsWindow::OnCollectButtonClicked() const {
    // Without a button the stream never emits, so callers can subscribe without a check of their
    // own.
    return collectButton ? collectButton->onClick() : platform::Observable<platform::Unit>::Never();
}

std::string DailyRewardsWindow::ComeBackText(std::chrono::milliseconds left) {
    return I18n::Get("COME_BACK_IN") + ": " + TimeSpanExtensions::StandardFormat(left) + "\n" +
           I18n::Get("AND_GET_A_NEW_REWARD");
}

// Rebuilds the row from nothing. Expects the days sorted by id, because the last element gives the
// last day's id; an empty ladder gives 0.
void DailyRewardsWindow::Init(const std::vector<DailyReward>& days, std::optional<std::int32_t> claimableDay,
                              std::int32_t daysClaimed) {
    if (list) TransformExtensions::Clear(list->gameObject());
    items_.clear();
    lastDayId_ = days.empty() ? 0 : days.back().dayId;
    // Each currency counts its own days to pick a picture. For coins, tokens, coins the tiers are
    // coin 0, token 0, coin 1. Plain and scaled coins share one counter, and only a reward's first
    // component is looked at. Other rewards pass no picture.
    std::int32_t coinTier = 0, tokenTier = 0;
    for (const auto& day : days) {
        std::optional<platform::Sprite> picture;
        if (!day.reward.components.empty()) {
            const auto type = day.reward.components.front().type;
            if (type == RewardType::COINS || type == RewardType::SCALED_COINS)
                picture = currencyByTier.GetCurrencySpriteByTier(type, coinTier++);
            else if (type == RewardType::TOKENS)
                picture = currencyByTier.GetCurrencySpriteByTier(type, tokenTier++);
        }
        if (!itemTemplate || !list) continue;
        auto item = itemTemplate.Instantiate(list->gameObject().ref());
        if (!item) continue;
        item->gameObject().SetName("Day" + std::to_string(day.dayId));
        if (item->rect) {
            const float width = item->rect->sizeDelta().x + listSpacing;
            // Centres the row on the list. With 7 days and a step of 120 the first item sits at
            // -360 and the last at 360. The subtraction can't wrap, as the loop body runs only
            // when there is at least one day.
            const float first = -width * static_cast<float>(days.size() - 1) / 2;
            // items_.size() is the index of this item, so the item must be added to items_ after
            // it is placed.
            item->rect->SetAnchoredPosition({first + width * static_cast<float>(items_.size()), 0});
        }
        item->Init(day, listSpacing, claimableDay, daysClaimed, lastDayId_, picture);
        items_.push_back(item);
    }
    // The items have their state already; this call finds the claimable item and sets up the
    // button and the come back text.
    UpdateUi(claimableDay, daysClaimed, lastDayId_);
}

// Redraws the existing items without rebuilding them. It also undoes what PlayCollect leaves
// behind: a faded, disabled button and a visible come back text.
void DailyRewardsWindow::UpdateUi(std::optional<std::int32_t> claimableDay, std::int32_t daysClaimed,
                                  std::int32_t lastDayId) {
    lastDayId_ = lastDayId;
    // Cleared first, so that with no claimable day no item from an earlier state is left for
    // PlayCollect to animate.
    claimableItem_ = {};
    lastClaimedItem_ = {};
    for (auto& item : items_) {
        if (!item) continue;
        item->UpdateUi(claimableDay, daysClaimed, lastDayId);
        if (item->Day().dayId == claimableDay) claimableItem_ = item;
        if (item->Day().dayId == daysClaimed) lastClaimedItem_ = item;
    }
    if (collectButton) {
        collectButton->gameObject().SetActive(claimableDay.has_value());
        collectButton->SetInteractable(claimableDay.has_value());
    }
    if (collectButtonGroup) collectButtonGroup->SetAlpha(1);
    if (comeBackText) {
        comeBackText->gameObject().SetActive(!claimableDay);
        comeBackText->SetColor(comeBackText->color().WithAlpha(1));
    }
}

void DailyRewardsWindow::UpdateTimer(std::chrono::milliseconds left) {
    if (comeBackText) comeBackText->SetText(ComeBackText(left));
}

void DailyRewardsWindow::Start() {
    auto self = RefAs<DailyRewardsWindow>();
    if (closeButton)
        closeButton->onClick()
            .Subscribe([self](platform::Unit) {
                if (self) self->CloseWindow();
            })
            .AddTo(*this);
    // The list shows the whole ladder at once, so the claimable and the last claimed day are in view.
}

// With a level up the effect goes first and Update starts the collect animation later. If the
// effect has no template or can't be created, the collect animation starts at once.
void DailyRewardsWindow::ShowCollectAnimation(bool levelUp, std::int32_t level) {
    if (levelUp && levelUpEffect) {
        shownLevelUp_ = levelUpEffect.Instantiate(gameObject().ref());
        if (shownLevelUp_) {
            shownLevelUp_->Init(level);
            collectAfterLevelUp_ = true;
            return;
        }
    }
    PlayCollect();
}

void DailyRewardsWindow::Update() {
    // An empty reference counts as finished, just like an effect that is about to be destroyed, so
    // the collect animation isn't held up by an effect that has gone.
    if (!collectAfterLevelUp_ || (shownLevelUp_ && !shownLevelUp_->IsDestroyRequested())) return;
    // Cleared before playing, so the animation starts once and not on every frame.
    collectAfterLevelUp_ = false;
    PlayCollect();
}

void DailyRewardsWindow::PlayCollect() {
    // Disabled before the fade, so the button can't send another tap while it is still partly
    // visible.
    if (collectButton) collectButton->SetInteractable(false);
    auto sequence = platform::Tweens::NewSequence();
    if (comeBackText) {
        comeBackText->SetColor(comeBackText->color().WithAlpha(0));
        comeBackText->gameObject().SetActive(true);
        sequence = sequence.Join(platform::FadeTo(*comeBackText, 1, buttonFadeDuration));
    }
    if (collectButtonGroup) sequence = sequence.Join(platform::FadeTo(*collectButtonGroup, 0, buttonFadeDuration));
    // Relies on the item found by the latest UpdateUi. Redrawing with no claimable day before this
    // point would leave the item out of the animation.
    if (claimableItem_) sequence = sequence.Join(claimableItem_->CollectTween());
    collect_ = sequence.SetTarget(*this);
}

void DailyRewardsWindow::OnDestroy() {
    // The sequence works on the window's widgets, so it is stopped before the base class tears
    // down.
    collect_.Kill();
    BaseWindowScript::OnDestroy();
}

// ---- DailyRewardsController ----

std::string DailyRewardsController::RedeemDayKey() {
    // One entry per user, so accounts on the same device don't share the record. Without a user
    // the id is 0.
    const auto& user = GameData::User();
    return "DAILY_REWARDS_REDEEM_REWARD_DAY_USER_" + std::to_string(user ? user->id : 0);
}

// Compares a record on the device, not the server's answer. It decides whether a finished load
// opens the window by itself; whether a day can be collected comes from the response's
// claimableDayId.
bool DailyRewardsController::WasDailyRewardClaimedToday() {
    return platform::Engine::Current().Service<platform::Preferences>().GetString(RedeemDayKey()) ==
           std::to_string(DateTimeUtil::DayOfYear(AbsoluteTime::GetUtcTime()));
}

void DailyRewardsController::SetDailyRewardClaimedToday() {
    auto& preferences = platform::Engine::Current().Service<platform::Preferences>();
    preferences.SetString(RedeemDayKey(), std::to_string(DateTimeUtil::DayOfYear(AbsoluteTime::GetUtcTime())));
    preferences.Save();
}

DailyRewardsWS& DailyRewardsController::Ws() {
    // Created on first use; an endpoint that is already set is kept.
    if (!endpoint) endpoint = std::make_shared<DailyRewardsWS>();
    return *endpoint;
}

void DailyRewardsController::Start() {
    // During a tutorial nothing is set up here: no load, no button or countdown subscription and
    // no countdown.
    if (TutorialsManager::instanceExists() && TutorialsManager::instance()->IsAnyTutorialActive()) return;
    LoadDays(false);
    auto self = RefAs<DailyRewardsController>();
    if (button)
        subscriptions_.Add(button->onClick().Subscribe([self](platform::Unit) {
            if (self) self->OnWindowOpenButtonClicked();
        }));
    if (countdown) {
        subscriptions_.Add(countdown->OnTick().Subscribe([self](std::chrono::milliseconds left) {
            if (self) self->OnTimerTick(left);
        }));
        subscriptions_.Add(countdown->OnCountDownComplete().Subscribe([self](platform::Unit) {
            if (self) self->OnCountdownComplete();
        }));
    }
    StartCountdown();
}

void DailyRewardsController::OnDestroy() {
    load_.Dispose();
    subscriptions_.Dispose();
}

void DailyRewardsController::StartCountdown() {
    if (countdown) countdown->StartCountdown(AbsoluteTime::UtcMidnight(), 1);
}

// Runs one load at a time; a call during a load or a claim is dropped. updateWindow says whether
// an already open window is redrawn when the days arrive. A failed request is logged and tried
// again after kRetrySeconds.
void DailyRewardsController::LoadDays(bool updateWindow) {
    if (loading_) return;
    loading_ = true;
    auto self = RefAs<DailyRewardsController>();
    load_.Set(platform::RetryWithDelay(Ws().GetDailyRewardsData(), platform::kRetryForever, kRetrySeconds,
                                       [](std::exception_ptr error) { ExceptionExtensions::LogException(error); })
                  .Finally([self] {
                      if (!self) return;
                      // Runs after the handlers below, and also when the load is disposed.
                      // OnDaysLoaded and OnDaysLoadingFail therefore still see waitingForWindow_
                      // as the button's tap left it.
                      if (self->waitingForWindow_) LoadingScreenManager::HideLoadingScreen();
                      self->loading_ = false;
                      self->waitingForWindow_ = false;
                  })
                  .Subscribe(
                      [self, updateWindow](const DailyRewardsResponse& answer) {
                          if (!self) return;
                          // An exception while the answer is handled is reported like a failed
                          // load instead of escaping into the stream.
                          try {
                              auto sorted = answer;
                              // The answer is const, so a copy is sorted. OnDaysLoaded and the
                              // window both take the last element as the last day of the ladder.
                              std::stable_sort(sorted.dailyRewards.begin(), sorted.dailyRewards.end(),
                                               [](const DailyReward& a, const DailyReward& b) { return a.dayId < b.dayId; });
                              self->OnDaysLoaded(sorted, updateWindow);
                          } catch (...) {
                              self->OnDaysLoadingFail(std::current_exception());
                          }
                      },
                      [self](std::exception_ptr error) {
                          if (self) self->OnDaysLoadingFail(error);
                      }));
}

void DailyRewardsController::OnDaysLoadingFail(std::exception_ptr error) {
    ExceptionExtensions::LogException(error);
    // The player sees the message only when waiting for the window or looking at it; a background
    // load fails with just a log entry.
    if (waitingForWindow_ || WindowOpen())
        DialogBuilder::ShowSimpleInformationDialog(ExceptionExtensions::ParsePotentialWwwErrorMessage(error).message);
}

// A window that is already on its way out counts as closed.
bool DailyRewardsController::WindowOpen() const { return window_ && !window_->IsDestroyRequested(); }

void DailyRewardsController::OnDaysLoaded(const DailyRewardsResponse& answer, bool updateWindow) {
    response_ = answer;
    // An empty ladder replaces response_, but the dot, days_ and lastDayId_ keep their former
    // values and no window is opened from here.
    if (answer.dailyRewards.empty()) return;
    lastDayId_ = answer.dailyRewards.back().dayId;
    days_.clear();
    for (const auto& day : answer.dailyRewards) days_[day.dayId] = day;
    if (infoDot) infoDot->SetActive(answer.claimableDayId.has_value());
    // After midnight the countdown has run out, so the load that follows starts the next one.
    if (countdown && !countdown->DuringCountdown()) StartCountdown();
    if (WindowOpen()) {
        // After a claim the days are reloaded with updateWindow false, because a redraw would
        // reset the button and text that the collect animation is fading.
        if (updateWindow) window_->UpdateUi(answer.claimableDayId, answer.daysClaimed, lastDayId_);
        return;
    }
    // Opens for a player who tapped during the load, or unasked when the device has no claim
    // recorded for today.
    if (waitingForWindow_ || !WasDailyRewardClaimedToday()) OpenWindow();
}

void DailyRewardsController::OnWindowOpenButtonClicked() {
    if (loading_) {
        // The days are still on their way, so the tap is remembered. OnDaysLoaded opens the window
        // and the end of the load hides this screen.
        LoadingScreenManager::ShowLoadingScreen(LoadingScreenType::DIMMING_LOADING_SCREEN);
        waitingForWindow_ = true;
        return;
    }
    if (!response_) return;
    OpenWindow();
    waitingForWindow_ = false;
}

void DailyRewardsController::OpenWindow() {
    if (!response_ || !WindowsSpawner::instanceExists()) return;
    auto opened = WindowsSpawner::instance()->DailyRewardWindow();
    window_ = opened ? opened->gameObject().GetComponent<DailyRewardsWindow>() : Ref<DailyRewardsWindow>{};
    if (!window_) return;
    window_->Init(response_->dailyRewards, response_->claimableDayId, response_->daysClaimed);
    auto self = RefAs<DailyRewardsController>();
    // Tied to the window rather than to subscriptions_, so the subscription goes with its window
    // and reopening doesn't pile them up on the controller.
    window_->OnCollectButtonClicked()
        .Subscribe([self](platform::Unit) {
            if (self) self->OnCollectButtonClicked();
        })
        .AddTo(*window_);
    // Fills in the time at once instead of leaving the text unset until the next tick. With
    // midnight 90 minutes away it passes 5,400,000 ms.
    window_->UpdateTimer(std::chrono::milliseconds(DateTimeUtil::ToUnixMillis(AbsoluteTime::UtcMidnight()) -
                                                   AbsoluteTime::GetUTCTimeMillis()));
}

void DailyRewardsController::OnTimerTick(std::chrono::milliseconds left) {
    if (WindowOpen()) window_->UpdateTimer(left);
}

void DailyRewardsController::OnCountdownComplete() {
    // A reload now would replace the response that the running collection is checked against in
    // OnRewardCollected.
    if (collectingReward_) return;
    // A load still under way may carry the old day's state, so it is dropped. A disposed
    // SerialDisposable disposes whatever it is given next, hence the new one. loading_ must be
    // false or LoadDays would return at once.
    load_.Dispose();
    load_ = platform::SerialDisposable();
    loading_ = false;
    LoadDays(true);
}

void DailyRewardsController::OnCollectButtonClicked() {
    if (loading_ || !response_) return;
    // Both no claimable day and an id that isn't in the ladder end up as days_.end().
    const auto day = response_->claimableDayId ? days_.find(*response_->claimableDayId) : days_.end();
    if (day == days_.end()) {
        platform::Log::Error("Potential reward cannot be null!");
        return;
    }
    if (!WindowsSpawner::instanceExists()) return;
    rewardsWindow_ = WindowsSpawner::instance()->RewardsWindow();
    if (!rewardsWindow_) return;
    // Set while the player is still choosing, before any request, so that midnight doesn't reload
    // the days under the open rewards window.
    collectingReward_ = true;
    auto self = RefAs<DailyRewardsController>();
    // Deferred mode shows the reward first and reports the player's choice; the claim is sent only
    // after that.
    subscriptions_.Add(rewardsWindow_->ShowRewardsWindowInDeferredMode(day->second.reward, true, "")
                           .Subscribe([self](const RewardsWindow::DeferredModeCallback& choice) {
                               if (self) self->Claim(choice.DoubleRewardForAd, choice.UseAdCoupon);
                           }));
}

void DailyRewardsController::Claim(bool doubledForAd, bool useAdCoupon) {
    // Shares the flag with LoadDays, so loads and further collect taps are ignored until the claim
    // ends.
    loading_ = true;
    LoadingScreenManager::ShowLoadingScreen(LoadingScreenType::DIMMING_LOADING_SCREEN);
    auto self = RefAs<DailyRewardsController>();
    // Shared between the callbacks, which outlive this call. On success OnRewardCollected may
    // already have started a new load; without this check the Finally step would clear loading_
    // for that load too early.
    auto done = std::make_shared<bool>(false);
    subscriptions_.Add(Ws().CollectReward(doubledForAd, useAdCoupon)
                           .Finally([self, done] {
                               // A cancellation: neither answer nor failure came.
                               if (*done || !self) return;
                               self->collectingReward_ = self->loading_ = false;
                               LoadingScreenManager::HideLoadingScreen();
                           })
                           .Subscribe(
                               [self, done](const DailyRewardClaimResponse& answer) {
                                   *done = true;
                                   if (self) self->OnRewardCollected(answer);
                               },
                               [self, done](std::exception_ptr error) {
                                   *done = true;
                                   if (self) self->OnRewardCollectFail(error);
                               }));
}

void DailyRewardsController::OnRewardCollected(const DailyRewardClaimResponse& answer) {
    if (infoDot) infoDot->SetActive(false);
    const auto& claim = answer.claimedRewards;
    // The rewards window was opened with the ladder's reward; the server's answer now supplies
    // what was really granted, doubled or not.
    if (claim.claimedReward) RewardsWindow::UpdateWithDoubledReward(rewardsWindow_, *claim.claimedReward);
    // Must come before LoadDays below, which does nothing while loading_ is set.
    collectingReward_ = loading_ = false;
    LoadingScreenManager::HideLoadingScreen();
    if (auto& user = GameData::User()) {
        user->UpdateAll(claim.updatedUser);
        user->LastLevelUpReward = claim.levelUpdate;
    }
    // Recorded before the reload, so OnDaysLoaded doesn't open the window again if the player has
    // closed it in the meantime.
    SetDailyRewardClaimedToday();
    // response_ is still the one the claim was made from. If the server claimed that very day, the
    // window animates the change and the days are reloaded quietly.
    if (response_ && answer.claimedDayId == response_->claimableDayId) {
        if (WindowOpen()) {
            const auto& user = GameData::User();
            // The user has been updated above, so this is the level after the claim, or 0 without
            // a user or profile.
            window_->ShowCollectAnimation(claim.levelUpdate.has_value(),
                                          user && user->profile ? user->profile->level.Value() : 0);
        }
        LoadDays(false);
    } else if (WindowOpen()) {
        // The server claimed another day than the one shown, so the window is redrawn without
        // animation. A claimedDayId of 3 marks days 1 to 3 as collected, with nothing left to
        // claim.
        window_->UpdateUi(std::nullopt, answer.claimedDayId, lastDayId_);
    }
}

// response_ and the window stay as they were, so the day is still claimable. Clearing the flags
// lets the player tap collect again.
void DailyRewardsController::OnRewardCollectFail(std::exception_ptr error) {
    ExceptionExtensions::LogException(error);
    collectingReward_ = loading_ = false;
    LoadingScreenManager::HideLoadingScreen();
    DialogBuilder::ShowSimpleInformationDialog(ExceptionExtensions::ParsePotentialWwwErrorMessage(error).message);
}

}  // namespace game
