// Zer81's simulator statistics: the common counts plus, per ways hit, its wild count and its number of
// ways (its payout over its symbol's payout for its length). Two report groups, "Multiways" (average
// and largest ways) and "Wild hits" (hits per wild count with their share of all line hits). Merge,
// SaveCounters and LoadCounters carry the tables, so workers and saved runs add up exactly.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "slots/engine/simulation/BaseSlotSimulationData.h"

namespace game {

class Zer81SimulationData : public BaseSlotSimulationData {
public:
    std::vector<SimulatorStatGroup> GetAdditionalStatGroups() const override;
    void AddRoundResult(const KVSlotController& controller, const BaseSlotRoundResult& result, std::int64_t freeSpins,
                        bool wasFreeSpin) override;
    // Throws std::invalid_argument for statistics of another machine kind.
    void Merge(const BaseSlotSimulationData& other) override;
    void SaveCounters(nlohmann::json& out) const override;
    void LoadCounters(const nlohmann::json& in) override;

    const std::map<std::int64_t, std::int64_t>& HitsCountByWildsCount() const { return _hitsCountByWildsCount; }
    const std::map<std::int64_t, std::int64_t>& HitsCountByWays() const { return _multipliersCountByMultiwaysMultiplier; }
    std::int64_t MaxMultiwaysMultiplier() const { return _maxMultiwaysMultiplier; }

private:
    std::map<std::int64_t, std::int64_t> _hitsCountByWildsCount;
    std::map<std::int64_t, std::int64_t> _multipliersCountByMultiwaysMultiplier;
    std::int64_t _maxMultiwaysMultiplier = 0;
};

class Zer81SimulatorDataProvider : public BaseSlotSimulatorDataProvider {
public:
    std::unique_ptr<BaseSlotSimulationData> CreateSimulationData() const override {
        return std::make_unique<Zer81SimulationData>();
    }
};

}  // namespace game
