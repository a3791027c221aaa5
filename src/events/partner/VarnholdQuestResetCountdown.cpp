/*
 * Writes the time left until the selected list's reset. Awake fixes the partner offset once from
 * the device clock, and Update combines it with the current time from AbsoluteTime, so the offset
 * stays the same while the component lives.
 */
#include "events/partner/VarnholdQuestResetCountdown.h"

#include "foundation/time/AbsoluteTime.h"
#include "foundation/time/TimeSpanExtensions.h"
#include "platform/engine/Engine.h"
#include "platform/services/Device.h"

namespace game {

namespace {

using std::chrono::days;
using std::chrono::milliseconds;

constexpr milliseconds kDay = days(1);
constexpr milliseconds kPartnerReset = std::chrono::hours(5) + std::chrono::minutes(24);

std::int64_t FloorToDay(std::int64_t millis) {
    const auto day = kDay.count();
    // C++ % keeps the dividend's sign, so the remainder is made non-negative first: -1 floors to
    // -86400000, not to 0.
    return millis - ((millis % day) + day) % day;
}

}  // namespace

std::chrono::minutes VarnholdQuestResetCountdown::PartnerOffsetOn(std::int64_t deviceUtcMillis) {
    const auto date = std::chrono::year_month_day(
        std::chrono::sys_days(days(FloorToDay(deviceUtcMillis) / kDay.count())));
    const auto year = date.year();
    const bool summer = date >= year / std::chrono::March / 26 && date <= year / std::chrono::October / 29;
    return std::chrono::minutes(summer ? 120 : 60);
}

std::int64_t VarnholdQuestResetCountdown::ResetTime(VarnholdQuestType type, std::int64_t nowMillis,
                                                    std::chrono::minutes partnerOffset) {
    const auto t = nowMillis + kDay.count();
    if (type == VarnholdQuestType::Zrv) return FloorToDay(t);
    const auto offset = milliseconds(partnerOffset).count();
    // Floors on the partner's clock, then removes the offset to return to UTC. With +120 minutes
    // at 10:00 UTC on the 1st, the shifted time is 12:00 on the 2nd, its midnight plus 05:24 is
    // partner time, and the result is 03:24 UTC on the 2nd.
    return FloorToDay(t + offset) + kPartnerReset.count() - offset;
}

void VarnholdQuestResetCountdown::Awake() {
    _partnerOffset = PartnerOffsetOn(platform::Engine::Current().Service<platform::Device>().UtcNowMillis());
}

void VarnholdQuestResetCountdown::Update() {
    if (!countdownText) return;
    const auto now = AbsoluteTime::GetUTCTimeMillis();
    countdownText->SetText(TimeSpanExtensions::StandardFormat(milliseconds(ResetTime(_questType, now, _partnerOffset) - now)));
}

}  // namespace game
