// The empty base of the extra data a reward may carry; the features derive their own (the loot-box
// metadata names the box kind).
#pragma once

#include "foundation/json/JsonFwd.h"

namespace game {

struct RewardMetaData {
    virtual ~RewardMetaData() = default;
};
JSON_DECLARE(RewardMetaData);

}  // namespace game
