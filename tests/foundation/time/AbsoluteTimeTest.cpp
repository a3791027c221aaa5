// The server-anchored clock against an injected monotonic clock and a device clock set apart from
// it, and the calendar questions asked of it.
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>

#include "foundation/time/AbsoluteTime.h"
#include "foundation/time/DateTimeUtil.h"
#include "platform/services/Device.h"
#include "support/FrameDriver.h"

using namespace game;

namespace {

constexpr std::int64_t kDay = 86400000;
// 2024-03-10 12:00:00 UTC, a Sunday.
constexpr std::int64_t kServerNow = 1710072000000;

MarkedDateTime Utc(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0) {
    return {DateTime{y, mo, d, h, mi, s}, ms, DateTimeKind::Utc};
}

class ServerClock : public ::testing::Test {
protected:
    platform::Device& device() { return frames.engine().Service<platform::Device>(); }
    testsupport::FrameDriver frames;
};

}  // namespace

TEST_F(ServerClock, NowIsTheReferencePlusMonotonicTimeWhateverTheDeviceClockSays) {
    // Before any reference "now" is the counter itself.
    frames.Tick(1, 2.0);
    EXPECT_EQ(AbsoluteTime::GetUTCTimeMillis(), AbsoluteTime::GetRealtimeSinceStartupMillis());

    device().SetUtcNowMillis(kServerNow - 5 * kDay);
    AbsoluteTime::UpdateTimeReference(kServerNow);
    EXPECT_EQ(AbsoluteTime::GetUTCTimeMillis(), kServerNow);
    device().SetUtcNowMillis(kServerNow + 300 * kDay);  // the player moves the calendar clock
    frames.Tick(1, 1.5);
    EXPECT_EQ(AbsoluteTime::GetUTCTimeMillis(), kServerNow + 1500);
    EXPECT_EQ(AbsoluteTime::GetUtcTime(), Utc(2024, 3, 10, 12, 0, 1, 500));
    EXPECT_EQ(AbsoluteTime::GetUtcTime().kind, DateTimeKind::Utc);

    // The clock is read at every call, not once per frame.
    frames.clock().AdvanceNanos(7000000);
    EXPECT_EQ(AbsoluteTime::GetUTCTimeMillis(), kServerNow + 1507);

    // A server time no date can hold is refused and the clock runs on from the last reference.
    EXPECT_THROW(AbsoluteTime::UpdateTimeReference(std::int64_t{300000000000000}), std::out_of_range);
    EXPECT_EQ(AbsoluteTime::GetUTCTimeMillis(), kServerNow + 1507);
}

// A single-precision seconds counter steps by 62.5 ms at ten days of uptime, so "now" would stand
// still and then jump; the counter kept as 64-bit milliseconds moves by each millisecond.
TEST_F(ServerClock, MillisecondStepsSurviveALongUptime) {
    constexpr std::int64_t kTenDaysNanos = std::int64_t{10} * 86400 * 1000000000;
    frames.clock().AdvanceNanos(kTenDaysNanos);
    ASSERT_NE(static_cast<std::int64_t>(static_cast<float>(864000.001) * 1000), 864000001);  // the fault
    AbsoluteTime::UpdateTimeReference(kServerNow);
    for (int step = 1; step <= 5; ++step) {
        frames.clock().AdvanceNanos(1000000);
        EXPECT_EQ(AbsoluteTime::GetUTCTimeMillis(), kServerNow + step);
    }
    frames.clock().AdvanceNanos(std::int64_t{365} * 86400 * 1000000000);
    EXPECT_EQ(AbsoluteTime::GetUTCTimeMillis(), kServerNow + 5 + 365 * kDay);
}

TEST_F(ServerClock, MidnightsAroundTheDayBoundary) {
    AbsoluteTime::UpdateTimeReference(DateTimeUtil::ToUnixMillis(Utc(2024, 2, 29, 23, 59, 59, 999)));
    EXPECT_EQ(AbsoluteTime::LastUtcMidnight(), Utc(2024, 2, 29));
    EXPECT_EQ(AbsoluteTime::UtcMidnight(), Utc(2024, 3, 1));
    EXPECT_EQ(AbsoluteTime::UtcMidnight().kind, DateTimeKind::Utc);
    frames.clock().AdvanceNanos(1000000);
    EXPECT_EQ(AbsoluteTime::LastUtcMidnight(), Utc(2024, 3, 1));
    EXPECT_EQ(AbsoluteTime::UtcMidnight(), Utc(2024, 3, 2));
}

