/*
 * Sorts finished rounds into paid rounds and free-spin chains and keeps multiplier and added-spin
 * figures for them. A paid round is recorded at once, while a chain is summed up spin by spin and
 * recorded on its last one. Rounds must therefore arrive in the order they were played. Saving and
 * loading share the same three counter names.
 */
#include "slots/machines/Rozoz27/Rozoz27SimulationData.h"

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <typeinfo>

#include "slots/machines/Rozoz27/Rozoz27RoundResult.h"
#include "slots/machines/common/LongStatisticsCounters.h"

namespace game {

void Rozoz27SimulationData::AddRoundResult(const KVSlotController& controller, const BaseSlotRoundResult& result,
                                           std::int64_t freeSpins, bool wasFreeSpin) {
    BaseSlotSimulationData::AddRoundResult(controller, result, freeSpins, wasFreeSpin);
    // The common counts above accept other result types, but the figures below need this exact
    // class, which also makes the cast valid.
    if (typeid(result) != typeid(Rozoz27RoundResult)) return;
    const auto& round = static_cast<const Rozoz27RoundResult&>(result);
    const std::int64_t won = round.WonFreeSpins();
    if (freeSpins <= 0) {
        _standardGameMultiplier.AddValue(round.Multiplier);
        // A paid round that wins free spins opens a new chain, so the running count starts from 0.
        // The spins it wins itself are not counted as added ones.
        if (won > 0) _additionalFreeSpins = 0;
        return;
    }
    if (won > 0) _additionalFreeSpins = AddChecked(_additionalFreeSpins, won);
    // The chain ends on the spin played at count 1 that wins nothing more. If spins of a chain add
    // 2 and then 1, the last one records 3 and its own multiplier; a win at count 1 keeps the
    // chain open.
    if (freeSpins == 1 && won == 0) {
        _bonusGameAdditionalFreeSpins.AddValue(_additionalFreeSpins);
        _bonusGameMultiplier.AddValue(round.Multiplier);
    }
}

std::vector<SimulatorStatGroup> Rozoz27SimulationData::GetAdditionalStatGroups() const {
    std::vector<SimulatorStatGroup> groups;
    groups.emplace_back("Standard Game",
                        std::vector<SimulatorStatEntry>{{"Multiplier", _standardGameMultiplier.ToString()}});
    groups.emplace_back("Bonus Game",
                        std::vector<SimulatorStatEntry>{{"Additional Free Spins", _bonusGameAdditionalFreeSpins.ToString()},
                                                        {"Multiplier", _bonusGameMultiplier.ToString()}});
    return groups;
}

void Rozoz27SimulationData::Merge(const BaseSlotSimulationData& other) {
    const auto* rozoz = dynamic_cast<const Rozoz27SimulationData*>(&other);
    // Tested before the common counts are merged, so a refused merge changes nothing.
    if (rozoz == nullptr) throw std::invalid_argument("Rozoz27 statistics can only merge Rozoz27 statistics");
    BaseSlotSimulationData::Merge(other);
    _standardGameMultiplier.Merge(rozoz->_standardGameMultiplier);
    _bonusGameAdditionalFreeSpins.Merge(rozoz->_bonusGameAdditionalFreeSpins);
    _bonusGameMultiplier.Merge(rozoz->_bonusGameMultiplier);
}

void Rozoz27SimulationData::SaveCounters(nlohmann::json& out) const {
    BaseSlotSimulationData::SaveCounters(out);
    SaveLongStatistics(out, "StandardGameMultiplier", _standardGameMultiplier);
    SaveLongStatistics(out, "BonusGameAdditionalFreeSpins", _bonusGameAdditionalFreeSpins);
    SaveLongStatistics(out, "BonusGameMultiplier", _bonusGameMultiplier);
}

void Rozoz27SimulationData::LoadCounters(const nlohmann::json& in) {
    // The three figures are read into locals before any member is touched, so a failure while
    // reading them leaves this object as it was.
    auto standard = LoadLongStatistics(in, "StandardGameMultiplier");
    auto additional = LoadLongStatistics(in, "BonusGameAdditionalFreeSpins");
    auto bonus = LoadLongStatistics(in, "BonusGameMultiplier");
    BaseSlotSimulationData::LoadCounters(in);
    _standardGameMultiplier = standard;
    _bonusGameAdditionalFreeSpins = additional;
    _bonusGameMultiplier = bonus;
}

}  // namespace game
