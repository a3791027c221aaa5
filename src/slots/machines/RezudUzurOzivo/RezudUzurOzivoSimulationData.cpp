/*
 * Adds the two jackpot counters to the common simulator statistics. Each override pairs its own
 * work with the base class's, so a new counter has to be added to AddRoundResult, Merge,
 * SaveCounters and LoadCounters alike, or it would be lost between workers or saved runs.
 */
#include "slots/machines/RezudUzurOzivo/RezudUzurOzivoSimulationData.h"

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <typeinfo>

#include "slots/machines/RezudUzurOzivo/RezudUzurOzivoRoundResult.h"

namespace game {

void RezudUzurOzivoSimulationData::AddRoundResult(const KVSlotController& controller, const BaseSlotRoundResult& result,
                                                  std::int64_t freeSpins, bool wasFreeSpin) {
    // Every round takes its jackpots from its own bet, so nothing of the controller is set here first.
    if (typeid(result) == typeid(RezudUzurOzivoRoundResult)) {
        // The exact type match above makes this cast valid; the result class is final, so no
        // subclass can be missed by it. A result of another type still reaches the common counts.
        const auto& round = static_cast<const RezudUzurOzivoRoundResult&>(result);
        _majorJackpotsCounter += round.IsMajorJackpot ? 1 : 0;
        _miniJackpotsCounter += round.IsMiniJackpot ? 1 : 0;
    }
    BaseSlotSimulationData::AddRoundResult(controller, result, freeSpins, wasFreeSpin);
}

std::vector<SimulatorStatGroup> RezudUzurOzivoSimulationData::GetAdditionalStatGroups() const {
    std::vector<SimulatorStatGroup> groups;
    groups.emplace_back("Jackpot",
                        std::vector<SimulatorStatEntry>{{"Major jackpot hits: ", std::to_string(_majorJackpotsCounter)},
                                                        {"Mini jackpot hits: ", std::to_string(_miniJackpotsCounter)}});
    return groups;
}

void RezudUzurOzivoSimulationData::Merge(const BaseSlotSimulationData& other) {
    const auto* mine = dynamic_cast<const RezudUzurOzivoSimulationData*>(&other);
    // Refused before the base merge, so a mismatch leaves these statistics unchanged.
    if (mine == nullptr) throw std::invalid_argument("RezudUzurOzivo statistics can only merge RezudUzurOzivo statistics");
    BaseSlotSimulationData::Merge(other);
    _majorJackpotsCounter = AddChecked(_majorJackpotsCounter, mine->_majorJackpotsCounter);
    _miniJackpotsCounter = AddChecked(_miniJackpotsCounter, mine->_miniJackpotsCounter);
}

void RezudUzurOzivoSimulationData::SaveCounters(nlohmann::json& out) const {
    BaseSlotSimulationData::SaveCounters(out);
    // These keys must stay the same as those LoadCounters reads.
    out["MajorJackpots"] = _majorJackpotsCounter;
    out["MiniJackpots"] = _miniJackpotsCounter;
}

void RezudUzurOzivoSimulationData::LoadCounters(const nlohmann::json& in) {
    // Both values are read into locals before anything is changed, so if reading one throws,
    // neither the common counts nor the jackpot counters have been touched.
    const auto major = ReadCounter(in, "MajorJackpots");
    const auto mini = ReadCounter(in, "MiniJackpots");
    BaseSlotSimulationData::LoadCounters(in);
    _majorJackpotsCounter = major;
    _miniJackpotsCounter = mini;
}

}  // namespace game
