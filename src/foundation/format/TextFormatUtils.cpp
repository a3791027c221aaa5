/*
 * Builds one number format on first use by copying the invariant one and replacing its group
 * separator; callers share that instance.
 */
#include "foundation/format/TextFormatUtils.h"

#include <string>

namespace game {

const platform::NumberFormatInfo& TextFormatUtils::SpaceNumberGroupSeparatorNfi() {
    static const platform::NumberFormatInfo info = [] {
        platform::NumberFormatInfo neutral = platform::NumberFormatInfo::InvariantInfo();
        neutral.numberGroupSeparator = std::string(1, ' ');
        return neutral;
    }();
    return info;
}

}  // namespace game
