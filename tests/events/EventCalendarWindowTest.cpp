// The event calendar window against the test's own game server: the doors' looks and what a tap on
// each says, the last day's confirmation and its missing double button, a collection through the
// rewards window (plain and doubled for an advert, locked while it runs, a level reached celebrated
// after the rewards window, a refusal that leaves the door), and the page the window opens on.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "events/CalendarTestData.h"
#include "events/calendar/EventCalendarDataSource.h"
#include "events/calendar/EventCalendarDays.h"
#include "events/calendar/EventCalendarMainMenu.h"
#include "events/calendar/EventCalendarPageSwiper.h"
#include "events/calendar/EventCalendarWindow.h"
#include "foundation/GameData.h"
#include "foundation/i18n/I18n.h"
#include "foundation/remote/RemoteConfig.h"
#include "foundation/time/AbsoluteTime.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "slots/machines/ZiviVizori/ui/ZiviVizoriBonusGameBackgroundTransition.h"
#include "store/ads/FreeRewardsWindow.h"
#include "store/purchase/PurchaseManagers.h"
#include "store/support/StoreFixture.h"
#include "store/window/StoreWindows.h"
#include "ui/animations/SmallAnimations.h"
#include "ui/dialogs/DialogWindow.h"
#include "ui/levelup/LevelUpEffect.h"
#include "ui/rewards/RewardsWindow.h"
#include "ui/windows/UiRoot.h"
#include "ui/windows/WindowsSpawner.h"

using namespace game;
using testsupport::Reply;
using namespace calendartest;

namespace {

struct DayData {
    std::int64_t day;
    bool collected = false, purchased = false, possible = false;
};

std::string Calendar(const std::string& name, int daysCount, int collected, const std::vector<DayData>& days) {
    std::string list;
    for (const auto& d : days)
        list += (list.empty() ? "" : ",") + std::string(R"({"day":)") + std::to_string(d.day) +
                R"(,"reward":{"components":[{"type":"COINS","value":1000}]},"isCollected":)" +
                (d.collected ? "true" : "false") + R"(,"isPurchased":)" + (d.purchased ? "true" : "false") +
                R"(,"isPossibleToCollect":)" + (d.possible ? "true" : "false") + "}";
    return R"({"eventName":")" + name + R"(","eventDaysCount":)" + std::to_string(daysCount) +
           R"(,"collectedDaysCount":)" + std::to_string(collected) +
           R"(,"lastDayRewards":[{"minimumRedeemedRewards":3,"reward":{"components":[{"type":"COINS","value":9000}]}},)"
           R"({"minimumRedeemedRewards":7,"reward":{"components":[{"type":"TOKENS","value":9}]}}],"daysRewards":[)" + list +
           R"(],"purchasePastDayRewardCost":30})";
}

// Dec 7 bought back, Dec 8 collected, Dec 9 skipped, Dec 10 today's open door; doors 5 on have no data.
const std::vector<DayData> kAdventDays = {
    {kDec10 - 3 * kDay, true, true}, {kDec10 - 2 * kDay, true}, {kDec10 - kDay}, {kDec10, false, false, true}};

std::string Answer(const std::string& name, std::int64_t day, const std::string& calendar, std::int64_t tokens,
                   const std::string& levelUpdate = "null", std::int64_t coins = 1000) {
    return R"({"claimedReward":{"claimedReward":{"components":[{"type":"COINS","value":)" + std::to_string(coins) +
           R"(}]},"updatedUser":{"id":17,"profile":{"tokens":)" + std::to_string(tokens) + R"(,"level":2}},"levelUpdate":)" +
           levelUpdate + R"(},"day":)" + std::to_string(day) + R"(,"eventName":")" + name + R"(","calendarData":)" +
           calendar + "}";
}

class CalendarWindow : public storetest::StoreFixture {
protected:
    CalendarWindow() {
        AbsoluteTime::UpdateTimeReference(kDec10 + 12 * 3'600'000);
        InstallStoreWindows();
        frames.engine().scenes().Register("Calendar", [] {
            BuildUiRoot();
            auto managers = platform::GameObject::Create("Managers");
            managers->AddComponent<RemoteConfig>();
            CreatePurchaseManagers(managers);
            managers->AddComponent<EventCalendarDataSource>()->endpoint = std::make_shared<EventCalendarWS>();
        });
    }
    void Open(const std::string& list) {
        server.On("GET", kCalendars, Reply::Ok(list));
        frames.engine().scenes().LoadScene("Calendar");
        frames.Tick(2);
        bool loaded = false;
        auto sub = EventCalendarDataSource::instance()->LoadData().Subscribe(
            [&](const std::vector<EventCalendarResponse>&) { loaded = true; }, [&](std::exception_ptr) { loaded = true; });
        TickStillUntil([&] { return loaded; }, "the calendars");
        window = WindowsSpawner::instance()->OpenWindow(EventCalendarWindowTemplate());
        frames.Advance(0.6);
        controller = window->GetComponent<EventCalendarController>();
    }
    platform::Ref<EventCalendarPageBehaviour> Page(std::size_t i) { return controller->pages.at(i).calendarPage; }
    platform::Ref<EventCalendarDayView> Door(int number, std::size_t page = 0) { return Page(page)->days.at(number - 1); }
    static bool Shown(const platform::Ref<platform::GameObject>& o) { return o && o->activeSelf(); }
    platform::Ref<DialogWindow> Dialog() { return Find<DialogWindow>(); }
    std::string DialogTitle() {
        auto dialog = Dialog();
        return dialog && dialog->titleText ? dialog->titleText->text() : std::string();
    }
    void CloseDialog() {
        if (auto dialog = Dialog()) platform::GameObject::Destroy(dialog->gameObject().ref());
        frames.Tick();
    }
    std::string CollectPath(const std::string& name, std::int64_t day) const {
        return std::string(kCalendars) + "/" + name + "/days/" + std::to_string(day) + "/collect";
    }

