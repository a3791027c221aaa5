/*
 * Keeps the chosen roulette table in static fields that SetTableData replaces together.
 */
#include "bets/common/RouletteData.h"

namespace game {

std::int32_t RouletteData::tableId = 0;
std::optional<std::int64_t> RouletteData::maxBet;
BetCurrency RouletteData::tableType = BetCurrency::COINS;
std::vector<std::int64_t> RouletteData::availableStakes;
std::shared_ptr<ITableUserResources> RouletteData::UserResources;

void RouletteData::SetTableData(std::int32_t id, std::optional<std::int64_t> tableMaxBet, BetCurrency currency,
                                std::vector<std::int64_t> stakes) {
    // Made before the fields are touched because it throws for an unknown currency; the previous
    // table then stays whole.
    auto resources = MakeTableUserResources(currency);
    maxBet = tableMaxBet;
    tableId = id;
    tableType = currency;
    availableStakes = std::move(stakes);
    UserResources = std::move(resources);
}

}  // namespace game
