// The player statistics of the profile window: the signed-in player's own and another player's.
// Both carry the access token and try twice, the second attempt at once. Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "foundation/json/JsonFwd.h"
#include "foundation/model/ClubLeagueKey.h"
#include "platform/rx/Observable.h"
#include "server/rest/BaseWS.h"

namespace game {

// A player's statistics as the server counts them, one object per section. A section, or a wheel or
// loot box of a list, missing from an answer reads as zeros.
struct UserStatsProfileResponse {
    std::int32_t level = 0;
    // Absent when the player has no club.
    std::optional<ClubLeagueKey> clubLeague;
    std::int32_t daysInRow = 0;
    std::int32_t biggestDaysInRow = 0;
    std::int64_t coins = 0;
    std::int64_t tokens = 0;
};
JSON_DECLARE(UserStatsProfileResponse);

struct UserStatsRankingResponse {
    // The place in the global ranking.
    std::int64_t position = 0;
};
JSON_DECLARE(UserStatsRankingResponse);

struct UserStatsSlotResponse {
    std::int64_t spins = 0;
    std::int64_t lastSpinDate = 0;
    std::int64_t coinsWon = 0;
    std::int64_t biggestPayout = 0;
    float biggestMultiplier = 0;
};
JSON_DECLARE(UserStatsSlotResponse);

struct UserStatsSlotTournamentResponse {
    std::int64_t hourlySlotTournamentWins = 0;
    std::int64_t dailySlotTournamentWins = 0;
    std::int64_t weeklySlotTournamentWins = 0;
};
JSON_DECLARE(UserStatsSlotTournamentResponse);

struct UserStatsQuestPassResponse {
    std::int32_t reputationLevel = 0;
    std::int64_t completedQuests = 0;
    std::int64_t completedDailyQuests = 0;
    std::int64_t completedWeeklyQuests = 0;
    std::int64_t completedMonthlyQuests = 0;
};
JSON_DECLARE(UserStatsQuestPassResponse);

struct UserStatsWheelOfFortuneWheelUserResponse {
    std::int64_t wheelId = 0;
    std::int64_t spins = 0;
};
JSON_DECLARE(UserStatsWheelOfFortuneWheelUserResponse);

struct UserStatsWheelOfFortuneResponse {
    std::vector<UserStatsWheelOfFortuneWheelUserResponse> wheels;
    std::int64_t coinsWon = 0;
    std::int64_t tokensWon = 0;
};
JSON_DECLARE(UserStatsWheelOfFortuneResponse);

// The pot-bets game.
struct UserStatsLumoraBetResponse {
    std::int64_t roundsPlayed = 0;
    std::int64_t roundsWon = 0;
    std::int64_t coinsWon = 0;
    std::int64_t tokensWon = 0;
    std::int64_t coinsBiggestPayout = 0;
    std::int64_t tokensBiggestPayout = 0;
    std::int64_t biggestMultiplier = 0;
    std::optional<float> smallestWinChance;
};
JSON_DECLARE(UserStatsLumoraBetResponse);

struct UserStatsMiniRouletteResponse {
    std::int64_t roundsPlayed = 0;
    std::int64_t roundsWon = 0;
    std::int64_t roundsWonGreen = 0;
    std::int64_t roundsWonGold = 0;
    std::int64_t coinsWon = 0;
    std::int64_t tokensWon = 0;
    std::int64_t coinsBiggestPayout = 0;
    std::int64_t tokensBiggestPayout = 0;
};
JSON_DECLARE(UserStatsMiniRouletteResponse);

struct UserStatsSlotRoomResponse {
    std::int32_t receivedCongratulations = 0;
    std::int32_t sentCongratulations = 0;
};
JSON_DECLARE(UserStatsSlotRoomResponse);

struct UserStatsLootboxUserResponse {
    std::int64_t lootBoxId = 0;
    std::int32_t openedLootBoxes = 0;
};
JSON_DECLARE(UserStatsLootboxUserResponse);

struct UserStatsLootboxResponse {
    std::vector<UserStatsLootboxUserResponse> userLootBoxes;
};
JSON_DECLARE(UserStatsLootboxResponse);

struct UserStatsTreasureMapResponse {
    std::int64_t spins = 0;
    std::int64_t jackpots = 0;
};
JSON_DECLARE(UserStatsTreasureMapResponse);

struct UserStatsResponse {
    UserStatsProfileResponse profile;
    UserStatsRankingResponse ranking;
    UserStatsSlotResponse slot;
    UserStatsSlotTournamentResponse slotTournament;
    UserStatsQuestPassResponse questPass;
    UserStatsWheelOfFortuneResponse wheelOfFortune;
    UserStatsLumoraBetResponse lumoraBet;
    UserStatsMiniRouletteResponse miniRoulette;
    UserStatsSlotRoomResponse slotRoom;
    UserStatsLootboxResponse lootBox;
    UserStatsTreasureMapResponse treasureMap;
};
JSON_DECLARE(UserStatsResponse);

class UserStatsWS : public BaseWS {
public:
    // GET "/user-stats", 2 attempts.
    platform::Observable<UserStatsResponse> GetStats();
    // GET "/user-stats/users/{userId}", 2 attempts.
    platform::Observable<UserStatsResponse> GetUserStats(std::int64_t userId);
};

}  // namespace game
