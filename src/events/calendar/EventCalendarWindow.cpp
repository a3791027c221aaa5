/*
 * Runs the calendar window: it chooses the starting page, draws pages, title and progress from the
 * shared calendar data, and takes a tapped day through to its collected reward. A tap passes
 * through OnDayClicked, CheckCollection, Collect and Redeem, with dialogs in between where tokens
 * or the main prize are at stake, and ends in OnRedeemed or OnRedeemFailed. currentEventName_
 * names the calendar that title, progress and taps refer to, and it follows the page swiper.
 * redeeming_ holds back taps and redraws while a request and its door opening run.
 */
#include "events/calendar/EventCalendarWindow.h"

#include <algorithm>
#include <utility>

#include "events/calendar/EventCalendarDays.h"
#include "events/calendar/EventCalendarPageSwiper.h"
#include "events/calendar/EventCalendarProgressBar.h"
#include "events/calendar/EventCalendarTexts.h"
#include "foundation/ExceptionExtensions.h"
#include "foundation/GameData.h"
#include "foundation/i18n/I18n.h"
#include "foundation/time/AbsoluteTime.h"
#include "foundation/time/DateTimeUtil.h"
#include "platform/engine/GameObject.h"
#include "store/window/NotEnoughTokensWindow.h"
#include "ui/dialogs/DialogBuilder.h"
#include "ui/levelup/LevelUpEffect.h"
#include "ui/loading/LoadingScreenManager.h"
#include "ui/rewards/RewardsWindow.h"
#include "ui/windows/WindowsSpawner.h"

