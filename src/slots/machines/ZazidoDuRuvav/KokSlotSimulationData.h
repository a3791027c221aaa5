// ZazidoDuRuvav's simulator statistics: the common counts plus three report groups, "Respins" (cascade
// passes per paid round and per free-spin round before the last), "Wilds" (WILD symbols on the final
// grid of those free-spin rounds) and "Wild Jackpot" (jackpot rounds, their share of all rounds, and
// the return without the jackpots' coins). Merge, SaveCounters and LoadCounters carry every count.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "slots/engine/simulation/BaseSlotSimulationData.h"

namespace game {

class KokSlotSimulationData : public BaseSlotSimulationData {
public:
    std::vector<SimulatorStatGroup> GetAdditionalStatGroups() const override;
    // Throws std::invalid_argument ("SlotController is of an invalid type", "SlotControllerConfig is
    // of an invalid type" or "SlotRoundResult is of an invalid type") for another machine's parts.
    void AddRoundResult(const KVSlotController& controller, const BaseSlotRoundResult& result, std::int64_t freeSpins,
                        bool wasFreeSpin) override;
    // Throws std::invalid_argument for statistics of another machine kind.
    void Merge(const BaseSlotSimulationData& other) override;
    void SaveCounters(nlohmann::json& out) const override;
    void LoadCounters(const nlohmann::json& in) override;

    const BasicLongStatistics& NormalPasses() const { return _normalPasses; }
    const BasicLongStatistics& FreeSpinPasses() const { return _freeSpinPasses; }
    const BasicLongStatistics& FreeSpinWilds() const { return _freeSpinWilds; }
    std::int64_t WildJackpots() const { return _wildJackpots; }
    std::int64_t WildJackpotCoins() const { return _wildJackpotCoins; }

private:
    BasicLongStatistics _normalPasses;
    BasicLongStatistics _freeSpinPasses;
    BasicLongStatistics _freeSpinWilds;
    std::int64_t _wildJackpots = 0;
    std::int64_t _wildJackpotCoins = 0;
};

class KOKSlotSimulationDataProvider : public BaseSlotSimulatorDataProvider {
public:
    std::unique_ptr<BaseSlotSimulationData> CreateSimulationData() const override {
        return std::make_unique<KokSlotSimulationData>();
    }
};

}  // namespace game
