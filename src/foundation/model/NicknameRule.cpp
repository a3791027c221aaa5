#include "foundation/model/NicknameRule.h"

#include <regex>

namespace game {

std::size_t NicknameRule::Utf16Length(std::string_view value) {
    std::size_t units = 0;
    for (const unsigned char c : value) {
        if ((c & 0xC0) == 0x80) continue;  // a continuation byte
        units += c >= 0xF0 ? 2 : 1;
    }
    return units;
}

bool NicknameRule::IsValid(std::string_view value, std::size_t signsLimit) {
    if (value.empty() || Utf16Length(value) > signsLimit) return false;
    static const std::regex pattern("^[a-zA-Z0-9-]+([ ][a-zA-Z0-9-]+)*$", std::regex::ECMAScript | std::regex::icase);
    return std::regex_match(value.begin(), value.end(), pattern);
}

}  // namespace game
