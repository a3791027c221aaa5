/*
 * Counts bonus rounds and their drawn values, and turns the counts into report groups. DrawnValue,
 * supplied by the derived class, decides whether a round counts; each one that does raises both
 * the hit total and one entry of the draw table, so the table's counts add up to the hits.
 * Merging, saving and loading handle the two together to keep that true.
 */
#include "slots/machines/common/BonusDrawSimulationData.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <utility>

namespace game {
namespace {

std::string CountAndShare(std::int64_t count, std::int64_t of) {
    // Before any round or hit the share is 0, which avoids dividing by zero.
    const double share = of > 0 ? static_cast<double>(count) / static_cast<double>(of) : 0.0;
    return std::to_string(count) + " (" + SimulatorStatEntry::Percent(share) + ")";
}

}  // namespace

void BonusDrawSimulationData::AddRoundResult(const KVSlotController& controller, const BaseSlotRoundResult& result,
                                             std::int64_t freeSpins, bool wasFreeSpin) {
    BaseSlotSimulationData::AddRoundResult(controller, result, freeSpins, wasFreeSpin);
    const auto drawn = DrawnValue(result);
    if (!drawn) return;
    ++_bonusHits;
    ++_draws[*drawn];
}

std::vector<SimulatorStatGroup> BonusDrawSimulationData::GetAdditionalStatGroups() const {
    std::vector<std::pair<std::int64_t, std::int64_t>> byCount(_draws.begin(), _draws.end());
    // The map yields values in ascending order and the stable sort keeps that order for ties:
    // counts 2:5, 3:7, 5:5 are listed as x3, x2, x5.
    std::stable_sort(byCount.begin(), byCount.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    std::vector<SimulatorStatEntry> draws;
    for (const auto& [value, count] : byCount) draws.emplace_back("x" + std::to_string(value), CountAndShare(count, _bonusHits));
    std::vector<SimulatorStatGroup> groups;
    groups.emplace_back(_names.hitsGroup, std::vector<SimulatorStatEntry>{{_names.hitsTitle, CountAndShare(_bonusHits, Rounds)}});
    groups.emplace_back(_names.drawsGroup, std::move(draws));
    return groups;
}

void BonusDrawSimulationData::Merge(const BaseSlotSimulationData& other) {
    const auto* mine = dynamic_cast<const BonusDrawSimulationData*>(&other);
    // The exact type must match, since another machine's statistics may share this base class.
    // Checking first leaves the counters untouched on a refusal.
    if (mine == nullptr || typeid(other) != typeid(*this))
        throw std::invalid_argument(std::string(typeid(*this).name()) + " statistics can only merge their own kind");
    BaseSlotSimulationData::Merge(other);
    AddCounts(_draws, mine->_draws);
    _bonusHits = AddChecked(_bonusHits, mine->_bonusHits);
}

void BonusDrawSimulationData::SaveCounters(nlohmann::json& out) const {
    BaseSlotSimulationData::SaveCounters(out);
    SaveNumberedCounterTable(out, "BonusDraws", _draws);
    out["BonusHits"] = _bonusHits;
}

void BonusDrawSimulationData::LoadCounters(const nlohmann::json& in) {
    // Both figures are read into locals before anything is assigned, so a read that throws here
    // leaves the object as it was.
    auto draws = ReadNumberedCounterTable(in, "BonusDraws");
    const auto hits = ReadCounter(in, "BonusHits");
    BaseSlotSimulationData::LoadCounters(in);
    _draws = std::move(draws);
    _bonusHits = hits;
}

}  // namespace game
