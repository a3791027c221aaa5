/*
 * Copies the club's id, name and avatar id, and takes the league from LeagueKey().
 */
#include "profile/views/ClubSummary.h"

namespace game {

ClubSummary ClubSummary::Of(const Club& club) { return {club.id, club.name, club.avatarId, club.LeagueKey()}; }

}  // namespace game
