/*
 * Assembles a Quillon machine for simulation from its configuration file, its controller and its
 * statistics.
 */
#include "slots/machines/Quillon/QuillonSimulatedMachine.h"

#include <memory>

#include "slots/engine/simulation/SimulatedMachineParts.h"
#include "slots/machines/Quillon/QuillonSimulationData.h"
#include "slots/machines/Quillon/QuillonSlotController.h"

namespace game {

SimulatedMachine MakeQuillonSimulatedMachine(const platform::Resources& resources, const std::string& configFile,
                                             std::uint64_t seed) {
    const auto kind = MachineConfigKind::Of<QuillonConfiguration>();
    // Built before the controller, which keeps a pointer to parts->random; the parts must
    // therefore live as long as the controller, and both are handed over together.
    auto parts = std::make_shared<SimulatedMachineParts>(resources, configFile, seed, &kind);
    auto controller = std::make_unique<QuillonSlotController>(parts->Services(), parts->random);
    return MakeSimulatedMachine(std::move(parts), std::move(controller),
                                QuillonSimulatorDataProvider().CreateSimulationData());
}

}  // namespace game
