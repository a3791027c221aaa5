// The lobby's calendar entry: the season on the server-anchored clock, the window opened by itself
// once a UTC day for each player, a tap before the calendars arrived, and the button during a
// tutorial.
#include <gtest/gtest.h>

#include <string>

#include "events/CalendarTestData.h"
#include "events/calendar/EventCalendarDataSource.h"
#include "events/calendar/EventCalendarMainMenu.h"
#include "events/calendar/EventCalendarWindow.h"
#include "foundation/GameData.h"
#include "foundation/time/AbsoluteTime.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/services/Device.h"
#include "platform/services/Preferences.h"
#include "store/purchase/PurchaseManagers.h"
#include "store/support/StoreFixture.h"
#include "ui/support/TestTutorial.h"
#include "ui/tutorial/TutorialsManager.h"
#include "ui/windows/UiRoot.h"

using namespace game;
using testsupport::Reply;
using namespace calendartest;

namespace {

const std::string kList =
    R"([{"eventName":"ADVENT_CALENDAR","eventDaysCount":24,"daysRewards":[{"day":)" + std::to_string(kDec1 + 9 * kDay) +
    R"(,"isPossibleToCollect":true}]}])";

EventCalendarConfig Season(std::string to = "2026-12-24", bool dev = false) {
    return {"2026-12-01", std::move(to), dev};
}

class CalendarLobby : public storetest::StoreFixture {
protected:
    CalendarLobby() {
        AbsoluteTime::UpdateTimeReference(kDec1 + 9 * kDay + 3'600'000);
        server.On("GET", kCalendars, Reply::Ok(kList));
        frames.engine().scenes().Register("Lobby", [this] {
            const bool tutorial = tutorial_;
            BuildUiRoot();
            auto managers = platform::GameObject::Create("Managers");
            CreatePurchaseManagers(managers);
            managers->AddComponent<EventCalendarDataSource>()->endpoint = std::make_shared<EventCalendarWS>();
            if (tutorial) {
                auto made = uitest::MakeTestTutorial();
                auto object = platform::GameObject::Create("TutorialsManager");
                object->SetActive(false);
                object->AddComponent<TutorialsManager>()->gameTutorialManager = made;
                object->SetActive(true);
            }
            auto canvas = platform::GameObject::Create("MainMenu");
            AddEventCalendarLobbyEntry(canvas, {570, 350})->config = Season();
        });
    }
    // A lobby of the button and its controller over a fresh holder; with a tutorial running when asked.
    void Enter(bool tutorial = false) {
        tutorial_ = tutorial;
        frames.engine().scenes().LoadScene("Lobby");
        frames.Tick(2);
        controller = Find<EventCalendarMainMenuController>();
    }
    void WaitIdle() {
        TickStillUntil([&] { return !EventCalendarDataSource::instance()->IsLoading().Value(); }, "the load");
        frames.Advance(0.6);
    }

    platform::Ref<EventCalendarMainMenuController> controller;
    bool tutorial_ = false;
};

}  // namespace

// Catches a season that ends or starts a moment off, reads the device's zone or clock, closes when its
// end date does not read, or hides the button from a development build that asks for it.
TEST_F(CalendarLobby, TheButtonExistsFromTheFirstToTheLastDayOnTheServersClock) {
    auto& device = frames.engine().Service<platform::Device>();
    device.SetUtcOffsetMinutes(-600);
    device.SetUtcNowMillis(kDec1 - 5 * kDay);
    struct Case {
        const char* name;
        std::int64_t now;
        EventCalendarConfig config;
        bool available;
    };
    const Case cases[] = {
        {"a second before", kDec1 - 1000, Season(), false},
        {"the first moment", kDec1, Season(), true},
        {"the last second", kDec1 + 24 * kDay - 1000, Season(), true},
        {"the day after", kDec1 + 24 * kDay, Season(), false},
        {"an unreadable end", kDec1 + 60 * kDay, Season("soon"), true},
        {"a development build out of season", kDec1 - kDay, Season("2026-12-24", true), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AbsoluteTime::UpdateTimeReference(c.now);
        EXPECT_EQ(c.config.IsCalendarAvailable(), c.available);
    }
    EXPECT_FALSE(EventCalendarConfig::ParseDate("2026-13-01"));
    EXPECT_TRUE(EventCalendarConfig::ParseDate("2026-12-24T10:00:00"));
}

// Catches a window opened twice a day, never opened, opened for one player on another's day, or a
// tap before the list that opens nothing.
TEST_F(CalendarLobby, TheWindowOpensByItselfOnceADayForEachPlayer) {
    Enter();
    WaitIdle();
    ASSERT_TRUE(controller->OpenedWindow());
    EXPECT_TRUE(controller->button->indicator->activeSelf());
    EXPECT_TRUE(controller->button->Interactable());
    platform::GameObject::Destroy(controller->OpenedWindow()->gameObject().ref());

    Enter();
    WaitIdle();
    EXPECT_EQ(RequestsFor("GET", kCalendars), 2u);
    EXPECT_FALSE(controller->OpenedWindow()) << "seen today";

    GameData::User()->id = 18;
    Enter();
    WaitIdle();
    EXPECT_TRUE(controller->OpenedWindow()) << "another player's day";
    platform::GameObject::Destroy(controller->OpenedWindow()->gameObject().ref());

    // The next day of the year opens it again; a tap opens it whenever.
    AbsoluteTime::UpdateTimeReference(kDec1 + 10 * kDay + 3'600'000);
    Enter();
    WaitIdle();
    EXPECT_TRUE(controller->OpenedWindow());
    platform::GameObject::Destroy(controller->OpenedWindow()->gameObject().ref());
    frames.Tick();
    ASSERT_TRUE(Click(controller->button->button));
    frames.Tick();
    EXPECT_TRUE(controller->OpenedWindow());
}

// Catches a tutorial's lobby that loads the calendars, opens the window or lets the button act.
TEST_F(CalendarLobby, DuringATutorialTheButtonShowsAndDoesNothing) {
    Enter(true);
    frames.Advance(1);
    EXPECT_TRUE(controller->button->gameObject().activeSelf());
    Click(controller->button->button);
    frames.Advance(1);
    EXPECT_EQ(RequestsFor("GET", kCalendars), 0u);
    EXPECT_FALSE(controller->OpenedWindow());
}
