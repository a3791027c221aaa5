// Simulator statistics of a machine whose bonus game draws one value (a multiplier, a card): the
// common counts plus the rounds that opened the game and how often each value was drawn, in two
// report groups, the hits with their share of all rounds and, per value ("x{value}", most frequent
// first), its share of the hits. The machine says which rounds drew what and names the groups.
// Merge, SaveCounters and LoadCounters carry every figure, so workers and saved runs add up exactly.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "slots/engine/simulation/BaseSlotSimulationData.h"

namespace game {

class BonusDrawSimulationData : public BaseSlotSimulationData {
public:
    struct Names {
        const char* hitsGroup;
        const char* hitsTitle;
        const char* drawsGroup;
    };
    explicit BonusDrawSimulationData(Names names) : _names(names) {}

    std::vector<SimulatorStatGroup> GetAdditionalStatGroups() const override;
    void AddRoundResult(const KVSlotController& controller, const BaseSlotRoundResult& result, std::int64_t freeSpins,
                        bool wasFreeSpin) override;
    // Throws std::invalid_argument for statistics of another machine kind.
    void Merge(const BaseSlotSimulationData& other) override;
    void SaveCounters(nlohmann::json& out) const override;
    void LoadCounters(const nlohmann::json& in) override;

    std::int64_t BonusHits() const { return _bonusHits; }
    const std::map<std::int64_t, std::int64_t>& Draws() const { return _draws; }

protected:
    // The value the round's bonus game drew; none for a round without one.
    virtual std::optional<std::int64_t> DrawnValue(const BaseSlotRoundResult& result) const = 0;

private:
    Names _names;
    std::map<std::int64_t, std::int64_t> _draws;
    std::int64_t _bonusHits = 0;
};

}  // namespace game
