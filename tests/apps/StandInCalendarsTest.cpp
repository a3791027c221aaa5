// The stand-in game server's event calendars: the shipped calendars read back with the client's own
// records, the rules of a collection on a clock of the test's own (today free, a past day for tokens,
// the advert doubling and its coupon, a main reward reached, every refusal changing nothing), and the
// same over loopback with the days kept in the players file.
#include <gtest/gtest.h>
#include <httplib.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "apps/StandInSession.h"
#include "apps/game-server/StandInCalendars.h"
#include "events/CalendarTestData.h"
#include "foundation/json/JsonSettings.h"
#include "server/rest/EventCalendarWS.h"

namespace {

using calendartest::kDay;
using calendartest::kDec10;
// 15:00 UTC of 10 December.
constexpr std::int64_t kAfternoon = kDec10 + 15 * 3'600'000;

gameserver::StandInCalendars Calendars() {
    auto calendars = gameserver::StandInCalendars::FromDataDir(KV_DATA_DIR, kAfternoon);
    calendars.userJson = [](const gameserver::Player& p) {
        return nlohmann::json{{"id", p.id}, {"profile", {{"coins", p.coins}, {"tokens", p.tokens}}}}.dump();
    };
    return calendars;
}

std::vector<game::EventCalendarResponse> Read(const gameserver::StandInCalendars& calendars,
                                              const gameserver::Player& player, std::int64_t now) {
    const auto reply = calendars.Calendars(player, now);
    EXPECT_EQ(reply.status, 200);
    return game::JsonSettings::Deserialize<std::vector<game::EventCalendarResponse>>(reply.body);
}

}  // namespace

// Catches calendars the client cannot read, days listed past today or before the calendar's start,
// and a new day that never opens its door.
TEST(StandInCalendarRules, TheShippedCalendarsListTheirDaysUpToToday) {
    const auto calendars = Calendars();
    gameserver::Player p;
    auto list = Read(calendars, p, kAfternoon);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].eventName, "ADVENT_CALENDAR");
    EXPECT_EQ(list[0].eventDaysCount, 24);
    ASSERT_EQ(list[0].daysRewards.size(), 11u) << "ten past days and today";
    EXPECT_EQ(list[0].daysRewards.front().day, kDec10 - 10 * kDay);
    EXPECT_EQ(list[0].daysRewards.back().day, kDec10);
    EXPECT_TRUE(list[0].daysRewards.back().isPossibleToCollect);
    EXPECT_FALSE(list[0].daysRewards.front().isPossibleToCollect);
    EXPECT_EQ(list[0].lastDayRewards.size(), 5u);
    EXPECT_EQ(list[1].eventName, "WINTER_CALENDAR");
    ASSERT_EQ(list[1].daysRewards.size(), 1u);

    list = Read(calendars, p, kAfternoon + 30 * kDay);
    EXPECT_EQ(list[0].daysRewards.size(), 24u) << "never past its length";
    EXPECT_FALSE(list[0].daysRewards.back().isPossibleToCollect) << "the event is over";
    EXPECT_EQ(list[1].daysRewards.size(), 10u);
}

