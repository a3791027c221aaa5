/*
 * Fetches player statistics and lists how the JSON answer maps onto nested records. Both requests
 * yield the same UserStatsResponse, whose sections are read through their own lists, so a caller
 * can handle its own and another player's statistics alike. The requests share no state and need
 * no order.
 */
#include "server/rest/UserStatsWS.h"

#include "foundation/json/JsonRecord.h"
#include "server/rest/EndpointRecipe.h"
#include "server/rest/PathValue.h"

namespace game {

// The lists repeat the member names of the header's structs, so a member renamed or added there
// needs its list changed here too.
JSON_RECORD(UserStatsProfileResponse, level, clubLeague, daysInRow, biggestDaysInRow, coins, tokens)
JSON_RECORD(UserStatsRankingResponse, position)
JSON_RECORD(UserStatsSlotResponse, spins, lastSpinDate, coinsWon, biggestPayout, biggestMultiplier)
JSON_RECORD(UserStatsSlotTournamentResponse, hourlySlotTournamentWins, dailySlotTournamentWins, weeklySlotTournamentWins)
JSON_RECORD(UserStatsQuestPassResponse, reputationLevel, completedQuests, completedDailyQuests, completedWeeklyQuests,
            completedMonthlyQuests)
JSON_RECORD(UserStatsWheelOfFortuneWheelUserResponse, wheelId, spins)
JSON_RECORD(UserStatsWheelOfFortuneResponse, wheels, coinsWon, tokensWon)
JSON_RECORD(UserStatsLumoraBetResponse, roundsPlayed, roundsWon, coinsWon, tokensWon, coinsBiggestPayout,
            tokensBiggestPayout, biggestMultiplier, smallestWinChance)
JSON_RECORD(UserStatsMiniRouletteResponse, roundsPlayed, roundsWon, roundsWonGreen, roundsWonGold, coinsWon, tokensWon,
            coinsBiggestPayout, tokensBiggestPayout)
JSON_RECORD(UserStatsSlotRoomResponse, receivedCongratulations, sentCongratulations)
JSON_RECORD(UserStatsLootboxUserResponse, lootBoxId, openedLootBoxes)
JSON_RECORD(UserStatsLootboxResponse, userLootBoxes)
JSON_RECORD(UserStatsTreasureMapResponse, spins, jackpots)
JSON_RECORD(UserStatsResponse, profile, ranking, slot, slotTournament, questPass, wheelOfFortune, lumoraBet, miniRoulette,
            slotRoom, lootBox, treasureMap)

platform::Observable<UserStatsResponse> UserStatsWS::GetStats() {
    // The path holds no id: the access token tells the server whose statistics are wanted.
    return rest::Get<UserStatsResponse>(RestUrl() + "/user-stats", rest::Token::Yes, RetryPolicy::Attempts(2));
}

platform::Observable<UserStatsResponse> UserStatsWS::GetUserStats(std::int64_t userId) {
    // For userId 42 the path ends in "/user-stats/users/42".
    return rest::Get<UserStatsResponse>(RestUrl() + "/user-stats/users/" + rest::PathValue(userId), rest::Token::Yes,
                                        RetryPolicy::Attempts(2));
}

}  // namespace game
