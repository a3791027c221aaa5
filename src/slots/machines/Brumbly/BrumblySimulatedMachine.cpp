/*
 * Puts together a Brumbly machine for the simulator, with no scene, from a configuration file and
 * a seed: shared parts, a round controller working on them and empty Brumbly statistics.
 */
#include "slots/machines/Brumbly/BrumblySimulatedMachine.h"

#include <memory>

#include "slots/engine/simulation/SimulatedMachineParts.h"
#include "slots/machines/Brumbly/BrumblySimulationData.h"
#include "slots/machines/Brumbly/BrumblySlotController.h"

namespace game {

SimulatedMachine MakeBrumblySimulatedMachine(const platform::Resources& resources,
                                                            const std::string& configFile, std::uint64_t seed) {
    const auto kind = MachineConfigKind::Of<BrumblyConfiguration>();
    auto parts = std::make_shared<SimulatedMachineParts>(resources, configFile, seed, &kind);
    // The controller keeps a plain pointer and a reference into parts, so parts has to live as
    // long as the controller.
    auto controller = std::make_unique<BrumblySlotController>(parts->Services(), parts->freeSpins.get(),
                                                                             parts->random);
    return MakeSimulatedMachine(std::move(parts), std::move(controller),
                                BrumblySimulatorDataProvider().CreateSimulationData());
}

}  // namespace game
