// Classic's simulator statistics: the common counts plus the rounds with the feature and, per symbol
// that filled the grid, how often it did. Two report groups, "Feature" and "Feature Results". Merge,
// SaveCounters and LoadCounters carry the feature counts, so workers and saved runs add up exactly.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "slots/engine/simulation/BaseSlotSimulationData.h"

namespace game {

class ClassicSlotSimulationData : public BaseSlotSimulationData {
public:
    // "Feature": "Feature hits" as "{0} ({1:P})", the share of all rounds (0 with no round);
    // "Feature Results": one entry per drawn symbol, most drawn first (ties by name), with its share of
    // the feature rounds.
    std::vector<SimulatorStatGroup> GetAdditionalStatGroups() const override;
    void AddRoundResult(const KVSlotController& controller, const BaseSlotRoundResult& result, std::int64_t freeSpins,
                        bool wasFreeSpin) override;
    // Throws std::invalid_argument for statistics of another machine kind.
    void Merge(const BaseSlotSimulationData& other) override;
    void SaveCounters(nlohmann::json& out) const override;
    void LoadCounters(const nlohmann::json& in) override;

    std::int64_t FeatureHits() const { return _featureHits; }
    const std::map<std::string, std::int64_t>& FeatureResults() const { return _featureResults; }

private:
    // AddRoundResult for a round with the feature or of a type record other than this program's own.
    [[gnu::noinline]] void AddRoundWithType(const KVSlotController& controller, const BaseSlotRoundResult& result,
                                            std::int64_t freeSpins, bool wasFreeSpin);

    std::int64_t _featureHits = 0;
    std::map<std::string, std::int64_t> _featureResults;
};

class ClassicSlotSimulatorDataProvider : public BaseSlotSimulatorDataProvider {
public:
    std::unique_ptr<BaseSlotSimulationData> CreateSimulationData() const override {
        return std::make_unique<ClassicSlotSimulationData>();
    }
};

}  // namespace game
