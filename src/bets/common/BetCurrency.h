// The play-money currency of a table game, chosen per table by the server and sent by member name.
#pragma once

#include "foundation/json/JsonEnum.h"

namespace game {

enum class BetCurrency { COINS = 0, TOKENS = 1 };
JSON_ENUM(BetCurrency, COINS, TOKENS)

}  // namespace game
