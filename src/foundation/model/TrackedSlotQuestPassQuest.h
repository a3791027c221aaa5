// The quest tracked on the machine in play, as the spin answer carries it in its "quest" member:
// whether the quest's daily advert reward can still be claimed, when that daily counter resets, and
// the quest itself, kept as the server sent it for the quest pass to read. Plain record.
#pragma once

#include <cstdint>
#include <optional>

#include "foundation/json/JsonFwd.h"
#include "foundation/rewards/OpaqueJson.h"

namespace game {

struct TrackedSlotQuestPassQuest {
    bool canClaimDailyAdReward = false;
    // Milliseconds since 1970-01-01 UTC.
    std::int64_t nextClaimAdRewardCounterResetTime = 0;
    OpaqueJson quest;

    // None for an absent or null member; a member that does not read as the record throws
    // JsonException.
    static std::optional<TrackedSlotQuestPassQuest> FromAnswer(const OpaqueJson& member);
};
JSON_DECLARE(TrackedSlotQuestPassQuest);

}  // namespace game
