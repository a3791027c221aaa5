// The duration texts of countdowns and time-limited rewards. StandardFormat gives the two largest
// units ("1m 15d", "1d 5h", "2h 05min", "3min 07s", "09s"; a month is 30 days); SimpleTimeFormatString
// the non-zero units ("1d 2h", "1d5min": a unit gets its leading space only when the next larger
// unit is non-zero). Components truncate toward zero, so a negative duration gives negative numbers.
// Numbers follow the current culture.
#pragma once

#include <chrono>
#include <string>

namespace game {

class TimeSpanExtensions {
public:
    TimeSpanExtensions() = delete;

    static std::string StandardFormat(std::chrono::milliseconds timeSpan);
    static std::string SimpleTimeFormatString(std::chrono::milliseconds timeSpan);
};

}  // namespace game
