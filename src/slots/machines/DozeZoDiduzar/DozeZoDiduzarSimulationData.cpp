/*
 * Gathers the bonus-game figures of simulated rounds on top of the base class's counts.
 * AddRoundResult feeds the counters round by round, Merge joins the counters of separate runs, and
 * the save and load pair carries them through JSON. Each override also calls its base version,
 * except the one that formats the report. A new counter has to be added to all of these steps, or
 * it is lost on merging or reloading.
 */
#include "slots/machines/DozeZoDiduzar/DozeZoDiduzarSimulationData.h"

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <typeinfo>

#include "platform/services/NumberFormat.h"
#include "slots/machines/DozeZoDiduzar/DozeZoDiduzarRoundResult.h"
#include "slots/machines/common/LongStatisticsCounters.h"

namespace game {

void DozeZoDiduzarSimulationData::AddRoundResult(const KVSlotController& controller, const BaseSlotRoundResult& result,
                                                 std::int64_t freeSpins, bool wasFreeSpin) {
    BaseSlotSimulationData::AddRoundResult(controller, result, freeSpins, wasFreeSpin);
    // Rounds of another type, and below those without a bonus game, count in the base figures
    // only. The exact type match is what makes the static_cast valid.
    if (typeid(result) != typeid(DozeZoDiduzarRoundResult)) return;
    const auto& round = static_cast<const DozeZoDiduzarRoundResult&>(result);
    if (!round.HasBonusGameResult()) return;
    ++_bonusGameActivations;
    _multiplierStats.AddValue(round.CoinsMultiplier);
    _freeSpinsStats.AddValue(round.AdditionalFreeSpins);
    // Weights the multiplier by the spins it was won with: multiplier 5 with 10 added spins enters
    // _multiplierStats once and this one ten times, and with 0 added spins it does not enter here.
    for (std::int64_t i = 0; i < round.AdditionalFreeSpins; ++i) _freeSpinMultiplierStats.AddValue(round.CoinsMultiplier);
}

std::vector<SimulatorStatGroup> DozeZoDiduzarSimulationData::GetAdditionalStatGroups() const {
    // "{0} ({1:P2})": the share of the simulated rounds, 0 before any.
    const double share = Rounds > 0 ? static_cast<double>(_bonusGameActivations) / static_cast<double>(Rounds) : 0.0;
    // 25 activations in 1000 rounds give a share of 0.025 and the text "25 (2.50%)". The invariant
    // format keeps the decimal point the same whatever the user's locale.
    const std::string activations = std::to_string(_bonusGameActivations) + " (" +
                                    platform::FormatNumber(share * 100, "0.00", platform::NumberFormatInfo::InvariantInfo()) + "%)";
    std::vector<SimulatorStatGroup> groups;
    groups.emplace_back("Bonus Game", std::vector<SimulatorStatEntry>{{"Activations", activations},
                                                                      {"Multipliers", _multiplierStats.ToString()},
                                                                      {"Free Spins", _freeSpinsStats.ToString()},
                                                                      {"Free Spin Multipliers", _freeSpinMultiplierStats.ToString()}});
    return groups;
}

void DozeZoDiduzarSimulationData::Merge(const BaseSlotSimulationData& other) {
    const auto* mine = dynamic_cast<const DozeZoDiduzarSimulationData*>(&other);
    // Thrown before the base counts are merged, so refused statistics leave this object unchanged.
    if (mine == nullptr) throw std::invalid_argument("DozeZoDiduzar statistics can only merge DozeZoDiduzar statistics");
    BaseSlotSimulationData::Merge(other);
    _bonusGameActivations = AddChecked(_bonusGameActivations, mine->_bonusGameActivations);
    _multiplierStats.Merge(mine->_multiplierStats);
    _freeSpinsStats.Merge(mine->_freeSpinsStats);
    _freeSpinMultiplierStats.Merge(mine->_freeSpinMultiplierStats);
}

// LoadCounters reads these same keys, so a key renamed here must be renamed there, and files saved
// earlier would no longer match.
void DozeZoDiduzarSimulationData::SaveCounters(nlohmann::json& out) const {
    BaseSlotSimulationData::SaveCounters(out);
    out["BonusGameActivations"] = _bonusGameActivations;
    SaveLongStatistics(out, "MultiplierStats", _multiplierStats);
    SaveLongStatistics(out, "FreeSpinsStats", _freeSpinsStats);
    SaveLongStatistics(out, "FreeSpinMultiplierStats", _freeSpinMultiplierStats);
}

// All four figures are read into locals before the base loads and the members are assigned, so a
// read that throws leaves this object as it was.
void DozeZoDiduzarSimulationData::LoadCounters(const nlohmann::json& in) {
    const auto activations = ReadCounter(in, "BonusGameActivations");
    auto multipliers = LoadLongStatistics(in, "MultiplierStats");
    auto freeSpins = LoadLongStatistics(in, "FreeSpinsStats");
    auto freeSpinMultipliers = LoadLongStatistics(in, "FreeSpinMultiplierStats");
    BaseSlotSimulationData::LoadCounters(in);
    _bonusGameActivations = activations;
    _multiplierStats = multipliers;
    _freeSpinsStats = freeSpins;
    _freeSpinMultiplierStats = freeSpinMultipliers;
}

}  // namespace game
