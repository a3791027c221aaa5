// RoviraveVovureraAnubis's simulator statistics: the common counts plus the jackpot rounds, and per
// free-spin session, keyed by the hit count of the first scatter hit of the paid round that opened it
// (-1 without one): its coins over the bet, the free-spin multiplier it ended on, its ADD and MULTIPLY
// multiplier symbols and its clusters holding the X cell. A session closes at the next paid round.
// Merge, SaveCounters and LoadCounters carry every closed figure; the open session is a worker's own.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "slots/engine/simulation/BaseSlotSimulationData.h"

namespace game {

class RoviraveVovureraAnubisSimulationData : public BaseSlotSimulationData {
public:
    struct Sessions {
        std::map<std::int64_t, BasicDoubleStatistics> winRate;
        std::map<std::int64_t, BasicLongStatistics> multiplier;
        std::map<std::int64_t, BasicLongStatistics> addSymbols;
        std::map<std::int64_t, BasicLongStatistics> multiplySymbols;
        std::map<std::int64_t, BasicLongStatistics> clustersWithX;
    };

    std::vector<SimulatorStatGroup> GetAdditionalStatGroups() const override;
    void AddRoundResult(const KVSlotController& controller, const BaseSlotRoundResult& result, std::int64_t freeSpins,
                        bool wasFreeSpin) override;
    // Throws std::invalid_argument for statistics of another machine kind.
    void Merge(const BaseSlotSimulationData& other) override;
    void SaveCounters(nlohmann::json& out) const override;
    void LoadCounters(const nlohmann::json& in) override;

    std::int64_t JackpotHits() const { return _jackpotHits; }
    const Sessions& ClosedSessions() const { return _sessions; }

private:
    void CloseSession();

    std::int64_t _jackpotHits = 0;
    Sessions _sessions;
    // The open session.
    bool _open = false;
    std::int64_t _key = -1;
    std::int64_t _bet = 0;
    std::int64_t _coins = 0;
    std::int64_t _adds = 0;
    std::int64_t _multiplies = 0;
    std::int64_t _withX = 0;
    std::int64_t _multiplier = 1;
};

class RoviraveVovureraAnubisSimulatorDataProvider : public BaseSlotSimulatorDataProvider {
public:
    std::unique_ptr<BaseSlotSimulationData> CreateSimulationData() const override {
        return std::make_unique<RoviraveVovureraAnubisSimulationData>();
    }
};

}  // namespace game
