// The one failure of the app-wide JSON settings: malformed text, a value of the wrong kind, a number
// out of range, a null where a value is required. Any of them fails the whole read or write.
// Path() tells where in the document it happened ("profile.coins", "items[2].type"). The converters'
// own texts ("Value is null", "Value 2147483648 is out of range for Int32") are what() exactly, as the
// game logs them; every other text has the path appended to what().
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace game {

class JsonException : public std::runtime_error {
public:
    enum class Text {
        WithPath,  // what() is the reason followed by the path
        Exact,     // what() is the reason alone
    };

    explicit JsonException(std::string reason, Text text = Text::WithPath);

    const char* what() const noexcept override { return message_.c_str(); }
    const std::string& Reason() const noexcept { return reason_; }
    // Empty for the document itself.
    const std::string& Path() const noexcept { return path_; }

    // Called while the failure unwinds out of an object member or an array element.
    void PrependKey(std::string_view key);
    void PrependIndex(std::size_t index);

private:
    void Prepend(std::string step);

    std::string reason_;
    std::string path_;
    std::string message_;
    Text text_;
};

}  // namespace game