    platform::Ref<EventCalendarWindow> window;
    platform::Ref<EventCalendarController> controller;
};

}  // namespace

// Catches a door drawn in the wrong state (number, collected mark, price, tap, glow), and a tap that
// says the wrong thing or sends a purchase the player cannot pay.
TEST_F(CalendarWindow, EachDoorShowsItsDayAndATapSaysWhatItCan) {
    Open("[" + Calendar("ADVENT_CALENDAR", 24, 3, kAdventDays) + "]");
    struct Look {
        int door;
        bool number, collected, price, tappable, glowing;
    };
    const Look looks[] = {
        {5, true, false, false, true, false},   // no data
        {4, true, false, false, true, true},    // today's door
        {2, false, true, false, false, false},  // collected
        {3, false, false, true, true, false},   // skipped past day
        {1, false, true, false, false, false},  // bought back
    };
    for (const auto& l : looks) {
        SCOPED_TRACE("door " + std::to_string(l.door));
        auto door = Door(l.door);
        EXPECT_EQ(Shown(door->dayNumberText->gameObject().ref()), l.number);
        EXPECT_EQ(door->dayNumberText->text(), std::to_string(l.door));
        EXPECT_EQ(Shown(door->collectedIcon->gameObject().ref()), l.collected);
        EXPECT_EQ(Shown(door->skippedDayContent->gameObject().ref()), l.price);
        EXPECT_EQ(door->redeemButton->IsInteractable(), l.tappable);
        EXPECT_EQ(door->dayImage->glow->IsLightingUp(), l.glowing);
    }
    EXPECT_EQ(Door(3)->priceText->text(), "30");

    ASSERT_TRUE(Click(Door(5)->redeemButton));
    EXPECT_EQ(DialogMessage(), "This door cannot be opened yet.");
    CloseDialog();
    controller->OnDayClicked(kDec10 - 2 * kDay);
    EXPECT_EQ(DialogMessage(), "You have already collected this reward.");
    CloseDialog();

    Profile().tokens.SetValue(10);
    ASSERT_TRUE(Click(Door(3)->redeemButton));
    EXPECT_EQ(DialogTitle(), "Unlock the door");
    EXPECT_EQ(DialogMessage(), "Unlock this day for 30 tokens? You have 10 tokens.");
    frames.Advance(0.6);
    ASSERT_TRUE(Click(Dialog()->positiveButton));
    frames.Advance(0.6);
    EXPECT_EQ(DialogMessage(), I18n::Get("NOT_ENOUGH_TOKENS")) << "the store's not-enough-tokens dialog";
    EXPECT_EQ(RequestsFor("POST", CollectPath("ADVENT_CALENDAR", kDec10 - kDay)), 0u);
    EXPECT_FALSE(Find<RewardsWindow>());
}

