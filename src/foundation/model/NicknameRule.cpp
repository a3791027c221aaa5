#include "foundation/model/NicknameRule.h"


namespace game {

std::size_t NicknameRule::Utf16Length(std::string_view value) {
    std::size_t units = 0;
    for (const unsigned char c : value) {
        if ((c & 0xC0) == 0x80) continue;  // a continuation byte
        units += c >= 0xF0 ? 2 : 1;
    }
    return units;
}

// The pattern "^[a-zA-Z0-9-]+([ ][a-zA-Z0-9-]+)*$" (case-insensitive) as one pass over the text: word
// characters, and single spaces between them.
bool NicknameRule::IsValid(std::string_view value, std::size_t signsLimit) {
    if (value.empty() || Utf16Length(value) > signsLimit) return false;
    bool afterSpace = true;  // at the start, a space is as wrong as after a space
    for (const char c : value) {
        const bool word = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
        if (c == ' ') {
            if (afterSpace) return false;
            afterSpace = true;
        } else if (word) {
            afterSpace = false;
        } else {
            return false;
        }
    }
    return !afterSpace;
}

}  // namespace game
