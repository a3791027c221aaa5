/*
 * Decides each frame whether the bronze, silver or advert spin is due and shows the badge if one
 * is. Missing user, misc or profile data counts as no spin.
 */
#include "lobby/menu/WheelOfFortuneFreeBadge.h"

#include <tuple>

#include "foundation/DateTime.h"
#include "foundation/GameData.h"
#include "foundation/time/AbsoluteTime.h"
#include "ui/wheel/WheelOfFortuneIntervals.h"

namespace game {

namespace {

// The UTC calendar day of a time, as (year, day of the year), so days of different years compare in
// order.
std::tuple<int, int> UtcDay(std::int64_t millis) {
    const auto date = DateTime::FromUnixMilliseconds(millis);
    // Adds the lengths of the earlier months: 1 March 2024 is 1 + 31 + 29 = 61.
    int day = date.day;
    for (int month = 1; month < date.month; ++month) day += DateTime::DaysInMonth(date.year, month);
    return {date.year, day};
}

}  // namespace

bool WheelOfFortuneFreeBadge::FreeSpinAvailable() {
    const auto& user = GameData::User();
    if (!user || !user->misc || !user->profile) return false;
    const auto& misc = *user->misc;
    const auto now = AbsoluteTime::GetUTCTimeMillis();
    const auto bronze = misc.freeBronzeWheelSpinTime.Value();
    // The wait applies in both cases. After a spin at 23:00 the new day alone is not enough: with
    // none left, the next comes just after 02:00.
    if (bronze + kBronzeSpinWaitMillis < now && (misc.freeBronzeWheelSpinsLeft > 0 || UtcDay(bronze) < UtcDay(now)))
        return true;
    if (misc.freeSilverWheelSpinTime.Value() + kSilverSpinWaitMillis < now &&
        user->profile->level.Value() >= kSilverWheelLevel)
        return true;
    return misc.freeBronzeWheelSpinForAdTime.Value() + GetFreeSpinTimeIntervalInMillis(*user) < now;
}

void WheelOfFortuneFreeBadge::Update() {
    if (badgeGraphics) badgeGraphics->SetActive(FreeSpinAvailable());
}

}  // namespace game
