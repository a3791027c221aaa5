/*
 * Collects the bonus game figures of simulated rounds on top of the common counts, and turns them
 * into the report group. Each override except the report passes the common part to
 * BaseSlotSimulationData and then handles its own four statistics and two counters. A round adds
 * to them only when it played a bonus game, so their averages are per bonus game and not per
 * round. A new figure has to be added in AddRoundResult, Merge, SaveCounters and LoadCounters
 * alike, or it is lost when results are combined or restored.
 */
#include "slots/machines/Ruvudevuv/RuvudevuvSimulationData.h"

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <typeinfo>

#include "slots/machines/Ruvudevuv/RuvudevuvRoundResult.h"
#include "slots/machines/common/LongStatisticsCounters.h"

namespace game {

void RuvudevuvSimulationData::AddRoundResult(const KVSlotController& controller, const BaseSlotRoundResult& result,
                                             std::int64_t freeSpins, bool wasFreeSpin) {
    BaseSlotSimulationData::AddRoundResult(controller, result, freeSpins, wasFreeSpin);
    // The exact type is compared, so a class derived from RuvudevuvRoundResult is skipped as well.
    // The match is what makes the static_cast below valid; the base class has counted the round by
    // now either way.
    if (typeid(result) != typeid(RuvudevuvRoundResult)) return;
    const auto& round = static_cast<const RuvudevuvRoundResult&>(result);
    const auto* game = round.BonusGameResults();
    if (game == nullptr) return;
    _bonusGameWildSymbolStats.AddValue(game->TotalWildsCount);
    _bonusGameMultiplierStats.AddValue(game->TotalMultiplier);
    _bonusGameSpinsStats.AddValue(static_cast<std::int64_t>(game->BonusRounds().size()));
    const std::int64_t coins = round.WonBonusGameCoins();
    // A bet of 0 would divide by zero, so such a game is left out of this statistic but still
    // counts in the coins and the rounds. 500 coins won at a bet of 20 add 25.0.
    if (round.Bet() > 0)
        _bonusGameFinalRoundMultiplierStats.AddValue(static_cast<double>(coins) / static_cast<double>(round.Bet()));
    _wonBonusGameCoins = AddChecked(_wonBonusGameCoins, coins);
    ++_bonusGameRoundsCount;
}

std::vector<SimulatorStatGroup> RuvudevuvSimulationData::GetAdditionalStatGroups() const {
    // Both ratios fall back to 0 while their divisor is not positive, which keeps a report made
    // before any round free of NaN. 5 bonus games in 1000 rounds give 0.005.
    const double share = Rounds > 0 ? static_cast<double>(_bonusGameRoundsCount) / static_cast<double>(Rounds) : 0.0;
    const double ofProfit = Profit > 0 ? static_cast<double>(_wonBonusGameCoins) / static_cast<double>(Profit) : 0.0;
    std::vector<SimulatorStatGroup> groups;
    groups.emplace_back("Bonus Game",
                        std::vector<SimulatorStatEntry>{
                            {"Bonus Game rounds",
                             std::to_string(_bonusGameRoundsCount) + " (" + SimulatorStatEntry::Percent(share) + ")"},
                            {"% of WinRate", PercentOneDecimal(ofProfit)},
                            {"Multipliers", _bonusGameMultiplierStats.ToString()},
                            {"Wild Symbols", _bonusGameWildSymbolStats.ToString()},
                            {"Respins", _bonusGameSpinsStats.ToString()},
                            {"Bonus Game Multiplier", _bonusGameFinalRoundMultiplierStats.ToString()}});
    return groups;
}

void RuvudevuvSimulationData::Merge(const BaseSlotSimulationData& other) {
    const auto* mine = dynamic_cast<const RuvudevuvSimulationData*>(&other);
    // The kind is checked before the base merge, so a wrong argument throws while the common
    // counts are still unchanged.
    if (mine == nullptr) throw std::invalid_argument("Ruvudevuv statistics can only merge Ruvudevuv statistics");
    BaseSlotSimulationData::Merge(other);
    _bonusGameMultiplierStats.Merge(mine->_bonusGameMultiplierStats);
    _bonusGameWildSymbolStats.Merge(mine->_bonusGameWildSymbolStats);
    _bonusGameSpinsStats.Merge(mine->_bonusGameSpinsStats);
    _bonusGameFinalRoundMultiplierStats.Merge(mine->_bonusGameFinalRoundMultiplierStats);
    _wonBonusGameCoins = AddChecked(_wonBonusGameCoins, mine->_wonBonusGameCoins);
    _bonusGameRoundsCount = AddChecked(_bonusGameRoundsCount, mine->_bonusGameRoundsCount);
}

void RuvudevuvSimulationData::SaveCounters(nlohmann::json& out) const {
    BaseSlotSimulationData::SaveCounters(out);
    // The keys have to match those in LoadCounters letter for letter.
    SaveLongStatistics(out, "BonusGameMultiplier", _bonusGameMultiplierStats);
    SaveLongStatistics(out, "BonusGameWildSymbols", _bonusGameWildSymbolStats);
    SaveLongStatistics(out, "BonusGameSpins", _bonusGameSpinsStats);
    SaveDoubleStatistics(out, "BonusGameFinalRoundMultiplier", _bonusGameFinalRoundMultiplierStats);
    out["WonBonusGameCoins"] = _wonBonusGameCoins;
    out["BonusGameRoundsCount"] = _bonusGameRoundsCount;
}

void RuvudevuvSimulationData::LoadCounters(const nlohmann::json& in) {
    // Everything is read into locals first and the base counters are loaded next, so a read that
    // throws leaves the bonus fields as they were.
    auto multiplier = LoadLongStatistics(in, "BonusGameMultiplier");
    auto wilds = LoadLongStatistics(in, "BonusGameWildSymbols");
    auto spins = LoadLongStatistics(in, "BonusGameSpins");
    auto finalMultiplier = LoadDoubleStatistics(in, "BonusGameFinalRoundMultiplier");
    const auto coins = ReadCounter(in, "WonBonusGameCoins");
    const auto rounds = ReadCounter(in, "BonusGameRoundsCount");
    BaseSlotSimulationData::LoadCounters(in);
    _bonusGameMultiplierStats = multiplier;
    _bonusGameWildSymbolStats = wilds;
    _bonusGameSpinsStats = spins;
    _bonusGameFinalRoundMultiplierStats = finalMultiplier;
    _wonBonusGameCoins = coins;
    _bonusGameRoundsCount = rounds;
}

}  // namespace game
