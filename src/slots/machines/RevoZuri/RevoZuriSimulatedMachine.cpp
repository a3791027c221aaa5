/*
 * Puts the shared parts, the controller and an empty statistics object together into a machine
 * that the simulator can run.
 */
#include "slots/machines/RevoZuri/RevoZuriSimulatedMachine.h"

#include <memory>

#include "slots/engine/simulation/SimulatedMachineParts.h"
#include "slots/machines/RevoZuri/RevoZuriSimulationData.h"
#include "slots/machines/RevoZuri/RevoZuriSlotController.h"

namespace game {

SimulatedMachine MakeRevoZuriSimulatedMachine(const platform::Resources& resources, const std::string& configFile,
                                                std::uint64_t seed) {
    const auto kind = MachineConfigKind::Of<RevoZuriConfiguration>();
    auto parts = std::make_shared<SimulatedMachineParts>(resources, configFile, seed, &kind);
    // The controller borrows the free-spin provider and the random source from parts, so parts
    // must outlive it and is moved on just after the controller is built.
    auto controller =
        std::make_unique<RevoZuriSlotController>(parts->Services(), parts->freeSpins.get(), parts->random);
    return MakeSimulatedMachine(std::move(parts), std::move(controller),
                                RevoZuriSimulatorDataProvider().CreateSimulationData());
}

}  // namespace game
