// The kinds of loot box, as the server names them, and the metadata a loot-box reward component
// carries: the box's kind. Metadata that cannot be read counts as none.
#pragma once

#include <optional>

#include "foundation/json/JsonEnum.h"
#include "foundation/rewards/OpaqueJson.h"

namespace game {

enum class LootBoxType { SPIN_BOX = 0, BASIC_BOX = 1, MINI_BOX = 2, SLOT_BOX = 3 };
JSON_ENUM(LootBoxType, SPIN_BOX, BASIC_BOX, MINI_BOX, SLOT_BOX)

struct LootboxRewardMetaData {
    std::optional<LootBoxType> lootBoxType;

    // The metadata of a component: none when it is absent, not an object, or its "lootBoxType" (the
    // key matched regardless of letter case) is not a known kind's name; the text form of a JSON
    // object is read too.
    static std::optional<LootboxRewardMetaData> Read(const OpaqueJson& metaData);
};

}  // namespace game
