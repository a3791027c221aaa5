/*
 * Turns a prize into display rows and lists its JSON members.
 */
#include "foundation/model/PrizeResources.h"

#include "foundation/format/EngineeringNotation.h"
#include "foundation/json/JsonRecord.h"
#include "platform/services/NumberFormat.h"

namespace game {

JSON_RECORD(PrizeResources, coins, tokens)

std::vector<LevelUpReward> PrizeResources::GetRewardsList() const {
    // Coins 0 and tokens 5 give one row; with neither positive the list is empty.
    std::vector<LevelUpReward> rows;
    if (coins > 0) rows.emplace_back(LevelUpRewardType::COINS, ToEngineeringNotation(coins, 4));
    if (tokens > 0) rows.emplace_back(LevelUpRewardType::TOKENS, platform::FormatNumber(tokens));
    return rows;
}

}  // namespace game
