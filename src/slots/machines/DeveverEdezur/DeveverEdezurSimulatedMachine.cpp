/*
 * Assembles the machine for the simulator: the parts are loaded from the configuration file, the
 * controller is built on their services, and both are handed over with a fresh statistics object.
 */
#include "slots/machines/DeveverEdezur/DeveverEdezurSimulatedMachine.h"

#include <memory>

#include "slots/engine/simulation/SimulatedMachineParts.h"
#include "slots/machines/DeveverEdezur/DeveverEdezuRlotController.h"
#include "slots/machines/DeveverEdezur/DeveverEdezurSimulationData.h"

namespace game {

SimulatedMachine MakeDeveverEdezurSimulatedMachine(const platform::Resources& resources, const std::string& configFile,
                                                   std::uint64_t seed) {
    const auto kind = MachineConfigKind::Of<DeveverEdezurConfiguration>();
    auto parts = std::make_shared<SimulatedMachineParts>(resources, configFile, seed, &kind);
    // The loader refuses a file without the free-spin table; the controller refuses a missing draw.
    auto controller = std::make_unique<DeveverEdezuRlotController>(parts->Services(), parts->freeSpins.get());
    // The controller holds a raw pointer to the parts' free-spin provider, so the parts are handed
    // over with it and have to live as long as it does.
    return MakeSimulatedMachine(std::move(parts), std::move(controller),
                                DeveverEdezurSimulatorDataProvider().CreateSimulationData());
}

}  // namespace game
