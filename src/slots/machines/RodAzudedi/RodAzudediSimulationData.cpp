/*
 * Adds the jackpot count to the bonus-draw statistics of the base class. Each override calls its
 * base version and then handles _jackpotHits, so a new counter needs a place in all of them.
 */
#include "slots/machines/RodAzudedi/RodAzudediSimulationData.h"

#include <nlohmann/json.hpp>
#include <string>

#include "slots/machines/RodAzudedi/RodAzudediRoundResult.h"

namespace game {

std::optional<std::int64_t> RodAzudediSimulationData::DrawnValue(const BaseSlotRoundResult& result) const {
    const auto* round = dynamic_cast<const RodAzudediRoundResult*>(&result);
    // No value means that the round had no card game, which is different from a game that drew a
    // multiplier.
    if (round == nullptr || round->BonusGameResults() == nullptr) return std::nullopt;
    return round->BonusGameResults()->MultiplierValue;
}

void RodAzudediSimulationData::AddRoundResult(const KVSlotController& controller, const BaseSlotRoundResult& result,
                                              std::int64_t freeSpins, bool wasFreeSpin) {
    BonusDrawSimulationData::AddRoundResult(controller, result, freeSpins, wasFreeSpin);
    const auto* round = dynamic_cast<const RodAzudediRoundResult*>(&result);
    if (round != nullptr && round->IsJackpot) ++_jackpotHits;
}

std::vector<SimulatorStatGroup> RodAzudediSimulationData::GetAdditionalStatGroups() const {
    auto groups = BonusDrawSimulationData::GetAdditionalStatGroups();
    groups.emplace_back("Jackpot", std::vector<SimulatorStatEntry>{{"Jackpot hits", std::to_string(_jackpotHits)}});
    return groups;
}

void RodAzudediSimulationData::Merge(const BaseSlotSimulationData& other) {
    BonusDrawSimulationData::Merge(other);
    // The cast is unchecked: other must be RodAzudedi statistics too. The addition is checked for
    // overflow.
    _jackpotHits = AddChecked(_jackpotHits, static_cast<const RodAzudediSimulationData&>(other)._jackpotHits);
}

void RodAzudediSimulationData::SaveCounters(nlohmann::json& out) const {
    BonusDrawSimulationData::SaveCounters(out);
    out["JackpotHits"] = _jackpotHits;
}

void RodAzudediSimulationData::LoadCounters(const nlohmann::json& in) {
    // Read before the base loads and stored last, so a failed read here leaves the present
    // counters untouched.
    const auto hits = ReadCounter(in, "JackpotHits");
    BonusDrawSimulationData::LoadCounters(in);
    _jackpotHits = hits;
}

}  // namespace game
