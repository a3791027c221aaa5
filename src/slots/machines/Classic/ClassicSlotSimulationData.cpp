/*
 * Counts feature rounds on top of the common simulator statistics. AddRoundResult sends ordinary
 * rounds straight to the base class and passes the rest to AddRoundWithType, which counts the
 * feature first; either way the base sees the round exactly once. The two feature counters then
 * flow through reporting, merging, saving and loading, and each of those steps handles both of
 * them beside the base data.
 */
#include "slots/machines/Classic/ClassicSlotSimulationData.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <typeinfo>
#include <utility>

#include "slots/machines/Classic/ClassicSlotRoundResult.h"

namespace game {
namespace {

std::string CountAndShare(std::int64_t count, std::int64_t of) {
    return std::to_string(count) + " (" + SimulatorStatEntry::Share(static_cast<double>(count), static_cast<double>(of)) + ")";
}

}  // namespace

void ClassicSlotSimulationData::AddRoundResult(const KVSlotController& controller, const BaseSlotRoundResult& result,
                                               std::int64_t freeSpins, bool wasFreeSpin) {
    // The round class is final, so comparing type records replaces a cast. A round of this program's
    // own record without the feature goes straight to the common counts (a jump: no register is
    // saved); any other round takes the full comparison.
    if (&typeid(result) != &typeid(ClassicSlotRoundResult) ||
        static_cast<const ClassicSlotRoundResult&>(result).FeatureResult) [[unlikely]]
        return AddRoundWithType(controller, result, freeSpins, wasFreeSpin);
    BaseSlotSimulationData::AddRoundResult(controller, result, freeSpins, wasFreeSpin);
}

void ClassicSlotSimulationData::AddRoundWithType(const KVSlotController& controller, const BaseSlotRoundResult& result,
                                                 std::int64_t freeSpins, bool wasFreeSpin) {
    // Type records of one type may be separate objects (shared libraries): their names then compare.
    if (typeid(result) == typeid(ClassicSlotRoundResult)) {
        // The type comparison above makes this cast valid; a result of another type adds only to
        // the common counts.
        const auto& classic = static_cast<const ClassicSlotRoundResult&>(result);
        if (classic.FeatureResult) {
            ++_featureHits;
            // A symbol drawn for the first time gets its entry here, starting from 0, so the table
            // lists only symbols that were actually drawn.
            ++_featureResults[classic.FeatureResult->DrawnSymbolName];
        }
    }
    BaseSlotSimulationData::AddRoundResult(controller, result, freeSpins, wasFreeSpin);
}

std::vector<SimulatorStatGroup> ClassicSlotSimulationData::GetAdditionalStatGroups() const {
    std::vector<std::pair<std::string, std::int64_t>> byCount(_featureResults.begin(), _featureResults.end());
    // The map delivers names in ascending order and the stable sort keeps that order among equal
    // counts: A 2, B 5, C 2 becomes B, A, C.
    std::stable_sort(byCount.begin(), byCount.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    std::vector<SimulatorStatEntry> results;
    // Shares here are of feature rounds, while the hit entry below is a share of all rounds: 3
    // draws in 10 hits over 1000 rounds compare 3 with 10, and the hits 10 with 1000.
    for (const auto& [name, count] : byCount) results.emplace_back(name, CountAndShare(count, _featureHits));
    std::vector<SimulatorStatGroup> groups;
    groups.emplace_back("Feature",
                        std::vector<SimulatorStatEntry>{{"Feature hits", CountAndShare(_featureHits, Rounds)}});
    groups.emplace_back("Feature Results", std::move(results));
    return groups;
}

void ClassicSlotSimulationData::Merge(const BaseSlotSimulationData& other) {
    const auto* classic = dynamic_cast<const ClassicSlotSimulationData*>(&other);
    // The check comes before anything is added, so statistics of another kind leave these counters
    // untouched.
    if (classic == nullptr) throw std::invalid_argument("Classic statistics can only merge Classic statistics");
    BaseSlotSimulationData::Merge(other);
    _featureHits = AddChecked(_featureHits, classic->_featureHits);
    AddCounts(_featureResults, classic->_featureResults);
}

void ClassicSlotSimulationData::SaveCounters(nlohmann::json& out) const {
    BaseSlotSimulationData::SaveCounters(out);
    // These two keys must stay the same as those in LoadCounters, or saved runs can no longer be
    // read back.
    out["FeatureHits"] = _featureHits;
    out["FeatureResults"] = _featureResults;
}

void ClassicSlotSimulationData::LoadCounters(const nlohmann::json& in) {
    BaseSlotSimulationData::LoadCounters(in);
    _featureHits = ReadCounter(in, "FeatureHits");
    _featureResults = ReadCounterTable(in, "FeatureResults");
}

}  // namespace game
