// The calendar's texts with numbered places: "{0}", "{1}"... each replaced by its value, every time it
// appears.
#pragma once

#include <initializer_list>
#include <string>

namespace game {

std::string FillCalendarText(std::string pattern, std::initializer_list<std::string> values);

}  // namespace game
