/*
 * Defines the state of the chosen table, which SetTableData and Reset replace as a whole.
 */
#include "bets/betting/BetsData.h"

namespace game {

std::int32_t BetsData::TableId = 0;
std::optional<std::int64_t> BetsData::MaxBet;
BetCurrency BetsData::TableType = BetCurrency::COINS;
const platform::ReactiveProperty<std::int64_t> BetsData::CurrentBet{0};
std::optional<Bet> BetsData::PlayerBet;
std::vector<std::int64_t> BetsData::AvailableBetButtonValues;
std::shared_ptr<ITableUserResources> BetsData::UserResources;
std::int64_t BetsData::TimeLeftInSeconds = 0;

void BetsData::SetTableData(const BetsTable& table) {
    // Drops the previous table's composed total and own bet, which the assignments below do not
    // touch.
    Reset();
    MaxBet = table.maxBet;
    TableId = table.tableId;
    AvailableBetButtonValues = table.availableBetButtons;
    TableType = table.tableType;
    UserResources = MakeTableUserResources(table.tableType);
}

void BetsData::Reset() {
    CurrentBet.SetValue(0);
    // An empty MaxBet would mean no limit; 0 keeps UpdateCurrentBet from composing anything above
    // 0.
    MaxBet = 0;
    TableId = 0;
    PlayerBet.reset();
    AvailableBetButtonValues.clear();
    UserResources.reset();
}

}  // namespace game
