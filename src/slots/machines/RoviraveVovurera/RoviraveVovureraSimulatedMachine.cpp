/*
 * Wires one simulator machine together: shared parts first, then the controller built on them,
 * then an empty set of statistics.
 */
#include "slots/machines/RoviraveVovurera/RoviraveVovureraSimulatedMachine.h"

#include <memory>

#include "slots/engine/simulation/SimulatedMachineParts.h"
#include "slots/machines/RoviraveVovurera/RoviraveVovureraSimulationData.h"
#include "slots/machines/RoviraveVovurera/RoviraveVovureraSlotController.h"

namespace game {

SimulatedMachine MakeRoviraveVovureraSimulatedMachine(const platform::Resources& resources,
                                                      const std::string& configFile, std::uint64_t seed) {
    const auto kind = MachineConfigKind::Of<RoviraveVovureraConfiguration>();
    auto parts = std::make_shared<SimulatedMachineParts>(resources, configFile, seed, &kind);
    // The controller keeps the address of the generator and of the free-spins provider inside the
    // parts. Both sit behind a shared pointer, so handing that pointer on below does not move
    // them.
    auto controller =
        std::make_unique<RoviraveVovureraSlotController>(parts->Services(), parts->freeSpins.get(), parts->random);
    return MakeSimulatedMachine(std::move(parts), std::move(controller),
                                RoviraveVovureraSimulatorDataProvider().CreateSimulationData());
}

}  // namespace game
