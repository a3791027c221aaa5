// The answer of every reward claim. The claiming feature merges updatedUser into the shared player
// (User::UpdateAll), stores levelUpdate as the player's last level-up prize and, when present, shows
// the level-up effect after the reward popup; the quest-pass state and the owned loot boxes are kept
// as parsed JSON for the quest pass and the store to read with their own records.
#pragma once

#include <optional>
#include <vector>

#include "foundation/json/JsonFwd.h"
#include "foundation/model/PrizeResources.h"
#include "foundation/model/User.h"
#include "foundation/rewards/OpaqueJson.h"
#include "foundation/rewards/Reward.h"

namespace game {

struct CollectRewardResponse {
    std::optional<Reward> claimedReward;
    User updatedUser;
    // Present when the claim raised the player's level.
    std::optional<PrizeResources> levelUpdate;
    // A QuestPassUser.
    OpaqueJson updatedQuestPassUser;
    // StoreStateUserLootBoxes entries.
    std::optional<std::vector<OpaqueJson>> updatedUserLootBoxes;

    // A reward with at least one component was granted.
    bool HasClaimedReward() const { return claimedReward && !claimedReward->components.empty(); }
};
JSON_DECLARE(CollectRewardResponse);

}  // namespace game
