/*
 * Builds a simulated Varnhold machine by joining the shared parts, a controller that draws from
 * them and a new set of Varnhold statistics.
 */
#include "slots/machines/Varnhold/VarnholdSimulatedMachine.h"

#include <memory>

#include "slots/engine/simulation/SimulatedMachineParts.h"
#include "slots/machines/Varnhold/VarnholdSimulationData.h"
#include "slots/machines/Varnhold/VarnholdSlotController.h"

namespace game {

SimulatedMachine MakeVarnholdSimulatedMachine(const platform::Resources& resources,
                                                     const std::string& configFile, std::uint64_t seed) {
    const auto kind = MachineConfigKind::Of<VarnholdConfiguration>();
    auto parts = std::make_shared<SimulatedMachineParts>(resources, configFile, seed, &kind);
    // The controller is given plain pointers and references into parts, so it is built before
    // parts is moved, and the machine receives both.
    auto controller =
        std::make_unique<VarnholdSlotController>(parts->Services(), parts->freeSpins.get(), parts->random);
    return MakeSimulatedMachine(std::move(parts), std::move(controller),
                                VarnholdSimulationDataProvider().CreateSimulationData());
}

}  // namespace game
