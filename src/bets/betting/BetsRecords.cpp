/*
 * Names the JSON fields of each record declared in the header; a field added to a struct has to be
 * listed here too to take part in the mapping.
 */
#include "bets/betting/BetsRecords.h"

#include "foundation/json/JsonRecord.h"

namespace game {

JSON_RECORD(BetsTable, tableId, tableType, tableLevel, maxBet, usersOnTable, usersInQueue, availableBetButtons)
JSON_RECORD(BetsTableUpdate, tableId, usersOnTable, usersInQueue)
JSON_RECORD(BetsUser, id, nick, avatarUrl, avatarId, playerTitleId, backgroundId, frameId, level)
JSON_RECORD(Bet, user, betValue)
JSON_RECORD(RoundState, timeLeft)
JSON_RECORD(RoundWinner, userId, userProfile, betValue, chance, betsCount)
JSON_RECORD(BetExperienceUpdate, userId, points, requiredPoints, pointsNorm, level, coins, tokens, prizeResources)

}  // namespace game
