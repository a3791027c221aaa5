// RaduvOzud's simulator statistics: the common counts plus five report groups, "Free Spins Symbol Hits
// - Normal Game" (rounds by the free-spins symbols on their first draw, most frequent first), "Respins
// stats" (cascade passes per paid and per free-spin round), "Correctes spin stats" (the largest win of
// a round or of a whole free-spin session), "Corrected Win Effects" (paid rounds by their own win and
// finished free-spin sessions by their summed win that reached each win effect) and "Additional wilds"
// (extra wilds per free-spin round). A session's sum is closed by the round counted with one free spin
// left. Merge, SaveCounters and LoadCounters carry every count.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "slots/engine/SlotConfig.h"
#include "slots/engine/simulation/BaseSlotSimulationData.h"

namespace game {

class RaduvOzudSimulationData : public BaseSlotSimulationData {
public:
    static constexpr const char* CorrectedWinEffectNames[] = {"Big Win", "Massive Win", "Legendary Win"};

    std::vector<SimulatorStatGroup> GetAdditionalStatGroups() const override;
    void AddRoundResult(const KVSlotController& controller, const BaseSlotRoundResult& result, std::int64_t freeSpins,
                        bool wasFreeSpin) override;
    // Throws std::invalid_argument for statistics of another machine kind.
    void Merge(const BaseSlotSimulationData& other) override;
    void SaveCounters(nlohmann::json& out) const override;
    void LoadCounters(const nlohmann::json& in) override;

    // Free-spins symbols on a round's first draw -> rounds.
    const std::map<std::int64_t, std::int64_t>& FreeSpinsSymbolCounts() const { return _freeSpinsSymbols; }
    const BasicLongStatistics& NormalGamePasses() const { return _normalPasses; }
    const BasicLongStatistics& BonusGamePasses() const { return _bonusPasses; }
    const BasicLongStatistics& AdditionalWilds() const { return _additionalWilds; }
    std::int64_t MaximumWin() const { return _maximumWin; }
    // Win-effect name -> paid rounds and finished sessions that reached it.
    const std::map<std::string, std::int64_t>& CorrectedWinEffects() const { return _correctedWinEffects; }

private:
    void CountWinEffects(const KVSlotController& controller, std::int64_t coins, std::int64_t bet);

    std::map<std::int64_t, std::int64_t> _freeSpinsSymbols;
    BasicLongStatistics _normalPasses;
    BasicLongStatistics _bonusPasses;
    BasicLongStatistics _additionalWilds;
    std::int64_t _maximumWin = 0;
    std::map<std::string, std::int64_t> _correctedWinEffects;
    std::int64_t _correctedRounds = 0;
    // The open free-spin session's summed win.
    std::int64_t _sessionCoins = 0;
    // The effects of the corrected names in the list they were found in, in its order.
    std::vector<const BaseSlotConfig::WinEffect*> _corrected;
    const std::vector<BaseSlotConfig::WinEffect>* _correctedOf = nullptr;
    std::size_t _correctedOfSize = 0;
};

class RaduvOzudSimulatorDataProvider : public BaseSlotSimulatorDataProvider {
public:
    std::unique_ptr<BaseSlotSimulationData> CreateSimulationData() const override {
        return std::make_unique<RaduvOzudSimulationData>();
    }
};

}  // namespace game
