/*
 * Assembles a machine for the simulator from shared parts, a controller and a source of empty
 * statistics.
 */
#include "slots/machines/ZiviVizori/ZiviVizoriSimulatedMachine.h"

#include <memory>

#include "slots/engine/simulation/SimulatedMachineParts.h"
#include "slots/machines/ZiviVizori/ZiviVizoriSimulationData.h"
#include "slots/machines/ZiviVizori/ZiviVizoriSlotController.h"

namespace game {

SimulatedMachine MakeZiviVizoriSimulatedMachine(const platform::Resources& resources, const std::string& configFile,
                                                std::uint64_t seed) {
    const auto kind = MachineConfigKind::Of<ZiviVizoriConfiguration>();
    auto parts = std::make_shared<SimulatedMachineParts>(resources, configFile, seed, &kind);
    // The controller keeps raw pointers to the provider and the generator inside the parts, so it
    // is built before the parts are moved and the parts must outlive it.
    auto controller =
        std::make_unique<ZiviVizoriSlotController>(parts->Services(), parts->freeSpins.get(), parts->random);
    return MakeSimulatedMachine(std::move(parts), std::move(controller),
                                ZiviVizoriSimulatorDataProvider().CreateSimulationData());
}

}  // namespace game
