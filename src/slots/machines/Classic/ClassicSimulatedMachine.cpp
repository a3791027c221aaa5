/*
 * Assembles a simulated Classic machine from a configuration file and a seed: shared parts, a
 * controller running on them, and empty Classic statistics.
 */
#include "slots/machines/Classic/ClassicSimulatedMachine.h"

#include <memory>

#include "slots/engine/simulation/SimulatedMachineParts.h"
#include "slots/machines/Classic/ClassicSlotSimulationData.h"
#include "slots/machines/Classic/ClassicSlotSlotController.h"

namespace game {

SimulatedMachine MakeClassicSimulatedMachine(const platform::Resources& resources, const std::string& configFile,
                                             std::uint64_t seed) {
    const auto kind = MachineConfigKind::Of<ClassicSlotConfiguration>();
    auto parts = std::make_shared<SimulatedMachineParts>(resources, configFile, seed, &kind);
    // Created before parts is moved away below, because it takes its services and random source
    // from them.
    auto controller = std::make_unique<ClassicSlotSlotController>(parts->Services(), parts->random);
    return MakeSimulatedMachine(std::move(parts), std::move(controller),
                                ClassicSlotSimulatorDataProvider().CreateSimulationData());
}

}  // namespace game
