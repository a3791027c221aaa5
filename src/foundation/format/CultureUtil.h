// The cultures the game's texts use: the culture of the device language, which the start-up chain
// installs as the current culture before anything is shown, and the fixed British culture of the few
// texts that want a decimal point and comma grouping whatever the device ("x" + "0.0", "##,0").
// Main thread only.
#pragma once

#include "platform/services/Culture.h"

namespace game {

class CultureUtil {
public:
    CultureUtil() = delete;

    // "en-GB", created once.
    static const platform::CultureInfo& BritishCulture();
    // The specific culture of the first platform culture whose English name is the device
    // language's ("Polish" gives "pl-PL"); the current culture when none matches.
    static platform::CultureInfo GetCurrentCultureInfo();
};

}  // namespace game
