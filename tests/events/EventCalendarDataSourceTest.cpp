// The calendars' holder against the test's own game server on the test clock: the list a collection
// republishes, the reload after UTC midnight (once a day, a failed one tried again after a pause) and
// the answers it refuses, keeping the list it holds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "events/CalendarTestData.h"
#include "events/calendar/EventCalendarDataSource.h"
#include "foundation/AccessToken.h"
#include "foundation/time/AbsoluteTime.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/services/Log.h"
#include "support/LogCapture.h"
#include "support/game/GameServerFixture.h"

using namespace game;
using testsupport::Reply;
using namespace calendartest;

namespace {

std::string Calendar(const std::string& name, int collected, const std::string& days = "[]") {
    return R"({"eventName":")" + name + R"(","eventDaysCount":24,"collectedDaysCount":)" + std::to_string(collected) +
           R"(,"lastDayRewards":[{"minimumRedeemedRewards":5,"reward":{"components":[{"type":"COINS","value":500}]}}],)"
           R"("daysRewards":)" + days + R"(,"purchasePastDayRewardCost":30})";
}

std::string Day(std::int64_t day, bool collected, bool possible) {
    return R"({"day":)" + std::to_string(day) + R"(,"reward":{"components":[{"type":"COINS","value":100}]},"isCollected":)" +
           (collected ? "true" : "false") + R"(,"isPossibleToCollect":)" + (possible ? "true" : "false") + "}";
}

class CalendarData : public testsupport::GameServerTest {
protected:
    void SetUp() override {
        UseBaseUrl(server.Url(""));
        StartLocalisation();
        AccessToken::Set("player");
        AbsoluteTime::UpdateTimeReference(kDec10 + 12 * 3'600'000);
        frames.engine().scenes().Register("Calendars", [] {
            platform::GameObject::Create("Managers")->AddComponent<EventCalendarDataSource>()->endpoint =
                std::make_shared<EventCalendarWS>();
        });
        frames.engine().scenes().LoadScene("Calendars");
        frames.Tick();
        data = EventCalendarDataSource::instance();
        subscription = data->CalendarState().Subscribe(
            [this](const EventCalendarDataSource::CalendarList& list) { published.push_back(list); });
    }
    void TearDown() override {
        subscription.Dispose();
        AccessToken::Clear();
    }
    // Loads once and waits for the end of the load; true when it succeeded.
    bool Load() {
        bool done = false, failed = false;
        auto sub = data->LoadData().Subscribe([&](const std::vector<EventCalendarResponse>&) { done = true; },
                                              [&](std::exception_ptr) { done = failed = true; });
        TickStillUntil([&] { return done && !data->IsLoading().Value(); }, "the load");
        return !failed;
    }

    EventCalendarDataSource* data = nullptr;
    std::vector<EventCalendarDataSource::CalendarList> published;
    platform::Disposable subscription;
    testsupport::LogCapture log;
};

}  // namespace

// Catches a collection that drops or rebuilds the other calendars, stores the old version of its own,
// or publishes nothing; and a holder that answers before its first list.
TEST_F(CalendarData, ACollectionRepublishesTheListWithTheServersCalendar) {
    EXPECT_EQ(EventCalendarDataSource::GetCalendarDataByEventName("A"), nullptr);
    EXPECT_TRUE(published.empty());
    server.On("GET", kCalendars,
              Reply::Ok("[" + Calendar("A", 1, "[" + Day(kDec10, false, true) + "]") + "," + Calendar("B", 4) + "]"));
    ASSERT_TRUE(Load());
    ASSERT_EQ(published.size(), 1u);
    const auto path = std::string(kCalendars) + "/A/days/" + std::to_string(kDec10) + "/collect";
    server.On("POST", path,
              Reply::Ok(R"({"claimedReward":{"claimedReward":{"components":[{"type":"COINS","value":200}]},)"
                        R"("updatedUser":{"id":1}},"day":)" + std::to_string(kDec10) +
                        R"(,"eventName":"A","calendarData":)" + Calendar("A", 2, "[" + Day(kDec10, true, false) + "]") +
                        "}"));
    bool answered = false;
    auto sub = data->CollectDayReward("A", kDec10, true, false)
                   .Subscribe([&](const EventCalendarRedeemRewardResponse& answer) {
                       answered = true;
                       // Stored before the caller hears the answer.
                       EXPECT_EQ(EventCalendarDataSource::GetCalendarDataByEventName("A")->collectedDaysCount, 2);
                       EXPECT_EQ(answer.claimedReward.claimedReward->components.at(0).value, 200);
                   });
    EXPECT_TRUE(data->IsLoading().Value());
    TickStillUntil([&] { return answered && !data->IsLoading().Value(); }, "the collection");
    EXPECT_EQ(server.Requests().back().target, path + "?isAdReward=True&useAdCoupon=False");
    ASSERT_EQ(published.size(), 2u);
    const auto& list = *published.back();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].eventName, "A");
    EXPECT_EQ(list[0].collectedDaysCount, 2);
    EXPECT_TRUE(list[0].daysRewards.at(0).isCollected);
    EXPECT_EQ(list[1].eventName, "B");
    EXPECT_EQ(list[1].collectedDaysCount, 4);
    EXPECT_EQ((*published.front())[0].collectedDaysCount, 1);  // the earlier list is not changed
}

