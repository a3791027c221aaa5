/*
 * Counts the rounds whose screen was a symbol wall on top of the common simulator statistics. The
 * adding, merging, saving and loading overrides each handle the wall count and call the base
 * version for the rest, and a separate report group prints it.
 */
#include "slots/machines/RovovAvivarud/RovovAvivarudSimulationData.h"

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <typeinfo>

#include "slots/machines/RovovAvivarud/RovovAvivarudRoundResult.h"

namespace game {

void RovovAvivarudSimulationData::AddRoundResult(const KVSlotController& controller, const BaseSlotRoundResult& result,
                                                 std::int64_t freeSpins, bool wasFreeSpin) {
    // The exact type test makes the static_cast valid; a result of another type just adds no wall.
    if (typeid(result) == typeid(RovovAvivarudRoundResult) && static_cast<const RovovAvivarudRoundResult&>(result).IsSymbolWall)
        ++SymbolWallCount;
    BaseSlotSimulationData::AddRoundResult(controller, result, freeSpins, wasFreeSpin);
}

std::vector<SimulatorStatGroup> RovovAvivarudSimulationData::GetAdditionalStatGroups() const {
    std::vector<SimulatorStatGroup> groups;
    groups.emplace_back("Symbols Wall", std::vector<SimulatorStatEntry>{{"Wall hits", std::to_string(SymbolWallCount)}});
    return groups;
}

void RovovAvivarudSimulationData::Merge(const BaseSlotSimulationData& other) {
    const auto* mine = dynamic_cast<const RovovAvivarudSimulationData*>(&other);
    // Checked before the base merge, so that refused statistics change nothing here.
    if (mine == nullptr) throw std::invalid_argument("RovovAvivarud statistics can only merge RovovAvivarud statistics");
    BaseSlotSimulationData::Merge(other);
    SymbolWallCount = AddChecked(SymbolWallCount, mine->SymbolWallCount);
}

void RovovAvivarudSimulationData::SaveCounters(nlohmann::json& out) const {
    BaseSlotSimulationData::SaveCounters(out);
    out["SymbolWallCount"] = SymbolWallCount;
}

void RovovAvivarudSimulationData::LoadCounters(const nlohmann::json& in) {
    // Read before the base loads, so a throw from this read leaves the counters as they were.
    const auto walls = ReadCounter(in, "SymbolWallCount");
    BaseSlotSimulationData::LoadCounters(in);
    SymbolWallCount = walls;
}

}  // namespace game
