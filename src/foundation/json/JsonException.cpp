/*
 * Keeps a failure's reason and path, and rebuilds the message as each enclosing level adds its
 * step in front.
 */
#include "foundation/json/JsonException.h"

#include <utility>

#include "platform/Diagnostics.h"

namespace game {

JsonException::JsonException(std::string reason, Text text)
    : std::runtime_error(reason), reason_(std::move(reason)), message_(reason_), text_(text) {}

void JsonException::PrependKey(std::string_view key) {
    Prepend(std::string(key));
}

void JsonException::PrependIndex(std::size_t index) {
    KV_GCC12_RESTRICT_BEGIN
    Prepend("[" + std::to_string(index) + "]");
    KV_GCC12_RESTRICT_END
}

void JsonException::Prepend(std::string step) {
    // A dot separates a step from a key but not from an index: "items" before "[2].type" gives
    // "items[2].type".
    if (!path_.empty() && path_.front() != '[') step += '.';
    path_ = std::move(step) + path_;
    if (text_ == Text::WithPath) message_ = reason_ + " at \"" + path_ + "\"";
}

}  // namespace game
