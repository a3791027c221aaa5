/*
 * Builds a machine for simulation by joining the seeded parts, the same controller class the game
 * uses and an empty statistics object.
 */
#include "slots/machines/DozeZoDiduzar/DozeZoDiduzarSimulatedMachine.h"

#include <memory>

#include "slots/engine/simulation/SimulatedMachineParts.h"
#include "slots/machines/DozeZoDiduzar/DozeZoDiduzarSimulationData.h"
#include "slots/machines/DozeZoDiduzar/DozeZoDiduzarSlotController.h"

namespace game {

SimulatedMachine MakeDozeZoDiduzarSimulatedMachine(const platform::Resources& resources, const std::string& configFile,
                                                   std::uint64_t seed) {
    const auto kind = MachineConfigKind::Of<DozeZoDiduzarConfiguration>();
    auto parts = std::make_shared<SimulatedMachineParts>(resources, configFile, seed, &kind);
    // The controller keeps plain pointers to the free-spin draw and the random source inside
    // parts, so parts must live as long as it does; both are handed to the machine together.
    auto controller =
        std::make_unique<DozeZoDiduzarSlotController>(parts->Services(), parts->freeSpins.get(), parts->random);
    return MakeSimulatedMachine(std::move(parts), std::move(controller),
                                DozeZoDiduzarSimulatorDataProvider().CreateSimulationData());
}

}  // namespace game
