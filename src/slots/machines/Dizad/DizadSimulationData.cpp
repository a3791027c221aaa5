/*
 * Counts free-spin hits by the multiplier of the round that made them, on top of the common
 * statistics. Rounds feed the two counters, merging adds another worker's counters, saving and
 * loading carry them through JSON, and the report derives its shares from them.
 */
#include "slots/machines/Dizad/DizadSimulationData.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <utility>

#include "slots/machines/Dizad/DizadRoundResult.h"

namespace game {
namespace {

// With nothing to divide by, the share is 0; otherwise 25 of 200 gives 0.125, formatted as a
// percentage.
std::string CountAndShare(std::int64_t count, std::int64_t of) {
    const double share = of > 0 ? static_cast<double>(count) / static_cast<double>(of) : 0.0;
    return std::to_string(count) + " (" + SimulatorStatEntry::Percent(share) + ")";
}

}  // namespace

void DizadSimulationData::AddRoundResult(const KVSlotController& controller, const BaseSlotRoundResult& result,
                                         std::int64_t freeSpins, bool wasFreeSpin) {
    BaseSlotSimulationData::AddRoundResult(controller, result, freeSpins, wasFreeSpin);
    // The base has already counted the round, so another kind of result only skips the Dizad
    // counters. This check is also what makes the static cast below valid.
    if (typeid(result) != typeid(DizadRoundResult)) return;
    const auto& round = static_cast<const DizadRoundResult&>(result);
    if (!round.FreeSpinsHit) return;
    ++_freeSpinsHits;
    ++_freeSpinsMultiplier[round.RoundMultiplier];
}

std::vector<SimulatorStatGroup> DizadSimulationData::GetAdditionalStatGroups() const {
    std::vector<std::pair<std::int64_t, std::int64_t>> byCount(_freeSpinsMultiplier.begin(), _freeSpinsMultiplier.end());
    // The map yields multipliers in ascending order and the stable sort keeps that order for ties:
    // counts 4, 7, 4 for x1, x2, x3 are listed as x2, x1, x3.
    std::stable_sort(byCount.begin(), byCount.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    std::vector<SimulatorStatEntry> reached;
    for (const auto& [multiplier, count] : byCount)
        reached.emplace_back("x" + std::to_string(multiplier), CountAndShare(count, _freeSpinsHits));
    std::vector<SimulatorStatGroup> groups;
    groups.emplace_back("Free Spins",
                        std::vector<SimulatorStatEntry>{{"Free Spins hits", CountAndShare(_freeSpinsHits, Rounds)}});
    groups.emplace_back("Reached Free Spins Multiplier", std::move(reached));
    return groups;
}

void DizadSimulationData::Merge(const BaseSlotSimulationData& other) {
    // The kind is checked before anything is added, so a refused merge leaves these statistics
    // unchanged.
    const auto* dizad = dynamic_cast<const DizadSimulationData*>(&other);
    if (dizad == nullptr) throw std::invalid_argument("Dizad statistics can only merge Dizad statistics");
    BaseSlotSimulationData::Merge(other);
    AddCounts(_freeSpinsMultiplier, dizad->_freeSpinsMultiplier);
    _freeSpinsHits = AddChecked(_freeSpinsHits, dizad->_freeSpinsHits);
}

void DizadSimulationData::SaveCounters(nlohmann::json& out) const {
    BaseSlotSimulationData::SaveCounters(out);
    SaveNumberedCounterTable(out, "FreeSpinsMultipliers", _freeSpinsMultiplier);
    out["FreeSpinsHits"] = _freeSpinsHits;
}

void DizadSimulationData::LoadCounters(const nlohmann::json& in) {
    // Both values are read before any state changes, so if reading one throws, the old counters
    // stay whole.
    auto multipliers = ReadNumberedCounterTable(in, "FreeSpinsMultipliers");
    const auto hits = ReadCounter(in, "FreeSpinsHits");
    BaseSlotSimulationData::LoadCounters(in);
    _freeSpinsMultiplier = std::move(multipliers);
    _freeSpinsHits = hits;
}

}  // namespace game
