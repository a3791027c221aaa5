/*
 * Keeps the token in a function-local static, created empty on first use and shared by reads and
 * writes.
 */
#include "foundation/AccessToken.h"

namespace game {

namespace {
std::optional<std::string>& Slot() {
    static std::optional<std::string> token;
    return token;
}
}  // namespace

const std::optional<std::string>& AccessToken::Current() { return Slot(); }

void AccessToken::Set(std::optional<std::string> token) { Slot() = std::move(token); }

}  // namespace game
