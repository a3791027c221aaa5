/*
 * Gathers duel statistics round by round and carries them between objects and JSON. AddRoundResult
 * sorts each Varnhold round into the paid or the free-spin group and sums coins over a running
 * chain of free spins, so the rounds must arrive in the order they were played. Merge joins the
 * figures of two objects, and SaveCounters and LoadCounters rely on the same key prefixes.
 */
#include "slots/machines/Varnhold/VarnholdSimulationData.h"

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <typeinfo>

#include "slots/machines/Varnhold/VarnholdRoundResult.h"
#include "slots/machines/common/LongStatisticsCounters.h"

namespace game {
namespace {

std::vector<SimulatorStatEntry> Entries(const VarnholdSimulationData::Group& group) {
    return {{"Number of PvP symbols per spin", group.pvpSymbolsPerSpin.ToString()},
            {"PvP symbol multiplier", group.pvpMultiplier.ToString()},
            {"Multiplied lines multiplier", group.multipliedLinesMultiplier.ToString()}};
}

// The prefix keeps the two groups apart in one JSON object, as in "NormalPvpMultiplier" and
// "BonusPvpMultiplier"; Load must build the same keys.
void Save(nlohmann::json& out, const std::string& prefix, const VarnholdSimulationData::Group& group) {
    SaveLongStatistics(out, (prefix + "PvpSymbolsPerSpin").c_str(), group.pvpSymbolsPerSpin);
    SaveLongStatistics(out, (prefix + "PvpMultiplier").c_str(), group.pvpMultiplier);
    SaveLongStatistics(out, (prefix + "MultipliedLinesMultiplier").c_str(), group.multipliedLinesMultiplier);
}

VarnholdSimulationData::Group Load(const nlohmann::json& in, const std::string& prefix) {
    VarnholdSimulationData::Group group;
    group.pvpSymbolsPerSpin = LoadLongStatistics(in, (prefix + "PvpSymbolsPerSpin").c_str());
    group.pvpMultiplier = LoadLongStatistics(in, (prefix + "PvpMultiplier").c_str());
    group.multipliedLinesMultiplier = LoadLongStatistics(in, (prefix + "MultipliedLinesMultiplier").c_str());
    return group;
}

}  // namespace

void VarnholdSimulationData::Group::Merge(const Group& other) {
    pvpSymbolsPerSpin.Merge(other.pvpSymbolsPerSpin);
    pvpMultiplier.Merge(other.pvpMultiplier);
    multipliedLinesMultiplier.Merge(other.multipliedLinesMultiplier);
}

void VarnholdSimulationData::AddRoundResult(const KVSlotController& controller, const BaseSlotRoundResult& result,
                                            std::int64_t freeSpins, bool wasFreeSpin) {
    // The exact type test makes the static_cast valid; another kind of result skips the duel
    // figures and reaches only the base class.
    if (typeid(result) == typeid(VarnholdRoundResult)) {
        const auto& round = static_cast<const VarnholdRoundResult&>(result);
        Group& group = wasFreeSpin ? _bonus : _normal;
        // A round without duels is recorded too, with the value 0.
        group.pvpSymbolsPerSpin.AddValue(round.DuelsCount());
        if (const auto* duels = round.ReelsMultipliers()) {
            for (const auto& duel : *duels)
                if (duel) group.pvpMultiplier.AddValue(duel->WinningMultiplier);
            if (round.ExpandPvpSymbols)
                for (const auto& hit : round.LineHitResults)
                    if (hit.Length() > *round.FirstPvPSymbolReelIndex)
                        group.multipliedLinesMultiplier.AddValue(round.LineMultiplier(hit));
        }
        if (wasFreeSpin) {
            _chainCoins = AddChecked(_chainCoins, round.WonCoins());
            // The count freeSpins still includes the spin just played, hence the minus 1. At 1
            // with none won the sum is 0 and the chain ends; at 1 with 5 won it is 5 and the chain
            // goes on. A chain of 600 coins at bet 200 is recorded as 3.0.
            if (freeSpins + round.WonFreeSpins() - 1 <= 0) {
                if (round.Bet() > 0)
                    _bonusReward.AddValue(static_cast<double>(_chainCoins) / static_cast<double>(round.Bet()));
                _chainCoins = 0;
            }
        } else {
            // A paid round starts the sum afresh, so coins of a chain that did not reach its end
            // do not enter the next one.
            _chainCoins = 0;
        }
    }
    BaseSlotSimulationData::AddRoundResult(controller, result, freeSpins, wasFreeSpin);
}

std::vector<SimulatorStatGroup> VarnholdSimulationData::GetAdditionalStatGroups() const {
    std::vector<SimulatorStatGroup> groups;
    groups.emplace_back("Normal Game", Entries(_normal));
    auto bonus = Entries(_bonus);
    bonus.push_back({"Total reward from the entire bonus game (Bet Multiplier)", _bonusReward.ToString()});
    groups.emplace_back("Bonus Game", std::move(bonus));
    return groups;
}

void VarnholdSimulationData::Merge(const BaseSlotSimulationData& other) {
    const auto* mine = dynamic_cast<const VarnholdSimulationData*>(&other);
    // Checked before the base class merges, so a refused object leaves these statistics unchanged.
    if (mine == nullptr) throw std::invalid_argument("Varnhold statistics can only merge Varnhold statistics");
    BaseSlotSimulationData::Merge(other);
    _normal.Merge(mine->_normal);
    _bonus.Merge(mine->_bonus);
    _bonusReward.Merge(mine->_bonusReward);
}

void VarnholdSimulationData::SaveCounters(nlohmann::json& out) const {
    BaseSlotSimulationData::SaveCounters(out);
    Save(out, "Normal", _normal);
    Save(out, "Bonus", _bonus);
    SaveDoubleStatistics(out, "BonusGameReward", _bonusReward);
}

void VarnholdSimulationData::LoadCounters(const nlohmann::json& in) {
    // All three are read into locals first, so a throw from one of them leaves the current figures
    // in place.
    auto normal = Load(in, "Normal");
    auto bonus = Load(in, "Bonus");
    auto reward = LoadDoubleStatistics(in, "BonusGameReward");
    BaseSlotSimulationData::LoadCounters(in);
    _normal = normal;
    _bonus = bonus;
    _bonusReward = reward;
}

}  // namespace game
