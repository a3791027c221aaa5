/*
 * Scales the base interval by the club's multiplier, and falls back to the plain base wherever a
 * link from player to multipliers is missing.
 */
#include "ui/wheel/WheelOfFortuneIntervals.h"

#include <cmath>

#include "foundation/GameData.h"
#include "foundation/model/User.h"

namespace game {

std::int64_t GetFreeSpinTimeIntervalInMillis(const User& user) {
    if (!user.profile || !user.profile->club || !user.profile->club->skillMultipliers)
        return kWheelOfFortuneAdSpinIntervalMillis;
    // A multiplier of 0.75, for example, gives 16,200,000 ms, or 4.5 hours.
    const double millis = static_cast<double>(kWheelOfFortuneAdSpinIntervalMillis) *
                          user.profile->club->skillMultipliers->wheelOfFortuneIntervalMultiplier;
    // Nearest, halves to even (the default rounding mode).
    return std::llrint(millis);
}

std::int64_t GetFreeSpinTimeIntervalInMillis() {
    const auto& user = GameData::User();
    return user ? GetFreeSpinTimeIntervalInMillis(*user) : kWheelOfFortuneAdSpinIntervalMillis;
}

}  // namespace game
