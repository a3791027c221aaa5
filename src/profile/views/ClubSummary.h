// What the profile views read of a club: the id, name, avatar and league.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "foundation/model/Club.h"
#include "foundation/model/ClubLeagueKey.h"

namespace game {

struct ClubSummary {
    std::int64_t id = 0;
    std::string name;
    std::int32_t avatarId = 0;
    // The league of the club's league membership; none when it has none.
    std::optional<ClubLeagueKey> league;

    static ClubSummary Of(const Club& club);
};

}  // namespace game
