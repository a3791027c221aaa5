/*
 * Defines the JSON form of the response over its three members.
 */
#include "foundation/model/UserWithRankingPlaceResponse.h"

#include "foundation/json/JsonRecord.h"

namespace game {

JSON_RECORD(UserWithRankingPlaceResponse, user, rankingPosition, percentOfBestPlayers)

}  // namespace game
