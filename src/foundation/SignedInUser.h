// The signed-in player, for lists that mark the player's own row.
#pragma once

#include <cstdint>
#include <optional>

#include "foundation/GameData.h"

namespace game {

// The signed-in player's id; none before sign-in.
inline std::optional<std::int64_t> SignedInUserId() {
    const auto& user = GameData::User();
    if (!user || !user->profile) return std::nullopt;
    return user->profile->id;
}

}  // namespace game
