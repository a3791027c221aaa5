// The texts of the wheel's reward types: the prefix and suffix of reports and labels, and the prefix
// shown on a wheel segment. A value outside the four types throws std::out_of_range naming
// "rewardType".
#pragma once

#include "slots/machines/DidovErU/BonusGame/WheelSegment.h"

namespace game::DidovErUUtils {

const char* GetPrefix(WheelSegment::Reward rewardType);
const char* GetSuffix(WheelSegment::Reward rewardType);
const char* GetDisplayedPrefixOnWheel(WheelSegment::Reward rewardType);

}  // namespace game::DidovErUUtils