// Catches a reload that never comes after midnight, comes before it, comes every frame after it, or
// stops the daily rhythm after a failure; and a failed reload tried again on the next frame.
TEST_F(CalendarData, AListOfOneSecondBeforeMidnightIsReloadedOnceRightAfterIt) {
    AbsoluteTime::UpdateTimeReference(kDec10 + kDay - 1000);
    server.On("GET", kCalendars, Reply::Ok("[" + Calendar("A", 1) + "]"));
    ASSERT_TRUE(Load());
    frames.Advance(0.9);
    EXPECT_EQ(RequestsFor("GET", kCalendars), 1u);
    frames.Advance(0.2);
    TickUntilRequested("GET", kCalendars, 2, "the reload after midnight");
    TickStillUntil([&] { return published.size() == 2 && !data->IsLoading().Value(); }, "the reloaded list");
    frames.Advance(30);
    EXPECT_EQ(RequestsFor("GET", kCalendars), 2u);

    // The next midnight's reload fails: the list stays, the next try waits five seconds.
    server.On("GET", kCalendars, Reply::Status(500, R"({"message":"down","hash":"h"})"));
    frames.Advance(kDay / 1000.0 - 30, 10);
    TickUntilRequested("GET", kCalendars, 3, "the second night's reload");
    TickStillUntil([&] { return !data->IsLoading().Value(); }, "the failure");
    frames.Advance(4.5);
    EXPECT_EQ(RequestsFor("GET", kCalendars), 3u);
    EXPECT_EQ(published.size(), 2u);
    server.On("GET", kCalendars, Reply::Ok("[" + Calendar("A", 2) + "]"));
    frames.Advance(0.6);
    TickUntilRequested("GET", kCalendars, 4, "the try after the pause");
    TickStillUntil([&] { return published.size() == 3 && !data->IsLoading().Value(); }, "the list");
    frames.Advance(60);
    EXPECT_EQ(RequestsFor("GET", kCalendars), 4u);
}

// Catches an answer that cannot be trusted replacing the list held, or refused without a log line
// that names what was wrong.
TEST_F(CalendarData, UnreadableOrAmbiguousAnswersAreRefusedAndTheListStays) {
    server.On("GET", kCalendars, Reply::Ok("[" + Calendar("A", 1) + "]"));
    ASSERT_TRUE(Load());
    struct Case {
        const char* name;
        std::string body;
        const char* logged;
    };
    const Case cases[] = {
        {"two calendars of one name", "[" + Calendar("B", 1) + "," + Calendar("B", 2) + "]", "'B'"},
        {"a text for a number",
         R"([{"eventName":"A","eventDaysCount":"24","daysRewards":[]}])", "EventCalendarResponse"},
        {"an unknown reward kind",
         R"([{"eventName":"A","lastDayRewards":[{"minimumRedeemedRewards":3,"reward":{"components":[{"type":"PONIES","value":1}]}}]}])",
         "PONIES"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log.Clear();
        server.On("GET", kCalendars, Reply::Ok(c.body));
        EXPECT_FALSE(Load());
        EXPECT_TRUE(log.Contains(platform::LogLevel::Error, c.logged) ||
                    log.Contains(platform::LogLevel::Exception, c.logged))
            << (log.Entries().empty() ? "" : log.Entries().back().message);
        EXPECT_EQ(published.size(), 1u);
        ASSERT_NE(EventCalendarDataSource::GetCalendarDataByEventName("A"), nullptr);
        EXPECT_EQ(EventCalendarDataSource::GetCalendarDataByEventName("B"), nullptr);
    }
}
