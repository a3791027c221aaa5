/*
 * Builds a ZidezirOziz machine for the simulator from a configuration file and a seed, with its
 * controller and an empty statistics object.
 */
#include "slots/machines/ZidezirOziz/ZidezirOzizSimulatedMachine.h"

#include <memory>

#include "slots/engine/simulation/SimulatedMachineParts.h"
#include "slots/machines/ZidezirOziz/ZidezirOzizSimulationData.h"
#include "slots/machines/ZidezirOziz/ZidezirOzizSlotController.h"

namespace game {

SimulatedMachine MakeZidezirOzizSimulatedMachine(const platform::Resources& resources, const std::string& configFile,
                                                 std::uint64_t seed) {
    const auto kind = MachineConfigKind::Of<ZidezirOzizConfiguration>();
    auto parts = std::make_shared<SimulatedMachineParts>(resources, configFile, seed, &kind);
    // The controller keeps a pointer to parts->random for its card games, so the parts must live
    // as long as it does. It is also made before parts is moved away below.
    auto controller = std::make_unique<ZidezirOzizSlotController>(parts->Services(), parts->random);
    return MakeSimulatedMachine(std::move(parts), std::move(controller),
                                ZidezirOzizSimulatorDataProvider().CreateSimulationData());
}

}  // namespace game
