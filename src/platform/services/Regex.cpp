/*
 * Compiles the pattern anew on each call, so repeated checks with one pattern pay for its
 * compilation every time.
 */
#include "platform/services/Regex.h"

#include <regex>

namespace platform {

bool RegexIsMatch(std::string_view text, const std::string& pattern, bool ignoreCase) {
    auto flags = std::regex::ECMAScript;
    if (ignoreCase) flags |= std::regex::icase;
    const std::regex expression(pattern, flags);
    return std::regex_search(text.begin(), text.end(), expression);
}

}  // namespace platform
