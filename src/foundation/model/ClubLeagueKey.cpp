/*
 * Builds the displayed name of a league tier and lists its JSON members.
 */
#include "foundation/model/ClubLeagueKey.h"

#include "foundation/i18n/I18n.h"
#include "foundation/json/JsonRecord.h"

namespace game {

JSON_RECORD(ClubLeagueKey, league, leagueLevel)

std::string ClubLeagueKey::GetLeagueName() const {
    static const char* const numerals[] = {"I", "II", "III", "IV", "V"};
    // The range check guards the index: 3 takes numerals[2], "III", while 6 becomes "6".
    const std::string level = leagueLevel >= 1 && leagueLevel <= 5 ? numerals[leagueLevel - 1] : std::to_string(leagueLevel);
    return I18n::Get("LEAGUE_" + std::string(EnumToName(league).value_or(""))) + " " + level;
}

}  // namespace game
