/*
 * Answers questions about clocks, time zone and language. A value fixed through a setter is
 * returned ahead of the OS one, except for the monotonic counter, which reads the clock bound at
 * construction. Times before zero are rounded down, so they fall into the right millisecond or
 * second.
 */
#include "platform/services/Device.h"

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <utility>

#include "platform/engine/Clock.h"
#include "platform/engine/Engine.h"

namespace platform {

namespace {

constexpr std::int64_t kNanosPerMilli = 1000000;

// Rounds towards minus infinity for a positive divisor, where C++ division rounds towards zero:
// -1500 / 1000 gives -1 with a remainder of -500, so the result becomes -2.
std::int64_t FloorDiv(std::int64_t value, std::int64_t divisor) {
    std::int64_t quotient = value / divisor;
    if (value % divisor != 0 && value < 0) --quotient;
    return quotient;
}

// The language code of the locale settings, in the order the C library honours them.
std::string LocaleLanguageCode() {
    // An empty variable counts as unset. "pl_PL.UTF-8" is cut at the underscore to "pl"; "C" stays
    // whole and later reads as "Unknown".
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (!value || !*value) continue;
        std::string code(value);
        if (const auto end = code.find_first_of("_.@-"); end != std::string::npos) code.resize(end);
        return code;
    }
    return "";
}

}  // namespace

Device::Device(Engine& engine) : clock_(engine.clock()) {}

std::int64_t Device::MonotonicMillis() const { return FloorDiv(clock_.NowNanos(), kNanosPerMilli); }

std::int64_t Device::UtcNowMillis() const {
    if (utcNow_) return *utcNow_;
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

std::int32_t Device::UtcOffsetMinutes(std::int64_t utcMillis) const {
    if (utcOffset_) return *utcOffset_;
    const std::time_t seconds = static_cast<std::time_t>(FloorDiv(utcMillis, 1000));
    std::tm local{};
    if (!localtime_r(&seconds, &local)) return 0;
    // tm_gmtoff is in seconds east of UTC, so 3600 gives 60.
    return static_cast<std::int32_t>(local.tm_gmtoff / 60);
}

std::string Device::SystemLanguage() const {
    if (language_) return *language_;
    return LanguageNameOfIsoCode(LocaleLanguageCode());
}

// The match is exact and case-sensitive: "PL" gives "Unknown".
std::string Device::LanguageNameOfIsoCode(const std::string& iso) {
    static const std::pair<const char*, const char*> kNames[] = {
        {"en", "English"}, {"pl", "Polish"},  {"de", "German"},    {"fr", "French"},  {"es", "Spanish"},
        {"it", "Italian"}, {"pt", "Portuguese"}, {"cs", "Czech"},  {"uk", "Ukrainian"}, {"ru", "Russian"},
    };
    for (const auto& [code, name] : kNames)
        if (iso == code) return name;
    return "Unknown";
}

}  // namespace platform
