/*
 * Assembles a simulated machine from shared parts, the controller and fresh statistics.
 */
#include "slots/machines/RezudUzurOzivo/RezudUzurOzivoSimulatedMachine.h"

#include <memory>

#include "slots/engine/simulation/SimulatedMachineParts.h"
#include "slots/machines/RezudUzurOzivo/RezudUzurOzivoSimulationData.h"
#include "slots/machines/RezudUzurOzivo/RezudUzurOzivoSlotController.h"

namespace game {

SimulatedMachine MakeRezudUzurOzivoSimulatedMachine(const platform::Resources& resources, const std::string& configFile,
                                                    std::uint64_t seed) {
    const auto kind = MachineConfigKind::Of<RezudUzurOzivoConfiguration>();
    auto parts = std::make_shared<SimulatedMachineParts>(resources, configFile, seed, &kind);
    // Built before the parts are moved into the result below, since the move leaves this pointer
    // empty. The controller works on services taken from those parts, so both are handed over
    // together.
    auto controller = std::make_unique<RezudUzurOzivoSlotController>(parts->Services());
    return MakeSimulatedMachine(std::move(parts), std::move(controller),
                                RezudUzurOzivoSimulatorDataProvider().CreateSimulationData());
}

}  // namespace game
