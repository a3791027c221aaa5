/*
 * Reads the tracked quest from an opaque member of an answer.
 */
#include "foundation/model/TrackedSlotQuestPassQuest.h"

#include "foundation/json/JsonSettings.h"

namespace game {

JSON_RECORD(TrackedSlotQuestPassQuest, canClaimDailyAdReward, nextClaimAdRewardCounterResetTime, quest)

std::optional<TrackedSlotQuestPassQuest> TrackedSlotQuestPassQuest::FromAnswer(const OpaqueJson& member) {
    if (!member.HasValue()) return std::nullopt;
    // Going back through text lets Deserialize apply the depth limit and its error translation.
    return JsonSettings::Deserialize<TrackedSlotQuestPassQuest>(JsonSettings::Dump(member.Value()));
}

}  // namespace game
