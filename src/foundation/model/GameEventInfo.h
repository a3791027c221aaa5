// The current game event as the game-event answer describes it: experience and shop-token
// multipliers and which of the two events runs. The store's promotion badge shows the shop bonus.
#pragma once

#include <string>

#include "foundation/json/JsonFwd.h"

namespace game {

struct GameEventInfo {
    double expMultiplier = 0;
    double shopTokenMultiplier = 0;
    bool isShopEvent = false;
    bool isExpEvent = false;

    // The bonus in whole percent, (shopTokenMultiplier x 100 - 100) truncated toward zero, taken from
    // the multiplier as the server wrote it in decimal: 1.15 gives 15 and 1.255 gives 25.
    int ShopTokenBonusPercent() const;
    // "+{0}%" with that bonus.
    std::string ShopBadgeText() const;

    friend bool operator==(const GameEventInfo&, const GameEventInfo&) = default;
};
JSON_DECLARE(GameEventInfo);

}  // namespace game
