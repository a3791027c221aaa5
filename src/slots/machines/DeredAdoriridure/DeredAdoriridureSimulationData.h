// DeredAdoriridure's simulator statistics: the common counts plus the free-spins sessions by the number
// of free-spins scatters that started them (their coins over the bet), the sticky mystery cells per
// free-spins session, and the respin chains of paid rounds (how many fired, their sticky cells, the
// screens per plain paid round). A free-spins session's coins are closed by the next paid round, its
// sticky cells by the round played with one free spin left. Three report groups, "Free Spins WR by
// Scatters Count", "Bonus game sticky symbols" and "Respins". Merge, SaveCounters and LoadCounters carry
// the counts (a worker's unfinished last session is not counted).
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "slots/engine/simulation/BaseSlotSimulationData.h"

namespace game {

class DeredAdoriridureSimulationData : public BaseSlotSimulationData {
public:
    std::vector<SimulatorStatGroup> GetAdditionalStatGroups() const override;
    void AddRoundResult(const KVSlotController& controller, const BaseSlotRoundResult& result, std::int64_t freeSpins,
                        bool wasFreeSpin) override;
    // Throws std::invalid_argument for statistics of another machine kind.
    void Merge(const BaseSlotSimulationData& other) override;
    void SaveCounters(nlohmann::json& out) const override;
    void LoadCounters(const nlohmann::json& in) override;

    // Scatter count -> the finished sessions' coins over the bet.
    const std::map<std::int64_t, BasicDoubleStatistics>& FreeSpinsWinRateByScatters() const { return _winRateByScatters; }
    const BasicLongStatistics& FreeSpinsStickySymbols() const { return _freeSpinsStickySymbols; }
    std::int64_t RespinFires() const { return _respinFires; }
    const BasicLongStatistics& StickySymbolsPerRespinSession() const { return _respinStickySymbols; }
    const BasicLongStatistics& NormalGameRespins() const { return _normalGameRespins; }

private:
    std::map<std::int64_t, BasicDoubleStatistics> _winRateByScatters;
    BasicLongStatistics _freeSpinsStickySymbols;
    std::int64_t _respinFires = 0;
    BasicLongStatistics _respinStickySymbols;
    BasicLongStatistics _normalGameRespins;
    // The open free-spins session: its scatter count (0: none open), its coins and bet, its sticky cells.
    std::int64_t _sessionScatters = 0;
    std::int64_t _sessionCoins = 0;
    std::int64_t _sessionBet = 0;
    std::int64_t _sessionStickySymbols = 0;
};

class DeredAdoriridureSimulatorDataProvider : public BaseSlotSimulatorDataProvider {
public:
    std::unique_ptr<BaseSlotSimulationData> CreateSimulationData() const override {
        return std::make_unique<DeredAdoriridureSimulationData>();
    }
};

}  // namespace game
