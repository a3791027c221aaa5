// Regular expressions as the game's texts rules use them: the standard library's ECMAScript engine
// (negative lookahead included) on the text's bytes, so a pattern's character classes name ASCII
// characters and any other letter never matches them.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// True when the pattern matches anywhere in the text (anchors in the pattern pin it to the ends).
// A pattern that does not compile is an error of the caller's: std::regex_error.
bool RegexIsMatch(std::string_view text, const std::string& pattern, bool ignoreCase);

}  // namespace platform
