/*
 * Wires the simulator's parts, the controller and an empty statistics object into one machine.
 */
#include "slots/machines/ReravuDorezi/ReravuDoreziSimulatedMachine.h"

#include <memory>

#include "slots/engine/simulation/SimulatedMachineParts.h"
#include "slots/machines/ReravuDorezi/ReravuDoreziSimulationData.h"
#include "slots/machines/ReravuDorezi/ReravuDoreziSlotController.h"

namespace game {

SimulatedMachine MakeReravuDoreziSimulatedMachine(const platform::Resources& resources, const std::string& configFile,
                                                  std::uint64_t seed) {
    const auto kind = MachineConfigKind::Of<ReravuDoreziConfiguration>();
    auto parts = std::make_shared<SimulatedMachineParts>(resources, configFile, seed, &kind);
    // The controller keeps a pointer to parts->random, so the parts must outlive it. It is built
    // before parts is moved away below, because it needs both the services and the generator.
    auto controller = std::make_unique<ReravuDoreziSlotController>(parts->Services(), parts->random);
    return MakeSimulatedMachine(std::move(parts), std::move(controller),
                                ReravuDoreziSimulatorDataProvider().CreateSimulationData());
}

}  // namespace game
