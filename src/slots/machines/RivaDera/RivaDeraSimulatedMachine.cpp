/*
 * Assembles a RivaDera machine for the simulator from loaded parts, a controller that works on
 * them and an empty set of RivaDera statistics.
 */
#include "slots/machines/RivaDera/RivaDeraSimulatedMachine.h"

#include <memory>

#include "slots/engine/simulation/SimulatedMachineParts.h"
#include "slots/machines/RivaDera/RivaDeraSimulationData.h"
#include "slots/machines/RivaDera/RivaDeraSlotController.h"

namespace game {

SimulatedMachine MakeRivaDeraSimulatedMachine(const platform::Resources& resources, const std::string& configFile,
                                              std::uint64_t seed) {
    const auto kind = MachineConfigKind::Of<RivaDeraConfiguration>();
    auto parts = std::make_shared<SimulatedMachineParts>(resources, configFile, seed, &kind);
    // The loader refuses a file without the free-spin table, which the parts load as "freeSpins".
    auto controller =
        std::make_unique<RivaDeraSlotController>(parts->Services(), parts->freeSpins.get(), parts->random);
    // The parts are handed over along with the controller because it was given a plain pointer to
    // their free-spin table, so they have to outlive it.
    return MakeSimulatedMachine(std::move(parts), std::move(controller),
                                RivaDeraSimulatorDataProvider().CreateSimulationData());
}

}  // namespace game
