// Fixed number formats for texts that show every digit: the player statistics group thousands
// with a single space whatever the device language ("#,##0" gives "1 234 567", "#,##0.###" keeps up
// to three decimals after a point).
#pragma once

#include "platform/services/Culture.h"

namespace game {

class TextFormatUtils {
public:
    TextFormatUtils() = delete;

    // Culture-neutral separators with a space between groups; created once.
    static const platform::NumberFormatInfo& SpaceNumberGroupSeparatorNfi();
};

}  // namespace game
