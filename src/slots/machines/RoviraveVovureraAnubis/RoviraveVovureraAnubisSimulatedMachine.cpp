/*
 * Builds the simulator's machine in dependency order: the shared parts first, from the resources,
 * configuration file and seed, then the controller on top of them, then an empty statistics object
 * for its rounds.
 */
#include "slots/machines/RoviraveVovureraAnubis/RoviraveVovureraAnubisSimulatedMachine.h"

#include <memory>

#include "slots/engine/simulation/SimulatedMachineParts.h"
#include "slots/machines/RoviraveVovureraAnubis/RoviraveVovureraAnubisSimulationData.h"
#include "slots/machines/RoviraveVovureraAnubis/RoviraveVovureraAnubisSlotController.h"

namespace game {

SimulatedMachine MakeRoviraveVovureraAnubisSimulatedMachine(const platform::Resources& resources,
                                                            const std::string& configFile, std::uint64_t seed) {
    const auto kind = MachineConfigKind::Of<RoviraveVovureraAnubisConfiguration>();
    auto parts = std::make_shared<SimulatedMachineParts>(resources, configFile, seed, &kind);
    // The controller keeps plain pointers to the free-spin provider and the random source inside
    // the parts, so the parts must live at least as long as it does.
    auto controller = std::make_unique<RoviraveVovureraAnubisSlotController>(parts->Services(), parts->freeSpins.get(),
                                                                             parts->random);
    return MakeSimulatedMachine(std::move(parts), std::move(controller),
                                RoviraveVovureraAnubisSimulatorDataProvider().CreateSimulationData());
}

}  // namespace game