// Catches a door granted twice, a past day given without its price, a future or made-up day
// granted, a doubling that is not doubled, a coupon not spent or spent without one, a main reward
// never added, and a refusal that changes the balances.
TEST(StandInCalendarRules, ACollectionGrantsOnceWithinEveryLimit) {
    auto calendars = Calendars();
    gameserver::Player p;
    p.tokens = 40;
    p.coins = 1000;
    const auto collect = [&](const std::string& name, std::int64_t day, bool ad, bool coupon) {
        return calendars.Collect(p, name, day, ad, coupon, kAfternoon);
    };
    const auto refused = [&](const gameserver::CalendarReply& reply, const std::string& text) {
        EXPECT_EQ(reply.status, 400) << reply.body;
        const auto body = nlohmann::json::parse(reply.body);
        EXPECT_TRUE(body.contains("hash"));
        EXPECT_NE(body.value("message", std::string()).find(text), std::string::npos) << reply.body;
    };

    // Today's door, doubled for an advert: day 11's reward is the first of the five again.
    auto reply = collect("ADVENT_CALENDAR", kDec10, true, false);
    ASSERT_EQ(reply.status, 200) << reply.body;
    auto answer = game::JsonSettings::Deserialize<game::EventCalendarRedeemRewardResponse>(reply.body);
    EXPECT_EQ(answer.eventName, "ADVENT_CALENDAR");
    EXPECT_EQ(answer.day, kDec10);
    EXPECT_EQ(answer.claimedReward.claimedReward->components.at(0).value, 50000);
    EXPECT_EQ(p.coins, 51000);
    EXPECT_EQ(answer.calendarData.collectedDaysCount, 1);
    EXPECT_TRUE(answer.calendarData.daysRewards.back().isCollected);
    EXPECT_FALSE(answer.calendarData.daysRewards.back().isPossibleToCollect);

    struct Refusal {
        const char* name;
        std::string calendar;
        std::int64_t day;
        bool ad, coupon;
        const char* text;
    };
    const Refusal refusals[] = {
        {"today again", "ADVENT_CALENDAR", kDec10, false, false, "collected already"},
        {"tomorrow", "ADVENT_CALENDAR", kDec10 + kDay, false, false, "not come yet"},
        {"before the start", "ADVENT_CALENDAR", kDec10 - 11 * kDay, false, false, "no such day"},
        {"not a day's start", "ADVENT_CALENDAR", kDec10 - kDay + 5, false, false, "no such day"},
        {"unknown calendar", "SPRING", kDec10, false, false, "no calendar"},
        {"no coupon", "WINTER_CALENDAR", kDec10, true, true, "coupon"},
    };
    for (const auto& r : refusals) {
        SCOPED_TRACE(r.name);
        refused(collect(r.calendar, r.day, r.ad, r.coupon), r.text);
        EXPECT_EQ(p.coins, 51000);
        EXPECT_EQ(p.tokens, 40);
    }

    // A past day for 30 tokens, then the next is refused with 12 left.
    reply = collect("ADVENT_CALENDAR", kDec10 - kDay, false, false);
    ASSERT_EQ(reply.status, 200) << reply.body;
    EXPECT_EQ(p.tokens, 12) << "day 10 gives 2 tokens with its coins";
    answer = game::JsonSettings::Deserialize<game::EventCalendarRedeemRewardResponse>(reply.body);
    EXPECT_TRUE(answer.calendarData.daysRewards.at(9).isPurchased);
    refused(collect("ADVENT_CALENDAR", kDec10 - 2 * kDay, false, false), "not enough tokens");
    EXPECT_EQ(p.tokens, 12);

    // A third day reaches the first main reward (3 days): its coins come with the day's.
    p.tokens = 30;
    reply = collect("ADVENT_CALENDAR", kDec10 - 10 * kDay, false, false);
    ASSERT_EQ(reply.status, 200) << reply.body;
    answer = game::JsonSettings::Deserialize<game::EventCalendarRedeemRewardResponse>(reply.body);
    ASSERT_EQ(answer.claimedReward.claimedReward->components.size(), 2u);
    EXPECT_EQ(answer.claimedReward.claimedReward->components.at(1).value, 150000);
    EXPECT_EQ(answer.calendarData.collectedDaysCount, 3);

    // A coupon replaces the advert: one is spent and the reward doubled.
    p.adCoupons = 1;
    reply = collect("WINTER_CALENDAR", kDec10, true, true);
    ASSERT_EQ(reply.status, 200) << reply.body;
    EXPECT_EQ(p.adCoupons, 0);
    answer = game::JsonSettings::Deserialize<game::EventCalendarRedeemRewardResponse>(reply.body);
    EXPECT_EQ(answer.claimedReward.claimedReward->components.at(0).value, 60000);
    ASSERT_EQ(answer.claimedReward.claimedReward->components.size(), 2u) << "the first main reward, at 1 day";
}

class StandInCalendarsServer : public standin::StandInSessionTest {};

// Catches routes that do not answer, flags that are not read as the client writes them, days that a
// restarted server forgets, and calendars listed when the server is started without them.
TEST_F(StandInCalendarsServer, CollectedDaysAreAnsweredOverLoopbackAndKeptInThePlayersFile) {
    auto options = BaseOptions();
    options.storeDataDir = KV_DATA_DIR;
    options.eventCalendars = true;
    StartServer(options);
    auto res = Get("/rest/event-calendars");
    ASSERT_EQ(res->status, 200) << res->body;
    auto list = game::JsonSettings::Deserialize<std::vector<game::EventCalendarResponse>>(res->body);
    ASSERT_EQ(list.size(), 2u);
    const auto today = list[1].daysRewards.at(0).day;
    const auto path = "/rest/event-calendars/WINTER_CALENDAR/days/" + std::to_string(today) + "/collect";
    EXPECT_EQ(Post(path + "?isAdReward=yes&useAdCoupon=False")->status, 400);
    res = Post(path + "?isAdReward=False&useAdCoupon=False");
    ASSERT_EQ(res->status, 200) << res->body;
    EXPECT_EQ(Post(path + "?isAdReward=False&useAdCoupon=False")->status, 400);

    Launch(options);
    SignIn();
    res = Get("/rest/event-calendars");
    list = game::JsonSettings::Deserialize<std::vector<game::EventCalendarResponse>>(res->body);
    EXPECT_TRUE(list[1].daysRewards.at(0).isCollected);
    EXPECT_EQ(list[1].collectedDaysCount, 1);

    options.eventCalendars = false;
    Launch(options);
    SignIn();
    EXPECT_EQ(Get("/rest/event-calendars")->body, "[]");
}
