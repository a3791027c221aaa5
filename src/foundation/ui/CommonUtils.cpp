/*
 * Turns a coupon's length in hours into a rounded-down count and a localised unit.
 */
#include "foundation/ui/CommonUtils.h"

#include "foundation/i18n/I18n.h"

namespace game::CommonUtils {

std::string FormatAdCouponTimeFromHours(std::int64_t hours) {
    constexpr std::int64_t kHoursPerDay = 24;
    constexpr std::int64_t kHoursPerMonth = 720;  // coupons count a month as 30 days
    std::int64_t count = 0;
    const char* key = nullptr;
    if (hours < kHoursPerMonth) {
        // Part days are dropped: 47 hours read as 1 day, 23 hours as 0 with the plural unit.
        count = hours / kHoursPerDay;
        key = count == 1 ? "DAY" : "DAYS";
    } else {
        count = hours / kHoursPerMonth;
        // 1439 hours still count as 1 month, so the singular fits.
        key = hours < 2 * kHoursPerMonth ? "MONTH" : "MONTHS";
    }
    return std::to_string(count) + " " + I18n::Get(key);
}

}  // namespace game::CommonUtils
