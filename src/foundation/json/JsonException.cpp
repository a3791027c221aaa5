#include "foundation/json/JsonException.h"

#include <utility>

namespace game {

JsonException::JsonException(std::string reason, Text text)
    : std::runtime_error(reason), reason_(std::move(reason)), message_(reason_), text_(text) {}

void JsonException::PrependKey(std::string_view key) {
    Prepend(std::string(key));
}

void JsonException::PrependIndex(std::size_t index) {
    Prepend("[" + std::to_string(index) + "]");
}

void JsonException::Prepend(std::string step) {
    if (!path_.empty() && path_.front() != '[') step += '.';
    path_ = std::move(step) + path_;
    if (text_ == Text::WithPath) message_ = reason_ + " at \"" + path_ + "\"";
}

}  // namespace game
