// One player's profile by id with a place in the global ranking: what the profile window shows for
// another player. It is never merged into the signed-in player's record.
#pragma once

#include <cstdint>

#include "foundation/json/JsonFwd.h"
#include "foundation/model/User.h"

namespace game {

struct UserWithRankingPlaceResponse {
    User user;
    std::int32_t rankingPosition = 0;
    double percentOfBestPlayers = 0;
};
JSON_DECLARE(UserWithRankingPlaceResponse);

}  // namespace game
