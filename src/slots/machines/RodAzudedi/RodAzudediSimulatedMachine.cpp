/*
 * Assembles a RodAzudedi machine for the simulator from a configuration file and a seed, with its
 * controller and an empty set of statistics.
 */
#include "slots/machines/RodAzudedi/RodAzudediSimulatedMachine.h"

#include <memory>

#include "slots/engine/simulation/SimulatedMachineParts.h"
#include "slots/machines/RodAzudedi/RodAzudediSimulationData.h"
#include "slots/machines/RodAzudedi/RodAzudediSlotController.h"

namespace game {

SimulatedMachine MakeRodAzudediSimulatedMachine(const platform::Resources& resources, const std::string& configFile,
                                                std::uint64_t seed) {
    const auto kind = MachineConfigKind::Of<RodAzudediConfiguration>();
    auto parts = std::make_shared<SimulatedMachineParts>(resources, configFile, seed, &kind);
    auto controller = std::make_unique<RodAzudediSlotController>(parts->Services(), parts->random);
    // The controller keeps a pointer to the parts' random generator, so the parts are handed over
    // with it and must outlive it.
    return MakeSimulatedMachine(std::move(parts), std::move(controller),
                                RodAzudediSimulatorDataProvider().CreateSimulationData());
}

}  // namespace game
