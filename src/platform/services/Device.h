// The phone's own clocks and settings, apart from the game's server-anchored time: the monotonic
// counter, the calendar clock (which the player may set to anything), the time zone and the system
// language. The desktop reads them from the OS; tests fix any of them. The monotonic counter is the
// engine's injected clock, so a test clock drives it. Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace platform {

class Clock;
class Engine;

class Device {
public:
    explicit Device(Engine& engine);
    explicit Device(Clock& clock) : clock_(clock) {}

    // Milliseconds of the monotonic clock, read anew at every call as 64-bit integers end to end.
    // It never follows the calendar clock; only differences between two reads mean anything.
    std::int64_t MonotonicMillis() const;

    // The device's calendar clock: milliseconds since 1970-01-01 00:00 UTC.
    std::int64_t UtcNowMillis() const;
    // The device time zone's offset from UTC at that instant, in minutes (daylight saving included).
    std::int32_t UtcOffsetMinutes(std::int64_t utcMillis) const;
    // The system language's English name as the engine names it ("English", "Polish"), or "Unknown".
    std::string SystemLanguage() const;

    // Test settings; nothing restores the OS value.
    void SetUtcNowMillis(std::int64_t utcMillis) { utcNow_ = utcMillis; }
    void SetUtcOffsetMinutes(std::int32_t minutes) { utcOffset_ = minutes; }
    void SetSystemLanguage(std::string englishName) { language_ = std::move(englishName); }

    // The English name of a two-letter ISO language code ("pl" gives "Polish"), or "Unknown".
    static std::string LanguageNameOfIsoCode(const std::string& iso);

private:
    Clock& clock_;
    std::optional<std::int64_t> utcNow_;
    std::optional<std::int32_t> utcOffset_;
    std::optional<std::string> language_;
};

}  // namespace platform
