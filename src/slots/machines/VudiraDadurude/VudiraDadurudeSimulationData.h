// VudiraDadurude's simulator statistics: the common counts plus the paid rounds that were jackpots and
// the rounds by the number of jackpot symbols inserted ("Normal Game"), the gift bonus games, their
// jackpots and the games by the count collected at the end ("Bonus Game"), and per line hit its payout
// over the symbol's payout for its length, the number of ways on a ways machine ("Multiways"). Merge,
// SaveCounters and LoadCounters carry every figure.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "slots/engine/simulation/BaseSlotSimulationData.h"

namespace game {

class VudiraDadurudeSimulationData : public BaseSlotSimulationData {
public:
    std::vector<SimulatorStatGroup> GetAdditionalStatGroups() const override;
    void AddRoundResult(const KVSlotController& controller, const BaseSlotRoundResult& result, std::int64_t freeSpins,
                        bool wasFreeSpin) override;
    // Throws std::invalid_argument for statistics of another machine kind.
    void Merge(const BaseSlotSimulationData& other) override;
    void SaveCounters(nlohmann::json& out) const override;
    void LoadCounters(const nlohmann::json& in) override;

    std::int64_t NormalGameJackpots() const { return _normalGameJackpots; }
    std::int64_t BonusGames() const { return _bonusGames; }
    std::int64_t BonusGameJackpots() const { return _bonusGameJackpots; }
    const std::map<std::int64_t, std::int64_t>& RoundsByInsertedSymbols() const { return _roundsByInserted; }
    const std::map<std::int64_t, std::int64_t>& BonusGamesByCollectedSymbols() const { return _bonusGamesByCollected; }
    const BasicLongStatistics& Multiways() const { return _multiways; }

private:
    std::int64_t _normalGameJackpots = 0;
    std::int64_t _bonusGames = 0;
    std::int64_t _bonusGameJackpots = 0;
    std::map<std::int64_t, std::int64_t> _roundsByInserted;
    std::map<std::int64_t, std::int64_t> _bonusGamesByCollected;
    BasicLongStatistics _multiways;
};

class VudiraDadurudeSimulatorDataProvider : public BaseSlotSimulatorDataProvider {
public:
    std::unique_ptr<BaseSlotSimulationData> CreateSimulationData() const override {
        return std::make_unique<VudiraDadurudeSimulationData>();
    }
};

}  // namespace game
