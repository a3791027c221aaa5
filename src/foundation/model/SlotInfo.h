// One slot machine as the server's slot list describes it. SlotRequirementsMet tests the level alone:
// callers that care whether the machine is enabled or needs a club test those themselves.
#pragma once

#include <cstdint>

#include "foundation/json/JsonFwd.h"

namespace game {

struct SlotInfo {
    std::int32_t slotId = 0;
    std::int64_t requiredLevel = 0;
    bool clubRequired = false;
    bool enabled = false;
    std::int32_t sortingOrder = 0;

    // The signed-in player's level reaches requiredLevel; false while nobody is signed in.
    bool SlotRequirementsMet() const;

    friend bool operator==(const SlotInfo&, const SlotInfo&) = default;
};
JSON_DECLARE(SlotInfo);

}  // namespace game
