// VerureviVizoriz's simulator statistics: the common counts plus, per free-spin chain, its coins over
// the bet by the number of scatters that started it ("Free Spins WR by Scatters Count"); the round
// multiplier of every paid round and of every chain's last free spin ("Multipliers added"); the wilds
// of each kind on the paid screens ("Wilds"); and the new sticky wilds of each kind per chain ("Free
// spins Wilds"). Merge, SaveCounters and LoadCounters carry every figure, so workers and saved runs
// add up exactly; the running chain's figures are a worker's own.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "slots/engine/simulation/BaseSlotSimulationData.h"

namespace game {

class VerureviVizorizSimulationData : public BaseSlotSimulationData {
public:
    std::vector<SimulatorStatGroup> GetAdditionalStatGroups() const override;
    void AddRoundResult(const KVSlotController& controller, const BaseSlotRoundResult& result, std::int64_t freeSpins,
                        bool wasFreeSpin) override;
    // Throws std::invalid_argument for statistics of another machine kind.
    void Merge(const BaseSlotSimulationData& other) override;
    void SaveCounters(nlohmann::json& out) const override;
    void LoadCounters(const nlohmann::json& in) override;

    const std::map<std::int64_t, BasicDoubleStatistics>& WinRateByScatters() const { return _winRateByScatters; }
    const BasicLongStatistics& NormalGameMultiplier() const { return _normalGameMultiplier; }
    const BasicLongStatistics& BonusGameMultiplier() const { return _bonusGameMultiplier; }
    // Single, double, triple.
    const std::array<BasicLongStatistics, 3>& NormalGameWilds() const { return _normalGameWilds; }
    // Single, double, triple, all.
    const std::array<BasicLongStatistics, 4>& FreeSpinsWilds() const { return _freeSpinsWilds; }

private:
    std::map<std::int64_t, BasicDoubleStatistics> _winRateByScatters;
    BasicLongStatistics _normalGameMultiplier;
    BasicLongStatistics _bonusGameMultiplier;
    std::array<BasicLongStatistics, 3> _normalGameWilds;
    std::array<BasicLongStatistics, 4> _freeSpinsWilds;
    // The running chain.
    std::int64_t _chainScatters = 0;
    std::int64_t _chainCoins = 0;
    std::int64_t _chainBet = 0;
    std::array<std::int64_t, 3> _chainWilds{};
};

class VerureviVizorizSimulatorDataProvider : public BaseSlotSimulatorDataProvider {
public:
    std::unique_ptr<BaseSlotSimulationData> CreateSimulationData() const override {
        return std::make_unique<VerureviVizorizSimulationData>();
    }
};

}  // namespace game
