/*
 * Builds a Zer81 machine for the simulator: shared parts from the configuration file and seed, a
 * controller on their services, and an empty statistics object, all handed to
 * MakeSimulatedMachine.
 */
#include "slots/machines/Zer81/Zer81SimulatedMachine.h"

#include <memory>

#include "slots/engine/simulation/SimulatedMachineParts.h"
#include "slots/machines/Zer81/Zer81SimulationData.h"
#include "slots/machines/Zer81/Zer81SlotController.h"

namespace game {

SimulatedMachine MakeZer81SimulatedMachine(const platform::Resources& resources, const std::string& configFile,
                                                   std::uint64_t seed) {
    const auto kind = MachineConfigKind::Of<Zer81Configuration>();
    auto parts = std::make_shared<SimulatedMachineParts>(resources, configFile, seed, &kind);
    // Made before the next statement moves parts away, since it takes its services from them.
    auto controller = std::make_unique<Zer81SlotController>(parts->Services());
    return MakeSimulatedMachine(std::move(parts), std::move(controller),
                                Zer81SimulatorDataProvider().CreateSimulationData());
}

}  // namespace game
