/*
 * Gathers the bonus game's statistics round by round and turns them into a report group.
 * AddRoundResult feeds three tallies from what the controller left on a round: the hit flag, the
 * whole bonus win and the prize counts. Merge joins the tallies of two runs, while SaveCounters
 * and LoadCounters carry them through JSON under the same key names. Each of these calls the base
 * class too, so the common counts stay in step.
 */
#include "slots/machines/ZodiDovuVadozar/ZodiDovuVadozarSimulationData.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <typeinfo>

#include "platform/services/NumberFormat.h"
#include "slots/machines/ZodiDovuVadozar/ZodiDovuVadozarRoundResult.h"
#include "slots/machines/common/LongStatisticsCounters.h"

namespace game {

void ZodiDovuVadozarSimulationData::AddRoundResult(const KVSlotController& controller, const BaseSlotRoundResult& result,
                                                   std::int64_t freeSpins, bool wasFreeSpin) {
    BaseSlotSimulationData::AddRoundResult(controller, result, freeSpins, wasFreeSpin);
    // The type must match exactly, which makes the static_cast below valid; a round of another
    // type adds to the common counts only.
    if (typeid(result) != typeid(ZodiDovuVadozarRoundResult)) return;
    const auto& round = static_cast<const ZodiDovuVadozarRoundResult&>(result);
    if (round.IsBonusGameHit) ++_bonusGameHits;
    // The controller sets this value only on the round that ends a bonus, so each bonus adds one
    // sample: 500 coins at a bet of 20 add 25. A zero bet is left out because it would divide by
    // zero.
    if (round.WonCoinsValueInWholeBonusGame && round.Bet() != 0)
        _bonusGameTotalBetMultiplierStats.AddValue(static_cast<double>(static_cast<float>(*round.WonCoinsValueInWholeBonusGame) /
                                                                       static_cast<float>(round.Bet())));
    if (const auto counts = round.NumberOfPrizeSymbolsBySymbolNameAtEndOfBonusGame())
        for (const auto& count : *counts) {
            auto found = _numberOfPrizeSymbolsBySymbolNameAtEndOfBonusGame.find(count.Symbol->symbolName);
            if (found == _numberOfPrizeSymbolsBySymbolNameAtEndOfBonusGame.end())
                found = _numberOfPrizeSymbolsBySymbolNameAtEndOfBonusGame.emplace(count.Symbol->symbolName, BasicLongStatistics{}).first;
            found->second.AddValue(count.Count);
        }
}

std::vector<SimulatorStatGroup> ZodiDovuVadozarSimulationData::GetAdditionalStatGroups() const {
    std::vector<SimulatorStatEntry> entries{{"Bonus Game Hits", platform::FormatNumber(_bonusGameHits, "#,##0", platform::NumberFormatInfo::InvariantInfo())},
                                            {"", ""},
                                            {"Total bet multiplier", _bonusGameTotalBetMultiplierStats.ToString()},
                                            {"", ""},
                                            {"Prize Symbols Hits", ""}};
    // Pointers into the map avoid copying the statistics; they hold because the map does not
    // change in this method.
    std::vector<std::pair<std::string, const BasicLongStatistics*>> byAverage;
    for (const auto& [name, statistics] : _numberOfPrizeSymbolsBySymbolNameAtEndOfBonusGame) byAverage.emplace_back(name, &statistics);
    // The map yields names in order and the stable sort keeps that order for ties: averages A 2.5,
    // B 6.1, C 2.5 are listed B, A, C.
    std::stable_sort(byAverage.begin(), byAverage.end(),
                     [](const auto& a, const auto& b) { return a.second->Average > b.second->Average; });
    for (const auto& [name, statistics] : byAverage) entries.emplace_back("Number of " + name + " symbols", statistics->ToString());
    std::vector<SimulatorStatGroup> groups;
    groups.emplace_back("Bonus Game", std::move(entries));
    return groups;
}

void ZodiDovuVadozarSimulationData::Merge(const BaseSlotSimulationData& other) {
    const auto* mine = dynamic_cast<const ZodiDovuVadozarSimulationData*>(&other);
    // Checked before anything is added, so statistics of a wrong kind leave this object as it was.
    if (mine == nullptr) throw std::invalid_argument("ZodiDovuVadozar statistics can only merge ZodiDovuVadozar statistics");
    BaseSlotSimulationData::Merge(other);
    _bonusGameHits = AddChecked(_bonusGameHits, mine->_bonusGameHits);
    _bonusGameTotalBetMultiplierStats.Merge(mine->_bonusGameTotalBetMultiplierStats);
    // A name known only to the other side gets an empty entry here first, then takes over its
    // numbers.
    for (const auto& [name, statistics] : mine->_numberOfPrizeSymbolsBySymbolNameAtEndOfBonusGame)
        _numberOfPrizeSymbolsBySymbolNameAtEndOfBonusGame[name].Merge(statistics);
}

void ZodiDovuVadozarSimulationData::SaveCounters(nlohmann::json& out) const {
    BaseSlotSimulationData::SaveCounters(out);
    out["BonusGameHits"] = _bonusGameHits;
    SaveDoubleStatistics(out, "BonusGameTotalBetMultiplier", _bonusGameTotalBetMultiplierStats);
    // Starts as an object, not null, so that a run without prizes saves {} and LoadCounters
    // accepts it. The nesting also keeps symbol names apart from the other counter keys.
    nlohmann::json prizes = nlohmann::json::object();
    for (const auto& [name, statistics] : _numberOfPrizeSymbolsBySymbolNameAtEndOfBonusGame)
        SaveLongStatistics(prizes, name.c_str(), statistics);
    out["PrizeSymbolsAtEndOfBonusGame"] = std::move(prizes);
}

// Replaces the counters instead of adding to them. Everything is read into locals first and the
// base loads before the members are assigned, so a throw on the way leaves this class's own
// members unchanged.
void ZodiDovuVadozarSimulationData::LoadCounters(const nlohmann::json& in) {
    const auto hits = ReadCounter(in, "BonusGameHits");
    auto total = LoadDoubleStatistics(in, "BonusGameTotalBetMultiplier");
    const auto found = in.find("PrizeSymbolsAtEndOfBonusGame");
    if (found == in.end() || !found->is_object())
        throw std::invalid_argument("the saved counters have no object PrizeSymbolsAtEndOfBonusGame");
    std::map<std::string, BasicLongStatistics> prizes;
    for (const auto& [name, value] : found->items()) prizes.emplace(name, LoadLongStatistics(*found, name.c_str()));
    BaseSlotSimulationData::LoadCounters(in);
    _bonusGameHits = hits;
    _bonusGameTotalBetMultiplierStats = total;
    _numberOfPrizeSymbolsBySymbolNameAtEndOfBonusGame = std::move(prizes);
}

}  // namespace game
