// The records of the pot-bets sockets, parsed from the envelopes' data with the app-wide JSON settings
// (enumerations by member name). Ids and amounts that may pass 32 bits are read whole: the experience
// update's user id and tokens too, so a large value is neither dropped nor wrapped.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "bets/common/BetCurrency.h"
#include "foundation/json/JsonFwd.h"
#include "foundation/model/PrizeResources.h"
#include "foundation/model/User.h"

namespace game {

// One table of the tables list.
struct BetsTable {
    std::int32_t tableId = 0;
    BetCurrency tableType = BetCurrency::COINS;
    std::int32_t tableLevel = 0;
    // The cap on a player's total bet per round; none: no limit.
    std::optional<std::int64_t> maxBet;
    std::int32_t usersOnTable = 0;
    std::int32_t usersInQueue = 0;
    std::vector<std::int64_t> availableBetButtons;
};
JSON_DECLARE(BetsTable);

struct BetsTableUpdate {
    std::int32_t tableId = 0;
    std::int32_t usersOnTable = 0;
    std::int32_t usersInQueue = 0;
};
JSON_DECLARE(BetsTableUpdate);

// A player as the bets list shows him; avatarId -1 with an avatarUrl is his remote picture.
struct BetsUser {
    std::int64_t id = 0;
    std::string nick;
    std::string avatarUrl;
    std::int32_t avatarId = 0;
    std::int32_t playerTitleId = 0;
    std::int32_t backgroundId = 0;
    std::int32_t frameId = 0;
    std::int32_t level = 0;
};
JSON_DECLARE(BetsUser);

// One entry of the bets list: the player's total in the pot this round.
struct Bet {
    BetsUser user;
    std::int64_t betValue = 0;
};
JSON_DECLARE(Bet);

struct RoundState {
    // Milliseconds of betting time left in the round.
    std::int64_t timeLeft = 0;
};
JSON_DECLARE(RoundState);

// A round's result; betsCount 1 or less means nobody was drawn.
struct RoundWinner {
    std::int64_t userId = 0;
    UserProfile userProfile;
    std::int64_t betValue = 0;
    double chance = 0;
    std::int32_t betsCount = 0;
};
JSON_DECLARE(RoundWinner);

// The signed-in player's progress and balances after a round; the level-up prize is present when the
// round raised the level, and is included in coins and tokens.
struct BetExperienceUpdate {
    std::int64_t userId = 0;
    double points = 0;
    double requiredPoints = 0;
    double pointsNorm = 0;
    std::int32_t level = 0;
    std::int64_t coins = 0;
    std::int64_t tokens = 0;
    std::optional<PrizeResources> prizeResources;
};
JSON_DECLARE(BetExperienceUpdate);

}  // namespace game
