#include "foundation/model/GameEventInfo.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "foundation/json/JsonRecord.h"
#include "platform/Diagnostics.h"
#include "platform/services/NumberFormat.h"

namespace game {

JSON_RECORD(GameEventInfo, expMultiplier, shopTokenMultiplier, isShopEvent, isExpEvent)

int GameEventInfo::ShopTokenBonusPercent() const {
    const double percent = shopTokenMultiplier * 100 - 100;
    // 1.15 arrives as 1.1499999999999999 and its percent as 14.999999999999986: snapping to nine
    // decimals undoes that binary error before truncating, while a true fraction (25.5 for 1.255)
    // still truncates down.
    const double snapped = std::nearbyint(percent * 1e9) / 1e9;
    if (!std::isfinite(snapped) || std::fabs(snapped) >= std::numeric_limits<int>::max()) return 0;
    return static_cast<int>(std::trunc(snapped));
}

std::string GameEventInfo::ShopBadgeText() const {
    KV_GCC12_RESTRICT_BEGIN
    return "+" + platform::FormatNumber(static_cast<std::int64_t>(ShopTokenBonusPercent())) + "%";
    KV_GCC12_RESTRICT_END
}

}  // namespace game
