/*
 * Assembles a simulated machine from a configuration file and a seed: shared parts, a controller
 * working on them and an empty statistics object.
 */
#include "slots/machines/VivevArerez/VivevArerezSimulatedMachine.h"

#include <memory>

#include "slots/engine/simulation/SimulatedMachineParts.h"
#include "slots/machines/VivevArerez/VivevArerezSimulationData.h"
#include "slots/machines/VivevArerez/VivevArerezSlotController.h"

namespace game {

SimulatedMachine MakeVivevArerezSimulatedMachine(const platform::Resources& resources, const std::string& configFile,
                                                 std::uint64_t seed) {
    // The controller's constructor throws for any other configuration type, so the parts are told
    // which one to use.
    const auto kind = MachineConfigKind::Of<VivevArerezConfiguration>();
    auto parts = std::make_shared<SimulatedMachineParts>(resources, configFile, seed, &kind);
    // The loader refuses a file without the bonus game's table, which the parts load as "freeSpins".
    auto controller =
        std::make_unique<VivevArerezSlotController>(parts->Services(), parts->freeSpins.get(), parts->random);
    // The controller keeps plain pointers to the parts' free-spin provider and random source, so
    // the parts are handed over with it and must outlive it.
    return MakeSimulatedMachine(std::move(parts), std::move(controller),
                                VivevArerezSimulatorDataProvider().CreateSimulationData());
}

}  // namespace game
