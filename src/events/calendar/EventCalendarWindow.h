// The event calendar window: one page of doors per configured calendar, the progress bar below them
// and, with more than one page, the page swiper. EventCalendarController draws the pages from the
// calendars' holder and runs a door's collection: a door without data, a collected day and a day to
// buy back each say so first; a day is collected through the rewards window in deferred mode (the
// advert doubling offered except on the calendar's last day, which asks first while other days are
// still missing), then the door opens and the page and the bar redraw. While a collection runs the
// window cannot close and doors ignore taps; a failure shows the server's message and leaves the door
// as it was. Main thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "events/calendar/EventCalendarDataSource.h"
#include "foundation/i18n/ITranslationsReloader.h"
#include "platform/engine/Template.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Observable.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/Text.h"
#include "ui/windows/BaseWindowScript.h"

namespace game {

class EventCalendarPageBehaviour;
class EventCalendarPageSwiper;
class EventCalendarProgressBar;
class LevelUpEffect;
class RewardsWindow;

// One page of the window: the calendar it shows and the window's title while it is shown (an empty key:
// the title stays).
struct EventCalendarPage {
    std::string eventName;
    platform::Ref<EventCalendarPageBehaviour> calendarPage;
    std::string pageTitleTranslationKey;
};

class EventCalendarWindow : public BaseWindowScript {
public:
    // Editor values.
    platform::Ref<platform::GameObject> loadingIndicator;
    platform::Ref<platform::Text> titleText;
    platform::Ref<platform::Button> infoButton;
    platform::Ref<platform::Button> closeButton;
    platform::Template<LevelUpEffect> levelUpEffect;

    platform::Observable<platform::Unit> OnInfoButtonClick() const;
    void ShowProgressBar(bool shown);
    void ShowLevelUpEffect();
    void ChangeTitle(const std::string& text);
    bool IsLevelUpEffectShown() const;

protected:
    void Start() override;

private:
    platform::Ref<LevelUpEffect> shownLevelUp_;
};

class EventCalendarController : public platform::Component, public ITranslationsReloader {
public:
    // Editor values.
    std::vector<EventCalendarPage> pages;
    platform::Ref<EventCalendarWindow> window;
    platform::Ref<EventCalendarProgressBar> progressBar;
    platform::Ref<EventCalendarPageSwiper> pageSwiper;

    const std::string& CurrentEventName() const { return currentEventName_; }
    bool IsRedeeming() const { return redeeming_; }
    // A tap on a door of the shown page, with its day (none: a door without data).
    void OnDayClicked(std::optional<std::int64_t> day);
    void ReloadTranslations() override { UpdateTitle(); }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnStateChanged(const EventCalendarDataSource::CalendarList& list);
    void UpdateProgress();
    void UpdateTitle();
    void OpenInfoWindow();
    std::size_t InitialPage(const EventCalendarDataSource::CalendarList& list);
    void CheckCollection(const EventCalendarResponse& calendar, const EventCalendarUserRewardResponse& entry);
    void Collect(const EventCalendarUserRewardResponse& entry, bool lastDay);
    void Redeem(std::int64_t day, bool doubled, bool useAdCoupon);
    void OnRedeemed(const EventCalendarRedeemRewardResponse& answer);
    void OnRedeemFailed(std::exception_ptr error);

    std::string currentEventName_;
    std::map<std::string, platform::Ref<EventCalendarPageBehaviour>> pagesByName_;
    platform::Ref<RewardsWindow> rewardsWindow_;
    bool redeeming_ = false;
    // A level reached by the last collection, celebrated once the rewards window is gone.
    bool pendingLevelUp_ = false;
    platform::CompositeDisposable subscriptions_;
};

}  // namespace game
