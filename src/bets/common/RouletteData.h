// The mini-roulette table the player chose in its list, kept for the whole run for the roulette's
// table scene, which reads it instead of taking arguments. Never cleared. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "bets/common/BetCurrency.h"
#include "bets/common/TableUserResources.h"

namespace game {

class RouletteData {
public:
    RouletteData() = delete;

    static std::int32_t tableId;
    // The cap on the player's stakes per round over all colours; none: no limit.
    static std::optional<std::int64_t> maxBet;
    static BetCurrency tableType;
    static std::vector<std::int64_t> availableStakes;
    static std::shared_ptr<ITableUserResources> UserResources;

    // Takes the confirmed table; nothing is reset first. std::out_of_range for a currency that is no
    // table currency, before anything is written.
    static void SetTableData(std::int32_t id, std::optional<std::int64_t> tableMaxBet, BetCurrency currency,
                             std::vector<std::int64_t> stakes);
};

}  // namespace game
