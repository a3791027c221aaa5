/*
 * Adds three distributions about sticky wilds to the common simulator statistics. AddRoundResult
 * feeds them round by round, Merge joins two sets of statistics, and SaveCounters and LoadCounters
 * carry them through JSON. Each of these also calls its base version, so the common counters stay
 * in step with the ones here.
 */
#include "slots/machines/ZiviVizori/ZiviVizoriSimulationData.h"

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <typeinfo>

#include "slots/machines/ZiviVizori/ZiviVizoriRoundResult.h"
#include "slots/machines/common/LongStatisticsCounters.h"

namespace game {

void ZiviVizoriSimulationData::AddRoundResult(const KVSlotController& controller, const BaseSlotRoundResult& result,
                                              std::int64_t freeSpins, bool wasFreeSpin) {
    BaseSlotSimulationData::AddRoundResult(controller, result, freeSpins, wasFreeSpin);
    // Rounds of another kind count only in the common statistics; the exact type match is what
    // permits the static_cast below.
    if (typeid(result) != typeid(ZiviVizoriRoundResult)) return;
    const auto& round = static_cast<const ZiviVizoriRoundResult&>(result);
    // The last free spin: no spins are won during the bonus game, so its grid is the game's last.
    if (freeSpins == 1)
        if (const auto* grid = round.StickyWildsMatrix()) {
            // A game that ends with wilds of 1, 1 and 4 adds a single count of 3 here and three
            // separate multipliers below.
            _stickyWildsCount.AddValue(round.StickyWildsCount());
            for (const auto& reel : *grid)
                for (const auto& cell : reel)
                    if (cell) _bonusSymbolMultipliers.AddValue(cell->Multiplier());
        }
    // Runs for paid rounds too, where a hit without a bonus game is recorded as 1, so this
    // distribution covers the whole play and not just the bonus games.
    for (const auto& hit : round.LineHitResults) _bonusHitMultipliers.AddValue(round.GetMultiplier(hit));
}

std::vector<SimulatorStatGroup> ZiviVizoriSimulationData::GetAdditionalStatGroups() const {
    std::vector<SimulatorStatGroup> groups;
    groups.emplace_back("Bonus Game", std::vector<SimulatorStatEntry>{
                                          {"StickyWilds count", _stickyWildsCount.ToString()},
                                          {"Bonus Line Hit X", _bonusHitMultipliers.ToString()},
                                          {"StickyWilds multipliers", _bonusSymbolMultipliers.ToString()},
                                      });
    return groups;
}

void ZiviVizoriSimulationData::Merge(const BaseSlotSimulationData& other) {
    // The kind is checked before the base merge, so refused statistics leave the counters here
    // unchanged.
    const auto* mine = dynamic_cast<const ZiviVizoriSimulationData*>(&other);
    if (mine == nullptr) throw std::invalid_argument("ZiviVizori statistics can only merge ZiviVizori statistics");
    BaseSlotSimulationData::Merge(other);
    _stickyWildsCount.Merge(mine->_stickyWildsCount);
    _bonusHitMultipliers.Merge(mine->_bonusHitMultipliers);
    _bonusSymbolMultipliers.Merge(mine->_bonusSymbolMultipliers);
}

void ZiviVizoriSimulationData::SaveCounters(nlohmann::json& out) const {
    BaseSlotSimulationData::SaveCounters(out);
    // These three keys are the ones LoadCounters reads; change them in both places.
    SaveLongStatistics(out, "StickyWildsCount", _stickyWildsCount);
    SaveLongStatistics(out, "BonusHitMultipliers", _bonusHitMultipliers);
    SaveLongStatistics(out, "BonusSymbolMultipliers", _bonusSymbolMultipliers);
}

void ZiviVizoriSimulationData::LoadCounters(const nlohmann::json& in) {
    // All three are read into locals before anything is assigned, so if one of these reads throws,
    // the object keeps its old counters.
    auto count = LoadLongStatistics(in, "StickyWildsCount");
    auto hits = LoadLongStatistics(in, "BonusHitMultipliers");
    auto symbols = LoadLongStatistics(in, "BonusSymbolMultipliers");
    BaseSlotSimulationData::LoadCounters(in);
    _stickyWildsCount = count;
    _bonusHitMultipliers = hits;
    _bonusSymbolMultipliers = symbols;
}

}  // namespace game
