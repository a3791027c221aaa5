// The plain machine of the simulator: any configuration file with pay lines or another hit checker,
// paid rounds drawn with the "base" weights and free-spin rounds with "freeSpins" when the file has
// them (else "base"), line and scatter hits, and the base statistics with no groups of its own.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "slots/engine/KVSlotController.h"
#include "slots/engine/simulation/SimulatedMachine.h"

namespace game {

class PlainSimulationData final : public BaseSlotSimulationData {
public:
    std::vector<SimulatorStatGroup> GetAdditionalStatGroups() const override { return {}; }
};

class PlainSlotController final : public KVSlotController {
public:
    PlainSlotController(Services services, RandomSymbolsProvider& base, RandomSymbolsProvider& freeSpins)
        : KVSlotController(services), _base(&base), _freeSpins(&freeSpins) {
        DeclareNoPersistentEffects<PlainSlotController>();
    }

protected:
    void Initialize() override {}
    std::shared_ptr<const BaseSlotRoundResult> PlayRound(std::int64_t bet, std::int64_t roundCost,
                                                         std::int64_t freeSpins, const SlotGrid* firstDraw) override;

private:
    RandomSymbolsProvider* _base;
    RandomSymbolsProvider* _freeSpins;
    RoundResultPool<SimpleSlotRoundResult> _rounds;
};

class PlainSimulatedMachine {
public:
    PlainSimulatedMachine() = delete;
    static SimulatedMachine Make(const platform::Resources& resources, const std::string& configFile, std::uint64_t seed);
};

}  // namespace game