namespace game {

namespace {

// Counts as 0 while there is no user or profile, so a door with a price is then refused for lack
// of tokens.
std::int64_t PlayerTokens() {
    const auto& user = GameData::User();
    return user && user->profile ? user->profile->tokens.Value() : 0;
}

}  // namespace

// ---- EventCalendarWindow ----

void EventCalendarWindow::Start() {
    if (!closeButton) return;
    closeButton->onClick()
        .Subscribe([self = RefAs<EventCalendarWindow>()](platform::Unit) {
            if (self) self->CloseWindow();
        })
        .AddTo(*this);
}

// Without an info button the stream simply stays silent, so callers can subscribe without checking
// for the button.
platform::Observable<platform::Unit> EventCalendarWindow::OnInfoButtonClick() const {
    return infoButton ? infoButton->onClick() : platform::Observable<platform::Unit>::Never();
}

void EventCalendarWindow::ShowProgressBar(bool shown) {
    if (loadingIndicator) loadingIndicator->SetActive(shown);
}

void EventCalendarWindow::ShowLevelUpEffect() {
    if (!levelUpEffect) return;
    const auto& user = GameData::User();
    shownLevelUp_ = levelUpEffect.Instantiate(gameObject().ref());
    if (shownLevelUp_ && user && user->profile) shownLevelUp_->Init(user->profile->level.Value());
}

bool EventCalendarWindow::IsLevelUpEffectShown() const {
    return shownLevelUp_ && !shownLevelUp_->IsDestroyRequested();
}

void EventCalendarWindow::ChangeTitle(const std::string& text) {
    if (titleText) titleText->SetText(text);
}

// ---- EventCalendarController ----

void EventCalendarController::Start() {
    if (pages.empty()) return;
    currentEventName_ = pages.front().eventName;
    // If two pages carry the same event name, emplace keeps the first.
    for (const auto& page : pages) pagesByName_.emplace(page.eventName, page.calendarPage);
    auto self = RefAs<EventCalendarController>();
    const bool holder = EventCalendarDataSource::instanceExists();
    const auto list = holder ? EventCalendarDataSource::instance()->CurrentState() : nullptr;
    if (pageSwiper) {
        // The name switches when the swipe starts; the title and the progress are redrawn from it
        // later, once the title is hidden.
        subscriptions_.Add(pageSwiper->OnPageSwipeStarted().Subscribe([self](std::size_t index) {
            if (self && index < self->pages.size()) self->currentEventName_ = self->pages[index].eventName;
        }));
        subscriptions_.Add(pageSwiper->OnTitleHidden().Subscribe([self](std::size_t) {
            if (!self) return;
            self->UpdateTitle();
            self->UpdateProgress();
        }));
        std::vector<platform::Ref<EventCalendarPageBehaviour>> views;
        for (const auto& page : pages) views.push_back(page.calendarPage);
        // InitialPage also sets currentEventName_, so this has to come before UpdateTitle below.
        pageSwiper->Init(std::move(views), InitialPage(list));
    }
    // The day views are prepared before the state subscription is made, since its handler calls
    // Init on the pages.
    for (const auto& page : pages)
        if (page.calendarPage) page.calendarPage->PreInitDays();
    if (holder) {
        auto* data = EventCalendarDataSource::instance();
        subscriptions_.Add(data->CalendarState().Subscribe([self](const EventCalendarDataSource::CalendarList& state) {
            if (self) self->OnStateChanged(state);
        }));
        subscriptions_.Add(data->IsLoading().Subscribe([self](bool loading) {
            if (self && self->window) self->window->ShowProgressBar(loading);
        }));
    }
    if (window)
        subscriptions_.Add(window->OnInfoButtonClick().Subscribe([self](platform::Unit) {
            if (self) self->OpenInfoWindow();
        }));
    UpdateTitle();
    for (const auto& page : pages) {
        if (!page.calendarPage) continue;
        subscriptions_.Add(page.calendarPage->OnDayClick().Subscribe([self](std::optional<std::int64_t> day) {
            if (self) self->OnDayClicked(day);
        }));
    }
}

void EventCalendarController::OnDestroy() { subscriptions_.Dispose(); }

// Picks the first page whose last day is not before today, and page 0 when there is no list or no
// such page. With days stamped at UTC midnight, page 0 ending on the 24th and page 1 on the 31st,
// the 24th still gives page 0 and the 25th gives page 1. The last entry of a calendar is taken as
// its latest day, so the days need to be in order.
std::size_t EventCalendarController::InitialPage(const EventCalendarDataSource::CalendarList& list) {
    const auto today = DateTimeUtil::ToUnixMillis(AbsoluteTime::LastUtcMidnight());
    for (std::size_t i = 0; list && i < pages.size(); ++i) {
        const auto calendar = std::find_if(list->begin(), list->end(), [&](const EventCalendarResponse& c) {
            return c.eventName == pages[i].eventName;
        });
        if (calendar == list->end() || calendar->daysRewards.empty()) continue;
        if (calendar->daysRewards.back().day >= today) {
            currentEventName_ = pages[i].eventName;
            return i;
        }
    }
    currentEventName_ = pages.front().eventName;
    return 0;
}

void EventCalendarController::OnStateChanged(const EventCalendarDataSource::CalendarList& list) {
    // A list that arrives during a redeem is left undrawn, so it does not redraw the door while it
    // opens; OnRedeemed draws the current list afterwards.
    if (redeeming_ || !list) return;
    for (const auto& page : pages) {
        if (!page.calendarPage) continue;
        const auto calendar = std::find_if(list->begin(), list->end(), [&](const EventCalendarResponse& c) {
            return c.eventName == page.eventName;
        });
        if (calendar != list->end()) page.calendarPage->Init(*calendar);
    }
    UpdateProgress();
}

void EventCalendarController::UpdateProgress() {
    const auto* calendar = EventCalendarDataSource::GetCalendarDataByEventName(currentEventName_);
    if (!calendar || !progressBar) return;
    // Having no door to collect counts as today being done, which also covers days on which this
    // calendar has no open door.
    const bool todayCollected =
        std::none_of(calendar->daysRewards.begin(), calendar->daysRewards.end(),
                     [](const EventCalendarUserRewardResponse& day) { return day.isPossibleToCollect; });
    progressBar->UpdateProgressBar(*calendar, todayCollected);
}

void EventCalendarController::UpdateTitle() {
    if (!window) return;
    const auto page = std::find_if(pages.begin(), pages.end(),
                                   [&](const EventCalendarPage& p) { return p.eventName == currentEventName_; });
    if (page == pages.end() || page->pageTitleTranslationKey.empty()) return;
    window->ChangeTitle(I18n::Get(page->pageTitleTranslationKey));
}

void EventCalendarController::OpenInfoWindow() {
    DialogBuilder(I18n::Get("EVENT_CALENDAR"), I18n::Get("EVENT_CALENDAR_INFO")).Simple({}).Show();
}

// Sorts a tap by the state of its day: a collected day is only reported, a collectable one goes
// straight on, and any other day of the calendar is first offered for tokens. Taps are dropped
// while a redeem or a load runs, and a day the current calendar does not hold does nothing.
void EventCalendarController::OnDayClicked(std::optional<std::int64_t> day) {
    if (redeeming_) return;
    if (EventCalendarDataSource::instanceExists() && EventCalendarDataSource::instance()->IsLoading().Value()) return;
    if (!day) {
        DialogBuilder::ShowSimpleInformationDialog(I18n::Get("EVENT_CALENDAR_WINDOW_OPEN_ERROR"));
        return;
    }
    const auto* calendar = EventCalendarDataSource::GetCalendarDataByEventName(currentEventName_);
    if (!calendar) return;
    const auto entry = std::find_if(calendar->daysRewards.begin(), calendar->daysRewards.end(),
                                    [&](const EventCalendarUserRewardResponse& d) { return d.day == *day; });
    if (entry == calendar->daysRewards.end()) return;
    if (entry->isCollected) {
        DialogBuilder::ShowSimpleInformationDialog(I18n::Get("REWARD_ALREADY_COLLECTED"));
        return;
    }
    // Copies: the list may be replaced while a dialog is open.
    auto kept = *calendar;
    auto keptEntry = *entry;
    if (keptEntry.isPossibleToCollect) {
        CheckCollection(kept, keptEntry);
        return;
    }
    auto self = RefAs<EventCalendarController>();
    const auto message = FillCalendarText(I18n::Get("UNLOCK_CALENDAR_WINDOW_DIALOG_CONTENT"),
                                          {std::to_string(kept.purchasePastDayRewardCost), std::to_string(PlayerTokens())});
    DialogBuilder(I18n::Get("UNLOCK_WINDOW"), message)
        .Alert([self, kept, keptEntry] {
            if (self) self->CheckCollection(kept, keptEntry);
        },
               {})
        .Show();
}

// Makes the last checks before the rewards window. The balance is read here, after the unlock
// dialog was confirmed, so tokens gained or spent while it stood open are counted.
void EventCalendarController::CheckCollection(const EventCalendarResponse& calendar,
                                              const EventCalendarUserRewardResponse& entry) {
    const auto& days = calendar.daysRewards;
    // The final entry counts as the last day only when the list holds the whole event: with 24
    // event days, a list of 20 entries has no last day yet.
    const bool lastDay = !days.empty() && entry.day == days.back().day &&
                         static_cast<std::int64_t>(days.size()) == calendar.eventDaysCount;
    if (!entry.isPossibleToCollect && PlayerTokens() < calendar.purchasePastDayRewardCost) {
        NotEnoughTokensWindow::ShowNotEnoughTokensDialogWindow(calendar.purchasePastDayRewardCost);
        return;
    }
    // With 24 event days and 23 collected, this door completes the calendar and needs no warning;
    // with 20 collected, the last door asks for confirmation first.
    if (!lastDay || calendar.eventDaysCount == calendar.collectedDaysCount + 1) {
        Collect(entry, lastDay);
        return;
    }
    auto self = RefAs<EventCalendarController>();
    DialogBuilder(I18n::Get("CALENDAR_MAIN_PRIZE_WARNING_TITLE"), I18n::Get("CALENDAR_MAIN_PRIZE_WARNING_CONTENT"))
        .Alert([self, entry] {
            if (self) self->Collect(entry, true);
        },
               {})
        .Show();
}

// Opens the rewards window but sends nothing yet: the request waits for the choice made there,
// which says whether to double the reward and whether to use an ad coupon.
void EventCalendarController::Collect(const EventCalendarUserRewardResponse& entry, bool lastDay) {
    if (!WindowsSpawner::instanceExists()) return;
    rewardsWindow_ = WindowsSpawner::instance()->RewardsWindow();
    if (!rewardsWindow_) return;
    auto self = RefAs<EventCalendarController>();
    const auto day = entry.day;
    subscriptions_.Add(rewardsWindow_->ShowRewardsWindowInDeferredMode(entry.reward, !lastDay, "")
                           .Subscribe([self, day](const RewardsWindow::DeferredModeCallback& choice) {
                               if (self) self->Redeem(day, choice.DoubleRewardForAd, choice.UseAdCoupon);
                           }));
}

// Locks closing and sets redeeming_ before the request, so an answer or a new list that arrives at
// once already meets the right state. The data source is checked before that, because nothing
// would release the lock after an early return.
void EventCalendarController::Redeem(std::int64_t day, bool doubled, bool useAdCoupon) {
    if (!EventCalendarDataSource::instanceExists()) return;
    if (window) window->LockWindowClosing();
    redeeming_ = true;
    if (doubled) LoadingScreenManager::ShowLoadingScreen(LoadingScreenType::DIMMING_LOADING_SCREEN);
    auto self = RefAs<EventCalendarController>();
    // Finally takes the loading screen down after success and failure alike, under the same
    // condition that put it up.
    subscriptions_.Add(EventCalendarDataSource::instance()
                           ->CollectDayReward(currentEventName_, day, doubled, useAdCoupon)
                           .Finally([doubled] {
                               if (doubled) LoadingScreenManager::HideLoadingScreen();
                           })
                           .Subscribe(
                               [self](const EventCalendarRedeemRewardResponse& answer) {
                                   if (self) self->OnRedeemed(answer);
                               },
                               [self](std::exception_ptr error) {
                                   if (self) self->OnRedeemFailed(error);
                               }));
}

void EventCalendarController::OnRedeemed(const EventCalendarRedeemRewardResponse& answer) {
    const auto& claim = answer.claimedReward;
    if (auto& user = GameData::User()) {
        user->LastLevelUpReward = claim.levelUpdate;
        user->UpdateAll(claim.updatedUser);
    }
    auto self = RefAs<EventCalendarController>();
    // The common end of a successful redeem. The flag is dropped first, because OnStateChanged
    // returns early while it is set; the call then catches up on lists skipped in the meantime.
    auto finish = [self] {
        if (!self) return;
        self->redeeming_ = false;
        if (self->window) self->window->UnlockWindowClosing();
        if (EventCalendarDataSource::instanceExists())
            self->OnStateChanged(EventCalendarDataSource::instance()->CurrentState());
    };
    const auto page = pagesByName_.find(answer.eventName);
    // OpenDay is handed finish to run; with no page for the event it runs at once, as the window
    // would otherwise stay locked.
    if (page != pagesByName_.end() && page->second)
        page->second->OpenDay(answer.day, finish);
    else
        finish();
    if (claim.claimedReward) RewardsWindow::UpdateWithDoubledReward(rewardsWindow_, *claim.claimedReward);
    // Only noted here; Update shows the effect once the rewards window is out of the way.
    if (claim.levelUpdate) pendingLevelUp_ = true;
}

// Takes back the lock and the flag set by Redeem, so the day can be tapped again, and closes the
// rewards window before the error message is shown.
void EventCalendarController::OnRedeemFailed(std::exception_ptr error) {
    redeeming_ = false;
    if (window) window->UnlockWindowClosing();
    if (rewardsWindow_) rewardsWindow_->CloseWindow();
    DialogBuilder::ShowSimpleInformationDialog(ExceptionExtensions::ParsePotentialWwwErrorMessage(error).message);
}

void EventCalendarController::Update() {
    if (!pendingLevelUp_) return;
    // The effect waits until the rewards window is absent, asked to be destroyed or inactive; the
    // flag stays set meanwhile, so the next Update checks again.
    if (rewardsWindow_ && !rewardsWindow_->IsDestroyRequested() && rewardsWindow_->gameObject().activeInHierarchy())
        return;
    pendingLevelUp_ = false;
    if (window) window->ShowLevelUpEffect();
}

}  // namespace game
