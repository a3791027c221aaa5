/*
 * Generates the JSON conversions of a claim answer from its member names.
 */
#include "foundation/rewards/CollectRewardResponse.h"

#include "foundation/json/JsonRecord.h"

namespace game {

JSON_RECORD(CollectRewardResponse, claimedReward, updatedUser, levelUpdate, updatedQuestPassUser, updatedUserLootBoxes)

}  // namespace game
