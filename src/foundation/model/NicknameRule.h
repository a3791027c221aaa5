// The one nickname rule, which the edit-profile window and the game server both apply: not empty, at
// most a limit of UTF-16 code units, and words of A-Z (either case), digits and hyphens joined by
// single spaces. The length is checked first, so a pasted text of any size is refused before its
// characters are read.
#pragma once

#include <cstddef>
#include <string_view>

namespace game {

struct NicknameRule {
    static constexpr std::size_t kDefaultSignsLimit = 24;

    static bool IsValid(std::string_view value, std::size_t signsLimit);
    // The length of UTF-8 text in UTF-16 code units (a four-byte sequence counts two).
    static std::size_t Utf16Length(std::string_view value);
};

}  // namespace game
