/*
 * Checks the player's level against a machine's requirement and lists the machine's JSON members.
 */
#include "foundation/model/SlotInfo.h"

#include "foundation/GameData.h"
#include "foundation/json/JsonRecord.h"

namespace game {

JSON_RECORD(SlotInfo, slotId, requiredLevel, clubRequired, enabled, sortingOrder)

bool SlotInfo::SlotRequirementsMet() const {
    const auto& user = GameData::User();
    // A user may be present without a profile.
    if (!user || !user->profile) return false;
    return user->profile->level.Value() >= requiredLevel;
}

}  // namespace game
