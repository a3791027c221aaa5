// A club league tier as the server names it: the league and the level within it (1 to 5). Its text is
// the league's translated name, a space and the level as a roman numeral ("Gold III").
#pragma once

#include <string>

#include "foundation/json/JsonEnum.h"
#include "foundation/json/JsonFwd.h"

namespace game {

enum class League { BRONZE = 0, SILVER = 1, GOLD = 2, DIAMOND = 3, MASTER = 4, ELITE_OF_ELITES = 5 };
JSON_ENUM(League, BRONZE, SILVER, GOLD, DIAMOND, MASTER, ELITE_OF_ELITES)

struct ClubLeagueKey {
    League league = League::BRONZE;
    int leagueLevel = 0;

    // The text of "LEAGUE_" and the league's name, a space and the level from "I" to "V" (a level
    // outside them as a number).
    std::string GetLeagueName() const;
    friend bool operator==(const ClubLeagueKey&, const ClubLeagueKey&) = default;
};
JSON_DECLARE(ClubLeagueKey);

}  // namespace game
