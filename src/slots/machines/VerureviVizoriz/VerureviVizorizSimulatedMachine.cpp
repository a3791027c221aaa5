/*
 * Assembles a machine for simulation: the parts supply the services and the free-spin provider,
 * the controller plays on them, and an empty statistics object collects the rounds.
 */
#include "slots/machines/VerureviVizoriz/VerureviVizorizSimulatedMachine.h"

#include <memory>

#include "slots/engine/simulation/SimulatedMachineParts.h"
#include "slots/machines/VerureviVizoriz/VerureviVizorizSimulationData.h"
#include "slots/machines/VerureviVizoriz/VerureviVizorizSlotController.h"

namespace game {

SimulatedMachine MakeVerureviVizorizSimulatedMachine(const platform::Resources& resources,
                                                     const std::string& configFile, std::uint64_t seed) {
    const auto kind = MachineConfigKind::Of<VerureviVizorizConfiguration>();
    auto parts = std::make_shared<SimulatedMachineParts>(resources, configFile, seed, &kind);
    // The controller takes the free-spin provider as a plain pointer into parts, so parts must
    // outlive it; both are handed over together below.
    auto controller = std::make_unique<VerureviVizorizSlotController>(parts->Services(), parts->freeSpins.get());
    return MakeSimulatedMachine(std::move(parts), std::move(controller),
                                VerureviVizorizSimulatorDataProvider().CreateSimulationData());
}

}  // namespace game
