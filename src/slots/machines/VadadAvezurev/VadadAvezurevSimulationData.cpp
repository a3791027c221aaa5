/*
 * Tallies drawn multipliers in two tables, one for paid rounds and one for free spins, and turns
 * them into report groups. AddRoundResult raises one count per round, Merge adds another object's
 * tables, and SaveCounters and LoadCounters carry them through JSON under the same two keys. These
 * four also call the base class, which keeps the common counts in step with the tables.
 */
#include "slots/machines/VadadAvezurev/VadadAvezurevSimulationData.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <typeinfo>

#include "platform/services/NumberFormat.h"
#include "slots/machines/VadadAvezurev/VadadAvezurevRoundResult.h"

namespace game {
namespace {

// The average is weighted by count: {2: 3, 10: 1} gives (2×3 + 10×1) / 4 = 4, shown as "x4.0",
// followed by "x2" with 3 and "x10" with 1. The map's order lists the multipliers ascending.
SimulatorStatGroup Group(std::string name, const std::map<std::int64_t, std::int64_t>& counts) {
    double weighted = 0;
    double total = 0;
    for (const auto& [multiplier, count] : counts) {
        weighted += static_cast<double>(multiplier) * static_cast<double>(count);
        total += static_cast<double>(count);
    }
    // "x{0:0.0}"; an empty table divides 0 by 0.
    const double average = weighted / total;
    const std::string shown =
        std::isnan(average) ? "NaN" : platform::FormatNumber(average, "0.0", platform::NumberFormatInfo::InvariantInfo());
    std::vector<SimulatorStatEntry> entries{{"Average", "x" + shown}, {"Multipliers", ""}};
    for (const auto& [multiplier, count] : counts)
        entries.emplace_back("x" + std::to_string(multiplier), std::to_string(count));
    return SimulatorStatGroup(std::move(name), std::move(entries));
}

}  // namespace

void VadadAvezurevSimulationData::AddRoundResult(const KVSlotController& controller, const BaseSlotRoundResult& result,
                                                 std::int64_t freeSpins, bool wasFreeSpin) {
    BaseSlotSimulationData::AddRoundResult(controller, result, freeSpins, wasFreeSpin);
    // The round class is final: a type comparison is enough, and cheaper than a cast on every round.
    if (typeid(result) != typeid(VadadAvezurevRoundResult)) return;
    // The type test above is what makes this static_cast valid. A round without a multiplier has
    // already entered the common counts and is left out of the tables only.
    const auto* multiplier = static_cast<const VadadAvezurevRoundResult&>(result).RoundMultiplier;
    if (multiplier == nullptr) return;
    auto& counts = wasFreeSpin ? _freeSpinsMultipliersCountByMultiplier : _multipliersCountByMultiplier;
    // A value not seen before starts at 0 here, so its first draw counts as 1.
    ++counts[multiplier->Multiplier()];
}

std::vector<SimulatorStatGroup> VadadAvezurevSimulationData::GetAdditionalStatGroups() const {
    std::vector<SimulatorStatGroup> groups;
    groups.push_back(Group("Multipliers", _multipliersCountByMultiplier));
    groups.push_back(Group("FreeSpin Multipliers", _freeSpinsMultipliersCountByMultiplier));
    return groups;
}

// The type is checked before anything is added, so a refused merge leaves the common counts and
// both tables as they were.
void VadadAvezurevSimulationData::Merge(const BaseSlotSimulationData& other) {
    const auto* mine = dynamic_cast<const VadadAvezurevSimulationData*>(&other);
    if (mine == nullptr) throw std::invalid_argument("VadadAvezurev statistics can only merge VadadAvezurev statistics");
    BaseSlotSimulationData::Merge(other);
    AddCounts(_multipliersCountByMultiplier, mine->_multipliersCountByMultiplier);
    AddCounts(_freeSpinsMultipliersCountByMultiplier, mine->_freeSpinsMultipliersCountByMultiplier);
}

void VadadAvezurevSimulationData::SaveCounters(nlohmann::json& out) const {
    BaseSlotSimulationData::SaveCounters(out);
    SaveNumberedCounterTable(out, "MultipliersCount", _multipliersCountByMultiplier);
    SaveNumberedCounterTable(out, "FreeSpinsMultipliersCount", _freeSpinsMultipliersCountByMultiplier);
}

// Both tables are read into locals first: if reading either one throws, neither the base counters
// nor the current tables have changed. The loaded tables replace the old ones and are not added to
// them.
void VadadAvezurevSimulationData::LoadCounters(const nlohmann::json& in) {
    auto paid = ReadNumberedCounterTable(in, "MultipliersCount");
    auto free = ReadNumberedCounterTable(in, "FreeSpinsMultipliersCount");
    BaseSlotSimulationData::LoadCounters(in);
    _multipliersCountByMultiplier = std::move(paid);
    _freeSpinsMultipliersCountByMultiplier = std::move(free);
}

}  // namespace game
