// The lobby's entry to the event calendars. During the season (the configured first and last UTC days
// on the server-anchored clock, or always in a development build so configured) the lobby shows the
// calendar button: its indicator shows while a door can be collected, it is enabled once a calendar
// exists, and a tap opens the window (loading the calendars first behind the loading screen when none
// are held). The first load of the lobby opens the window by itself once per UTC day for each
// player. During a tutorial the button shows, does nothing and nothing is loaded. Main thread only.
#pragma once

#include <optional>
#include <string>

#include "events/calendar/EventCalendarDataSource.h"
#include "foundation/time/MarkedDateTime.h"
#include "platform/engine/Component.h"
#include "platform/engine/Template.h"
#include "platform/rx/Disposable.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/Effects.h"

namespace game {

class EventCalendarWindow;

// The season, from data/events/event_calendar.json: dates written year-month-day, read as UTC days.
struct EventCalendarConfig {
    static constexpr const char* kFile = "events/event_calendar.json";

    std::string showFromDate;
    std::string showToDate;
    bool alwaysShowInDevEnvironment = false;

    // From the shipped file; a missing or unreadable file logs and gives a season that never comes.
    static EventCalendarConfig Load();
    // Today's UTC date between the two days, both included; a missing or unreadable date leaves that
    // end open.
    bool IsCalendarAvailableToday() const;
    bool IsCalendarAvailable() const;
    // The date part of the text as a UTC date; none, with a warning, when it does not read.
    static std::optional<MarkedDateTime> ParseDate(const std::string& text);
};

class EventCalendarButton : public platform::Component {
public:
    // Editor values.
    platform::Ref<platform::Button> button;
    platform::Ref<platform::GameObject> indicator;
    platform::Ref<platform::UiColorEffect> greyscale;

    platform::Observable<platform::Unit> OnClick() const;
    void ShowIndicator(bool shown);
    bool Interactable() const { return button && button->interactable(); }
    void SetInteractable(bool interactable);
};

// The day of the year on which the signed-in player last saw the window, in the preferences.
class EventCalendarUtil {
public:
    static std::string EventCalendarKey();
    static bool WasCalendarShownToday();
    static void MarkCalendarAsShownToday();
};

class EventCalendarMainMenuController : public platform::Component {
public:
    // Editor values.
    platform::Ref<EventCalendarButton> button;
    platform::Template<EventCalendarWindow> calendarWindow;
    EventCalendarConfig config;

    void OnCalendarButtonClicked();
    const platform::Ref<EventCalendarWindow>& OpenedWindow() const { return opened_; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnCalendarStateChanged(const EventCalendarDataSource::CalendarList& list);
    void LoadCalendarData();
    void ShowCalendar();
    bool WindowOpen() const;

    platform::Ref<EventCalendarWindow> opened_;
    bool openingRequested_ = false;
    platform::SerialDisposable load_;
    platform::CompositeDisposable subscriptions_;
};

// The calendar window of the shipped calendars: two pages (24 and 10 doors) with their titles, the
// page buttons, five main rewards under the bar, over the ZiviVizori bonus background.
platform::Template<EventCalendarWindow> EventCalendarWindowTemplate();

// The lobby's calendar button at the given place of the canvas, with its controller.
platform::Ref<EventCalendarMainMenuController> AddEventCalendarLobbyEntry(const platform::Ref<platform::GameObject>& canvas,
                                                                          platform::Vector2 position);

}  // namespace game