// Catches a last day collected without the warning while days are missing, or with the double button;
// and a calendar still growing whose last listed day is taken for the last.
TEST_F(CalendarWindow, OnlyTheCalendarsTrueLastDayWarnsAndHasNoDoubling) {
    struct Case {
        const char* name;
        int daysCount;
        int collected;
        bool warned;
        bool doubling;
    };
    const Case cases[] = {
        {"the last day, a day missing", 4, 2, true, false},
        {"the last day, every other collected", 4, 3, false, false},
        {"fewer days listed than the event", 24, 2, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Open("[" + Calendar("ADVENT_CALENDAR", c.daysCount, c.collected, kAdventDays) + "]");
        ASSERT_TRUE(Click(Door(4)->redeemButton));
        frames.Advance(0.6);
        EXPECT_EQ(DialogTitle() == "The last door", c.warned);
        if (c.warned) {
            ASSERT_TRUE(Click(Dialog()->positiveButton));
            frames.Advance(0.6);
        }
        auto rewards = Find<RewardsWindow>();
        ASSERT_TRUE(rewards);
        EXPECT_EQ(rewards->doubleButton->gameObject().activeSelf(), c.doubling);
        platform::GameObject::Destroy(rewards->gameObject().ref());
        platform::GameObject::Destroy(window->gameObject().ref());
        CloseDialog();
        frames.Tick(2);
    }
}

// Catches a collection sent with the wrong flags, a window that closes or a door that reacts while it
// runs, a doubled reward not redrawn, a celebration over the rewards window, a refusal that changes
// the door or keeps the window locked, and a bought-back door whose opening never ends.
TEST_F(CalendarWindow, ACollectionRunsThroughTheRewardsWindowAndRedrawsTheDoor) {
    Open("[" + Calendar("ADVENT_CALENDAR", 24, 3, kAdventDays) + "]");
    const auto path = CollectPath("ADVENT_CALENDAR", kDec10);
    auto collected = kAdventDays;
    collected[3] = {kDec10, true, false, false};
    server.On("POST", path,
              Reply::Ok(Answer("ADVENT_CALENDAR", kDec10, Calendar("ADVENT_CALENDAR", 24, 4, collected), 100,
                               R"({"coins":500,"tokens":0})", 2000))
                  .HeldUntilReleased());

    // Doubled for an advert: the rewards window stays and shows the doubled reward.
    ASSERT_TRUE(Click(Door(4)->redeemButton));
    frames.Advance(0.6);
    auto rewards = Find<RewardsWindow>();
    ASSERT_TRUE(rewards);
    ASSERT_TRUE(Click(rewards->doubleButton));
    frames.Advance(0.5);
    auto offer = Find<FreeRewardsWindow>();
    ASSERT_TRUE(offer) << "the store's advert offer";
    ASSERT_TRUE(Click(offer->playAdButton));
    frames.Advance(5.5);  // the sandbox advert rewards after 5 s
    TickUntilRequested("POST", path, 1, "the collection");
    EXPECT_EQ(server.Requests().back().target, path + "?isAdReward=True&useAdCoupon=False");
    EXPECT_TRUE(controller->IsRedeeming());
    EXPECT_TRUE(window->IsWindowClosingLocked());
    controller->OnDayClicked(std::nullopt);
    EXPECT_FALSE(Dialog()) << "doors ignore taps meanwhile";
    server.Release("POST", path);
    TickStillUntil([&] { return !EventCalendarDataSource::instance()->IsLoading().Value(); }, "the answer");
    frames.Advance(1.5);
    EXPECT_FALSE(controller->IsRedeeming());
    EXPECT_FALSE(window->IsWindowClosingLocked());
    EXPECT_TRUE(Shown(Door(4)->collectedIcon->gameObject().ref()));
    EXPECT_FALSE(Door(4)->redeemButton->IsInteractable());
    ASSERT_TRUE(rewards);
    EXPECT_TRUE(rewards->WasRewardDoubled());
    EXPECT_EQ(GameData::User()->LastLevelUpReward->coins, 500);
    EXPECT_FALSE(window->IsLevelUpEffectShown()) << "not over the rewards window";
    ASSERT_TRUE(Click(rewards->collectButton));
    frames.Advance(1);
    EXPECT_TRUE(window->IsLevelUpEffectShown());
    if (auto effect = Find<LevelUpEffect>()) platform::GameObject::Destroy(effect->gameObject().ref());
    frames.Tick();

    // A plain collect of the bought-back day refused by the server: the door stays as it was.
    const auto past = CollectPath("ADVENT_CALENDAR", kDec10 - kDay);
    server.On("POST", past, Reply::Status(400, R"({"message":"not enough tokens to unlock the day","hash":"h1"})"));
    ASSERT_TRUE(Click(Door(3)->redeemButton));
    frames.Advance(0.6);
    ASSERT_EQ(DialogTitle(), "Unlock the door");
    ASSERT_TRUE(Click(Dialog()->positiveButton));
    frames.Advance(0.6);
    rewards = Find<RewardsWindow>();
    ASSERT_TRUE(rewards);
    ASSERT_TRUE(Click(rewards->collectButton));
    TickUntilRequested("POST", past, 1, "the purchase");
    EXPECT_EQ(server.Requests().back().target, past + "?isAdReward=False&useAdCoupon=False");
    TickStillUntil([&] { return static_cast<bool>(Dialog()); }, "the refusal");
    EXPECT_EQ(DialogMessage(), "not enough tokens to unlock the day\nh1 ");
    EXPECT_FALSE(controller->IsRedeeming());
    EXPECT_FALSE(window->IsWindowClosingLocked());
    EXPECT_TRUE(Shown(Door(3)->skippedDayContent->gameObject().ref()));
    EXPECT_TRUE(Door(3)->redeemButton->IsInteractable());
    CloseDialog();

    // Bought back: the door, which never glowed, opens and the page redraws.
    auto bought = collected;
    bought[2] = {kDec10 - kDay, true, true, false};
    server.On("POST", past, Reply::Ok(Answer("ADVENT_CALENDAR", kDec10 - kDay, Calendar("ADVENT_CALENDAR", 24, 5, bought), 70)));
    ASSERT_TRUE(Click(Door(3)->redeemButton));
    frames.Advance(0.6);
    ASSERT_TRUE(Click(Dialog()->positiveButton));
    frames.Advance(0.6);
    ASSERT_TRUE(Click(Find<RewardsWindow>()->collectButton));
    TickUntilRequested("POST", past, 2, "the second purchase");
    TickStillUntil([&] { return !EventCalendarDataSource::instance()->IsLoading().Value(); }, "its answer");
    frames.Advance(1.5);
    EXPECT_FALSE(controller->IsRedeeming()) << "the opening ended";
    EXPECT_FALSE(Shown(Door(3)->skippedDayContent->gameObject().ref()));
    EXPECT_TRUE(Shown(Door(3)->collectedIcon->gameObject().ref()));
}

// Catches a window that opens on a calendar already over, or that slides or fades to the second
// page instead of showing it at once.
TEST_F(CalendarWindow, AWindowOpenedOnTheSecondPageShowsItsBackgroundAtOnce) {
    const std::vector<DayData> over = {{kDec10 - 2 * kDay, true}, {kDec10 - kDay, true}};
    Open("[" + Calendar("ADVENT_CALENDAR", 2, 2, over) + "," +
         Calendar("WINTER_CALENDAR", 10, 0, {{kDec10, false, false, true}}) + "]");
    EXPECT_EQ(controller->CurrentEventName(), "WINTER_CALENDAR");
    EXPECT_EQ(window->titleText->text(), "Winter calendar");
    EXPECT_EQ(controller->pageSwiper->CurrentPage(), 1u);
    EXPECT_FLOAT_EQ(Page(1)->Rect()->anchoredPosition().x, 0);
    auto transition = controller->pageSwiper->backgroundTransition;
    EXPECT_FLOAT_EQ(transition->bonusGameOpaqueImages.at(0)->color().a, 1);
    EXPECT_FLOAT_EQ(transition->bonusGameTransparentImages.at(0)->color().a, 0);

    // Back to the first page: the title follows once it is out of sight.
    controller->pageSwiper->TransitionToPreviousPage();
    controller->pageSwiper->TransitionToNextPage();  // ignored while the first change runs
    frames.Advance(1.2);
    EXPECT_EQ(controller->pageSwiper->CurrentPage(), 0u);
    EXPECT_EQ(window->titleText->text(), "Advent calendar");
    EXPECT_FLOAT_EQ(Page(0)->Rect()->anchoredPosition().x, 0);
}
