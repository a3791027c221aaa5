/*
 * Replaces the numbered places of a text with the given values, in order.
 */
#include "events/calendar/EventCalendarTexts.h"

namespace game {

std::string FillCalendarText(std::string pattern, std::initializer_list<std::string> values) {
    std::size_t index = 0;
    for (const auto& value : values) {
        const auto place = "{" + std::to_string(index++) + "}";
        // The search resumes behind the inserted value, so a value that contains its own place
        // does not loop forever.
        for (auto at = pattern.find(place); at != std::string::npos; at = pattern.find(place, at + value.size()))
            pattern.replace(at, place.size(), value);
    }
    return pattern;
}

}  // namespace game