TEST_F(ServerClock, LocalTimeIsTheServerTimeInTheDeviceZone) {
    device().SetUtcOffsetMinutes(120);
    AbsoluteTime::UpdateTimeReference(DateTimeUtil::ToUnixMillis(Utc(2024, 3, 10, 23, 30)));
    const auto local = AbsoluteTime::GetLocalTime();
    EXPECT_EQ(local, (MarkedDateTime{DateTime{2024, 3, 11, 1, 30, 0}, 0, DateTimeKind::Local}));
    EXPECT_EQ(local.kind, DateTimeKind::Local);
    EXPECT_EQ(AbsoluteTime::GetLocalTimeMillis(), AbsoluteTime::GetUTCTimeMillis() + 2 * 3600000);
}

TEST_F(ServerClock, TodayAndBeforeTodayAreUtcDaysOfTheServerClock) {
    AbsoluteTime::UpdateTimeReference(kServerNow);
    const std::int64_t startOfToday = DateTimeUtil::ToUnixMillis(Utc(2024, 3, 10));
    struct Case {
        const char* name;
        std::int64_t time;
        bool today;
        bool beforeToday;
    };
    const Case cases[] = {
        {"earlier today", startOfToday + 1000, true, false},
        {"midnight today", startOfToday, true, false},
        {"23:59 yesterday", startOfToday - 60000, false, true},
        {"last millisecond of yesterday", startOfToday - 1, false, true},
        {"tomorrow", startOfToday + kDay, false, false},
        {"before 1970", -1, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DateTimeUtil::IsUtcToday(c.time), c.today);
        EXPECT_EQ(DateTimeUtil::IsBeforeTodayUtc(c.time), c.beforeToday);
    }
}

TEST(DateTimeUtil, UnixMillisecondsBothWaysIgnoringTheMarker) {
    EXPECT_EQ(DateTimeUtil::FromUnixTime(0), DateTimeUtil::Epoch);
    EXPECT_EQ(DateTimeUtil::FromUnixTime(0).kind, DateTimeKind::Utc);
    EXPECT_EQ(DateTimeUtil::FromUnixTime(-1), Utc(1969, 12, 31, 23, 59, 59, 999));
    EXPECT_EQ(DateTimeUtil::FromUnixTime(kServerNow + 123), Utc(2024, 3, 10, 12, 0, 0, 123));
    EXPECT_EQ(DateTimeUtil::ToUnixMillis(Utc(1969, 12, 31, 23, 59, 59, 500)), -500);
    const MarkedDateTime local{DateTime{2024, 3, 10, 12, 0, 0}, 123, DateTimeKind::Local};
    EXPECT_EQ(DateTimeUtil::ToUnixMillis(local), kServerNow + 123);  // counted as if UTC
    EXPECT_EQ(DateTimeUtil::ToUnixMillis(DateTime{2024, 3, 10, 12, 0, 0}), kServerNow);
    EXPECT_THROW(DateTimeUtil::FromUnixTime(std::int64_t{300000000000000}), std::out_of_range);
}

TEST(DateTimeUtil, WeekStartsOnMondayAndNextMonthStart) {
    struct Case {
        MarkedDateTime dt;
        MarkedDateTime weekStart;
        MarkedDateTime nextMonth;
    };
    const Case cases[] = {
        {Utc(2024, 3, 10, 15), Utc(2024, 3, 4), Utc(2024, 4, 1)},          // Sunday: the Monday six days earlier
        {Utc(2024, 3, 4, 15), Utc(2024, 3, 4), Utc(2024, 4, 1)},           // Monday 15:00: the same day
        {Utc(2024, 1, 31, 8), Utc(2024, 1, 29), Utc(2024, 2, 1)},          // 31 January
        {Utc(2024, 12, 15), Utc(2024, 12, 9), Utc(2025, 1, 1)},            // December rolls the year
        {Utc(2025, 1, 1, 0, 0, 0, 1), Utc(2024, 12, 30), Utc(2025, 2, 1)},  // the week began last year
        {Utc(2024, 3, 9, 23, 59, 59, 999), Utc(2024, 3, 4), Utc(2024, 4, 1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(DateTimeUtil::ToUnixMillis(c.dt));
        EXPECT_EQ(DateTimeUtil::StartOfWeek(c.dt), c.weekStart);
        EXPECT_EQ(DateTimeUtil::StartOfNextMonth(c.dt), c.nextMonth);
    }
    const MarkedDateTime local{DateTime{2024, 3, 10, 15, 0, 0}, 0, DateTimeKind::Local};
    EXPECT_EQ(DateTimeUtil::StartOfWeek(local).kind, DateTimeKind::Local);
    EXPECT_EQ(DateTimeUtil::StartOfNextMonth(local).kind, DateTimeKind::Unspecified);
}
