// The slot simulator's progress line: the bar, the share done, the spins done of all in digit groups
// ("420,000 / 1,000,000 spins"), the speed, and the time left at that speed (the time taken once
// done). Kept apart from the program so that its text can be checked without a terminal.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

namespace slotsim {

// 1234567 as "1,234,567".
inline std::string DigitGroups(std::int64_t value) {
    const bool negative = value < 0;
    // Through the unsigned magnitude: the smallest 64-bit number has no positive counterpart.
    std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    std::string digits;
    int inGroup = 0;
    do {
        if (inGroup == 3) {
            digits.insert(digits.begin(), ',');
            inGroup = 0;
        }
        digits.insert(digits.begin(), static_cast<char>('0' + magnitude % 10));
        magnitude /= 10;
        ++inGroup;
    } while (magnitude > 0);
    return negative ? "-" + digits : digits;
}

// Whole seconds as "42s", "3m 05s" or "2h 07m"; longer runs count their hours on.
inline std::string Duration(double seconds) {
    const auto whole = static_cast<std::int64_t>(seconds < 0 ? 0 : seconds + 0.5);
    char text[48];
    if (whole < 60)
        std::snprintf(text, sizeof text, "%llds", static_cast<long long>(whole));
    else if (whole < 3600)
        std::snprintf(text, sizeof text, "%lldm %02llds", static_cast<long long>(whole / 60),
                      static_cast<long long>(whole % 60));
    else
        std::snprintf(text, sizeof text, "%lldh %02lldm", static_cast<long long>(whole / 3600),
                      static_cast<long long>(whole / 60 % 60));
    return text;
}

// seconds: the time since the run began.
inline std::string ProgressLine(std::int64_t done, std::int64_t total, double seconds) {
    const double fraction = total > 0 ? static_cast<double>(done) / static_cast<double>(total) : 1;
    constexpr int width = 40;
    const int filled = static_cast<int>(fraction * width);
    const double rate = seconds > 0 ? static_cast<double>(done) / seconds : 0;
    std::string time;
    if (done >= total)
        time = "took " + Duration(seconds);
    else if (rate > 0)
        time = Duration(static_cast<double>(total - done) / rate) + " left";
    else
        time = "time left unknown";
    char speed[32];
    std::snprintf(speed, sizeof speed, "%.2fM spins/s", rate / 1e6);
    char share[8];
    std::snprintf(share, sizeof share, "%3d%%", static_cast<int>(fraction * 100));
    return "[" + std::string(static_cast<std::size_t>(filled), '#') + std::string(static_cast<std::size_t>(width - filled), ' ') +
           "] " + share + "  " + DigitGroups(done) + " / " + DigitGroups(total) + " spins  " + speed + "  " + time;
}

}  // namespace slotsim
