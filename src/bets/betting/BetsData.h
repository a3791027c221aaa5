// The pot-bets table the player chose in the tables list, kept for the process: the table scene reads
// it instead of taking arguments. It also holds what the table's controls read every frame: the total
// being composed (CurrentBet: the own bet in the pot plus the raise), the player's own entry of the
// latest bets list and the whole seconds of betting left. Set when a table is tapped and again once
// the loading screen is up; cleared when the server refuses the table and when the table scene goes.
// CurrentBet is made once and keeps its observers across resets. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "bets/betting/BetsRecords.h"
#include "bets/common/TableUserResources.h"
#include "platform/rx/ReactiveProperty.h"

namespace game {

class BetsData {
public:
    BetsData() = delete;

    static std::int32_t TableId;
    // The cap on the player's total bet per round; none: no limit.
    static std::optional<std::int64_t> MaxBet;
    static BetCurrency TableType;
    static const platform::ReactiveProperty<std::int64_t> CurrentBet;
    static std::optional<Bet> PlayerBet;
    // The stakes of the table's raise rows, in the server's order.
    static std::vector<std::int64_t> AvailableBetButtonValues;
    static std::shared_ptr<ITableUserResources> UserResources;
    // Written every frame by the table.
    static std::int64_t TimeLeftInSeconds;

    static std::int64_t CurrentBetValue() { return CurrentBet.Value(); }
    // The own bet in the pot, 0 without one.
    static std::int64_t PlayerBetValue() { return PlayerBet ? PlayerBet->betValue : 0; }

    // Resets, then takes the table. std::out_of_range for a currency that is no table currency.
    static void SetTableData(const BetsTable& table);
    // CurrentBet 0 (observers told), MaxBet a present 0, no table, bet, stakes or adapter; the
    // currency and the seconds left stay.
    static void Reset();
};

}  // namespace game
