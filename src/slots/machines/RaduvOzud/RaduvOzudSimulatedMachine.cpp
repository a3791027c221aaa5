/*
 * Wires the machine's controller for the simulator, with its own configuration kind, free-spin
 * provider and statistics.
 */
#include "slots/machines/RaduvOzud/RaduvOzudSimulatedMachine.h"

#include <memory>

#include "slots/engine/simulation/SimulatedMachineParts.h"
#include "slots/machines/RaduvOzud/RaduvOzudSimulationData.h"
#include "slots/machines/RaduvOzud/RaduvOzudSlotController.h"

namespace game {

SimulatedMachine MakeRaduvOzudSimulatedMachine(const platform::Resources& resources, const std::string& configFile,
                                               std::uint64_t seed) {
    const auto kind = MachineConfigKind::Of<RaduvOzudConfiguration>();
    auto parts = std::make_shared<SimulatedMachineParts>(resources, configFile, seed, &kind);
    // The controller keeps pointers into the parts, so it is built before they are moved, and both
    // are then handed over together to live equally long.
    auto controller =
        std::make_unique<RaduvOzudSlotController>(parts->Services(), parts->freeSpins.get(), parts->random);
    return MakeSimulatedMachine(std::move(parts), std::move(controller),
                                RaduvOzudSimulatorDataProvider().CreateSimulationData());
}

}  // namespace game
