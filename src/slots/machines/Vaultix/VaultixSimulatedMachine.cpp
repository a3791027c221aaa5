/*
 * Assembles the simulator's Vaultix machine from shared parts (resources, configuration file and
 * seed), the slot controller that plays on them, and an empty set of Vaultix statistics.
 */
#include "slots/machines/Vaultix/VaultixSimulatedMachine.h"

#include <memory>

#include "slots/engine/simulation/SimulatedMachineParts.h"
#include "slots/machines/Vaultix/VaultixSimulationData.h"
#include "slots/machines/Vaultix/VaultixSlotController.h"

namespace game {

SimulatedMachine MakeVaultixSimulatedMachine(const platform::Resources& resources, const std::string& configFile,
                                             std::uint64_t seed) {
    const auto kind = MachineConfigKind::Of<VaultixConfiguration>();
    auto parts = std::make_shared<SimulatedMachineParts>(resources, configFile, seed, &kind);
    // The controller borrows its services, free-spin provider and random source from parts, so it
    // is built before parts is moved on.
    auto controller = std::make_unique<VaultixSlotController>(parts->Services(), parts->freeSpins.get(), parts->random);
    return MakeSimulatedMachine(std::move(parts), std::move(controller),
                                VaultixSimulatorDataProvider().CreateSimulationData());
}

}  // namespace game
