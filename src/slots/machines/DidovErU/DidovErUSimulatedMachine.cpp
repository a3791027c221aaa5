/*
 * Assembles a simulated machine from a configuration file and a seed, pairing the slot controller
 * with the wheel statistics.
 */
#include "slots/machines/DidovErU/DidovErUSimulatedMachine.h"

#include <memory>

#include "slots/engine/simulation/SimulatedMachineParts.h"
#include "slots/machines/DidovErU/DidovErUSimulationData.h"
#include "slots/machines/DidovErU/DidovErUSlotController.h"

namespace game {

SimulatedMachine MakeDidovErUSimulatedMachine(const platform::Resources& resources, const std::string& configFile,
                                              std::uint64_t seed) {
    const auto kind = MachineConfigKind::Of<DidovErUConfiguration>();
    // Created before the controller, which keeps a pointer to the random generator inside these
    // parts; both are handed on together so the generator can outlive the controller's use.
    auto parts = std::make_shared<SimulatedMachineParts>(resources, configFile, seed, &kind);
    auto controller = std::make_unique<DidovErUSlotController>(parts->Services(), parts->random);
    return MakeSimulatedMachine(std::move(parts), std::move(controller),
                                DidovErUSimulatorDataProvider().CreateSimulationData());
}

}  // namespace game
