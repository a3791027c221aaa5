// The records of the mini-roulette sockets, parsed from the envelopes' data with the app-wide JSON
// settings (enumerations by member name). The wheel has 15 pockets: 0 green, odd black, even red.
// Amounts are read whole: the validation's tokens too, so a balance past 32 bits is neither dropped
// nor wrapped.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "bets/common/BetCurrency.h"
#include "foundation/json/JsonEnum.h"
#include "foundation/json/JsonFwd.h"

namespace game {

enum class MiniRouletteBetType { GREEN = 0, RED = 1, BLACK = 2 };
JSON_ENUM(MiniRouletteBetType, GREEN, RED, BLACK)

// The colour of a pocket of the wheel.
MiniRouletteBetType PocketColor(std::int32_t number);

// One table of the tables list.
struct RouletteTableModel {
    std::int32_t id = 0;
    std::string name;
    BetCurrency betCurrency = BetCurrency::COINS;
    std::int32_t level = 0;
    // The cap on a player's stakes per round over all colours; none: no limit.
    std::optional<std::int64_t> maxBet;
    std::vector<std::int64_t> availableBets;
};
JSON_DECLARE(RouletteTableModel);

// One player's total on one colour.
struct MiniRouletteBet {
    std::int64_t userId = 0;
    std::string username;
    std::string avatarUrl;
    std::int32_t avatarId = 0;
    std::int32_t frameId = 0;
    std::int32_t backgroundId = 0;
    std::int32_t playerTitleId = 0;
    std::int64_t betValue = 0;
    MiniRouletteBetType betType = MiniRouletteBetType::GREEN;
};
JSON_DECLARE(MiniRouletteBet);

struct MiniRouletteColorBets {
    std::vector<MiniRouletteBet> topBets;
    std::int64_t allBetsSum = 0;
    std::int32_t allBetsCount = 0;
    std::int32_t trimmedBetsCount = 0;
    std::int64_t trimmedBetsSum = 0;
    // The signed-in player's own total on the colour.
    std::int64_t userBet = 0;
};
JSON_DECLARE(MiniRouletteColorBets);

struct MiniRouletteBetsList {
    MiniRouletteColorBets greenBets;
    MiniRouletteColorBets redBets;
    MiniRouletteColorBets blackBets;

    // std::out_of_range naming "betType" for a value that is no colour.
    const MiniRouletteColorBets& GetBetsByColorType(MiniRouletteBetType betType) const;
    std::int64_t GetSumOfUserBetsByBetType(MiniRouletteBetType betType) const;
};
JSON_DECLARE(MiniRouletteBetsList);

struct MiniRouletteStateTime {
    // Milliseconds since 1970-01-01 UTC: the start of the stage; its length; the time left.
    std::int64_t roundStarted = 0;
    std::int64_t roundDuration = 0;
    std::int64_t timeLeft = 0;
};
JSON_DECLARE(MiniRouletteStateTime);

struct MiniRouletteRoundHistoryEntry {
    std::int32_t drawnNumber = 0;
    bool goldenRound = false;
    MiniRouletteBetType betType = MiniRouletteBetType::GREEN;
};
JSON_DECLARE(MiniRouletteRoundHistoryEntry);

// The betting stage of a round; the history runs oldest first.
struct MiniRouletteStateResponse {
    std::int64_t roundId = 0;
    bool goldenRound = false;
    MiniRouletteStateTime stateTime;
    MiniRouletteBetsList betsList;
    std::vector<MiniRouletteRoundHistoryEntry> roundsHistoryMiniRoulette;
};
JSON_DECLARE(MiniRouletteStateResponse);

// The result of a round; stateTime is the result stage, whose end the wheel's spin meets.
struct MiniRouletteResultResponse {
    MiniRouletteBetType result = MiniRouletteBetType::GREEN;
    std::int64_t multiplier = 0;
    std::int32_t drawnNumber = 0;
    bool goldenRound = false;
    MiniRouletteStateTime stateTime;
    MiniRouletteBetsList betsList;
    std::vector<MiniRouletteRoundHistoryEntry> roundsHistoryMiniRoulette;
};
JSON_DECLARE(MiniRouletteResultResponse);

// One token's stake on a colour.
struct MiniRouletteBetRequest {
    std::int64_t betValue = 0;
    MiniRouletteBetType betType = MiniRouletteBetType::GREEN;
};
JSON_DECLARE(MiniRouletteBetRequest);

// The answer to one bet, with the player's balances after it.
struct MiniRouletteBetValidationResponse {
    std::int64_t bet = 0;
    MiniRouletteBetType betType = MiniRouletteBetType::GREEN;
    bool success = false;
    std::int64_t coins = 0;
    std::int64_t tokens = 0;
};
JSON_DECLARE(MiniRouletteBetValidationResponse);

enum class RouletteTableListMessageEvent { TABLE_LIST = 0, CHECK_AVAILABILITY = 1 };
JSON_ENUM(RouletteTableListMessageEvent, TABLE_LIST, CHECK_AVAILABILITY)

enum class RouletteTableMessageEvent { BETTING_STAGE = 0, BETS_LIST = 1, BET = 2, RESULTS = 3, UPDATE_USER = 4, BET_VALIDATION = 5 };
JSON_ENUM(RouletteTableMessageEvent, BETTING_STAGE, BETS_LIST, BET, RESULTS, UPDATE_USER, BET_VALIDATION)

}  // namespace game
