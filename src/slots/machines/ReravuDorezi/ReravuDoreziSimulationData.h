// ReravuDorezi's simulator statistics: the common counts plus how often each round multiplier,
// rounded to one decimal (halves to even), was drawn, paid rounds and free-spin rounds apart. Two
// report groups, "Normal Game Multipliers" and "FreeSpins Multipliers": "Average" ("x{0:0.0}" of the
// counted multipliers), a "Multipliers" heading and one "x{0}" entry per multiplier, ascending. Merge,
// SaveCounters and LoadCounters carry the tables.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "slots/engine/simulation/BaseSlotSimulationData.h"

namespace game {

class ReravuDoreziSimulationData : public BaseSlotSimulationData {
public:
    // A multiplier rounded to one decimal, as tenths (2.5 is 25).
    using Tenths = std::int64_t;
    static Tenths RoundToTenths(double multiplier);

    std::vector<SimulatorStatGroup> GetAdditionalStatGroups() const override;
    void AddRoundResult(const KVSlotController& controller, const BaseSlotRoundResult& result, std::int64_t freeSpins,
                        bool wasFreeSpin) override;
    // Throws std::invalid_argument for statistics of another machine kind.
    void Merge(const BaseSlotSimulationData& other) override;
    void SaveCounters(nlohmann::json& out) const override;
    void LoadCounters(const nlohmann::json& in) override;

    const std::map<Tenths, std::int64_t>& NormalGameMultipliersCount() const {
        return _normalGameMultipliersCountByMultiplier;
    }
    const std::map<Tenths, std::int64_t>& FreeSpinsMultipliersCount() const {
        return _freeSpinsMultipliersCountByMultiplier;
    }

private:
    std::map<Tenths, std::int64_t> _normalGameMultipliersCountByMultiplier;
    std::map<Tenths, std::int64_t> _freeSpinsMultipliersCountByMultiplier;
};

class ReravuDoreziSimulatorDataProvider : public BaseSlotSimulatorDataProvider {
public:
    std::unique_ptr<BaseSlotSimulationData> CreateSimulationData() const override {
        return std::make_unique<ReravuDoreziSimulationData>();
    }
};

}  // namespace game
