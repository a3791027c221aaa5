// ZedadodaRodaduzev's simulator statistics: the ways multipliers of every hit (its payout over its
// symbol's payout for its length), and per board game its final multiplier counted in the report's
// ranges, full boards, its win, cap hits and the symbols that landed. Four groups, "Multiways",
// "Bonus Game", "Bonus Game Symbols" and "Bonus Game Multipliers". The averages keep sums and counts
// rather than every sample, so a long run stays small; Merge, SaveCounters and LoadCounters carry
// every counter, so workers and saved runs add up exactly.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "slots/engine/simulation/BaseSlotSimulationData.h"

namespace game {

class ZedadodaRodaduzevConfiguration;

class ZedadodaRodaduzevSimulationData : public BaseSlotSimulationData {
public:
    using Range = std::pair<std::int32_t, std::int32_t>;

    // Each range inclusive at both ends, counted from 0.
    explicit ZedadodaRodaduzevSimulationData(std::vector<Range> ranges = {});

    std::vector<SimulatorStatGroup> GetAdditionalStatGroups() const override;
    void AddRoundResult(const KVSlotController& controller, const BaseSlotRoundResult& result, std::int64_t freeSpins,
                        bool wasFreeSpin) override;
    // Throws std::invalid_argument for statistics of another machine kind or other ranges.
    void Merge(const BaseSlotSimulationData& other) override;
    void SaveCounters(nlohmann::json& out) const override;
    void LoadCounters(const nlohmann::json& in) override;

    std::vector<SimulatorStatEntry> GetBonusGameMultiplierRanges() const;
    const std::vector<Range>& Ranges() const { return _bonusGameMultiplierRanges; }
    const std::vector<std::int64_t>& RangeCounts() const { return _bonusGameMultiplierInRangesCount; }
    std::int64_t MaxMultiplierHits() const { return _maxBonusGameMultiplierHitsCount; }
    std::int64_t Activations() const { return _bonusGamesActivations; }
    std::int64_t FullScreens() const { return _fullScreens; }

private:
    std::int64_t _bonusGamesWinSum = 0;
    std::int64_t _bonusGamesActivations = 0;
    std::int64_t _maxBonusGameMultiplier = 0;
    std::int64_t _maxBonusGameMultiplierHitsCount = 0;
    std::int64_t _bonusGameMultipliersSum = 0;
    // In first-seen order.
    std::vector<std::pair<std::string, std::int64_t>> _bonusGameSymbols;
    std::int64_t _bonusGameSymbolsCount = 0;
    std::int64_t _fullScreens = 0;
    std::int64_t _maxMultiwaysMultiplier = 0;
    std::int64_t _multiwaysMultipliersSum = 0;
    std::int64_t _multiwaysMultipliersCount = 0;
    std::vector<Range> _bonusGameMultiplierRanges;
    std::vector<std::int64_t> _bonusGameMultiplierInRangesCount;
    const ZedadodaRodaduzevConfiguration* _config = nullptr;
};

class ZedadodaRodaduzevSimulatorDataProvider : public BaseSlotSimulatorDataProvider {
public:
    std::vector<std::int32_t> multiplierRangesKeyPointsToDisplay;

    // The ranges (0, k0), (k0 + 1, k1), ... of the key points.
    std::vector<ZedadodaRodaduzevSimulationData::Range> Ranges() const;
    std::unique_ptr<BaseSlotSimulationData> CreateSimulationData() const override {
        return std::make_unique<ZedadodaRodaduzevSimulationData>(Ranges());
    }
};

}  // namespace game
