/*
 * Reduces each round to two figures, the passes after the first and the ladder step of the last
 * pass, and accumulates them beside the base class's counts. Reporting only formats the counters,
 * while merging, saving and loading carry them between objects or through JSON. A new counter has
 * to be added to each of those three paths, or it is lost when statistics are joined or restored.
 */
#include "slots/machines/DuzuzuzEzazav/DuzuzuzEzazavSimulationData.h"

#include <cstdio>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <typeinfo>

#include "slots/machines/DuzuzuzEzazav/DuzuzuzEzazavRoundResult.h"
#include "slots/machines/common/LongStatisticsCounters.h"

namespace game {

void DuzuzuzEzazavSimulationData::AddRoundResult(const KVSlotController& controller, const BaseSlotRoundResult& result,
                                                 std::int64_t freeSpins, bool wasFreeSpin) {
    BaseSlotSimulationData::AddRoundResult(controller, result, freeSpins, wasFreeSpin);
    // The base class has already counted the round; the cascade figures need this result class, so
    // another type stops here.
    if (typeid(result) != typeid(DuzuzuzEzazavRoundResult)) return;
    const auto& round = static_cast<const DuzuzuzEzazavRoundResult&>(result);
    const std::size_t passes = round.FallingSymbolsRoundResult.Respins().size();
    // A round of 4 passes counts 3 respins; one without passes counts 0, not -1.
    _respins.AddValue(passes == 0 ? 0 : static_cast<std::int64_t>(passes) - 1);
    // The step is that of the last pass, whether or not it had a hit. With a ladder of 1, 2, 3, 5,
    // a round of 3 passes reaches index 2, so 3, while 6 passes give index 5, which is held to the
    // last step, 5.
    const std::int64_t reached = round.MultiplierForPass(passes == 0 ? 0 : passes - 1);
    _allMultipliers.AddValue(reached);
    (round.AreBonusMultipliers ? _bonusMultipliers : _standardMultipliers).AddValue(reached);
    // A step not seen before starts at 0, and the map's key order is what lists the steps smallest
    // first.
    ++_multiplierCounts[reached];
}

std::vector<SimulatorStatGroup> DuzuzuzEzazavSimulationData::GetAdditionalStatGroups() const {
    char average[64];
    std::snprintf(average, sizeof average, "%.2f", _respins.Count == 0 ? 0.0 : _respins.Average);
    std::vector<SimulatorStatEntry> counts;
    for (const auto& [multiplier, rounds] : _multiplierCounts) {
        // Each counted round adds one value to _allMultipliers, so its Count is the total: 25 of
        // 200 rounds make a share of 0.125.
        const double share = _allMultipliers.Count == 0 ? 0.0 : static_cast<double>(rounds) / static_cast<double>(_allMultipliers.Count);
        counts.emplace_back("x" + std::to_string(multiplier), std::to_string(rounds) + " (" + SimulatorStatEntry::Percent(share) + ")");
    }
    std::vector<SimulatorStatGroup> groups;
    groups.emplace_back("Respins", std::vector<SimulatorStatEntry>{
                                       {"Max respins count", std::to_string(_respins.Count == 0 ? 0 : _respins.Max)},
                                       {"Avg. respins count", average}});
    groups.emplace_back("Multipliers", std::vector<SimulatorStatEntry>{{"All", _allMultipliers.ToString()},
                                                                       {"Standard", _standardMultipliers.ToString()},
                                                                       {"Bonus", _bonusMultipliers.ToString()}});
    groups.emplace_back("Multipliers Count", std::move(counts));
    return groups;
}

void DuzuzuzEzazavSimulationData::Merge(const BaseSlotSimulationData& other) {
    const auto* mine = dynamic_cast<const DuzuzuzEzazavSimulationData*>(&other);
    // Thrown before anything is added, so a refused merge leaves these counters unchanged.
    if (mine == nullptr) throw std::invalid_argument("DuzuzuzEzazav statistics can only merge DuzuzuzEzazav statistics");
    BaseSlotSimulationData::Merge(other);
    _respins.Merge(mine->_respins);
    _allMultipliers.Merge(mine->_allMultipliers);
    _standardMultipliers.Merge(mine->_standardMultipliers);
    _bonusMultipliers.Merge(mine->_bonusMultipliers);
    AddCounts(_multiplierCounts, mine->_multiplierCounts);
}

void DuzuzuzEzazavSimulationData::SaveCounters(nlohmann::json& out) const {
    BaseSlotSimulationData::SaveCounters(out);
    SaveLongStatistics(out, "Respins", _respins);
    SaveLongStatistics(out, "AllMultipliers", _allMultipliers);
    SaveLongStatistics(out, "StandardMultipliers", _standardMultipliers);
    SaveLongStatistics(out, "BonusMultipliers", _bonusMultipliers);
    SaveNumberedCounterTable(out, "MultiplierCounts", _multiplierCounts);
}

void DuzuzuzEzazavSimulationData::LoadCounters(const nlohmann::json& in) {
    // Everything is read into locals and the members are assigned last, so a read or a base load
    // that throws leaves this class's counters as they were.
    const auto respins = LoadLongStatistics(in, "Respins");
    const auto all = LoadLongStatistics(in, "AllMultipliers");
    const auto standard = LoadLongStatistics(in, "StandardMultipliers");
    const auto bonus = LoadLongStatistics(in, "BonusMultipliers");
    auto counts = ReadNumberedCounterTable(in, "MultiplierCounts");
    BaseSlotSimulationData::LoadCounters(in);
    _respins = respins;
    _allMultipliers = all;
    _standardMultipliers = standard;
    _bonusMultipliers = bonus;
    _multiplierCounts = std::move(counts);
}

}  // namespace game
