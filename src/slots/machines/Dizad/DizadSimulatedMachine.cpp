/*
 * Assembles a Dizad machine for the simulator: seeded parts, the controller that plays on them,
 * and an empty statistics object to collect the rounds.
 */
#include "slots/machines/Dizad/DizadSimulatedMachine.h"

#include <memory>

#include "slots/engine/simulation/SimulatedMachineParts.h"
#include "slots/machines/Dizad/DizadSlotController.h"
#include "slots/machines/Dizad/DizadSimulationData.h"

namespace game {

SimulatedMachine MakeDizadSimulatedMachine(const platform::Resources& resources, const std::string& configFile,
                                                   std::uint64_t seed) {
    const auto kind = MachineConfigKind::Of<DizadConfiguration>();
    auto parts = std::make_shared<SimulatedMachineParts>(resources, configFile, seed, &kind);
    // The loader refuses a file without the free-spin table; the controller refuses a missing draw.
    auto controller = std::make_unique<DizadSlotController>(parts->Services(), parts->freeSpins.get());
    // The controller holds a plain pointer to the parts' free-spin provider, so the parts are
    // handed over with it and must live as long as it does.
    return MakeSimulatedMachine(std::move(parts), std::move(controller),
                                DizadSimulatorDataProvider().CreateSimulationData());
}

}  // namespace game
