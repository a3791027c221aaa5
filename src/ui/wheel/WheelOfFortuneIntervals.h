// The wheel of fortune's advert-spin interval, which the wheel's advert button and the lobby's free
// spin badge share: 6 hours, times the club's wheel skill for a player in a club (rounded to the
// nearest millisecond, halves to even).
#pragma once

#include <cstdint>

namespace game {

struct User;

inline constexpr std::int64_t kWheelOfFortuneAdSpinIntervalMillis = 21'600'000;

std::int64_t GetFreeSpinTimeIntervalInMillis(const User& user);
// The signed-in player's; the plain 6 hours without one.
std::int64_t GetFreeSpinTimeIntervalInMillis();

}  // namespace game
