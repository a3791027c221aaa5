/*
 * Builds the simulated machine from its parts, its controller and an empty statistics object.
 */
#include "slots/machines/Rozoz27/Rozoz27SimulatedMachine.h"

#include <memory>

#include "slots/engine/simulation/SimulatedMachineParts.h"
#include "slots/machines/Rozoz27/Rozoz27SlotController.h"
#include "slots/machines/Rozoz27/Rozoz27SimulationData.h"

namespace game {

SimulatedMachine MakeRozoz27SimulatedMachine(const platform::Resources& resources, const std::string& configFile,
                                                   std::uint64_t seed) {
    const auto kind = MachineConfigKind::Of<Rozoz27Configuration>();
    auto parts = std::make_shared<SimulatedMachineParts>(resources, configFile, seed, &kind);
    // The loader refuses a file without the free-spin table; the controller refuses a missing draw.
    auto controller = std::make_unique<Rozoz27SlotController>(parts->Services(), parts->freeSpins.get());
    // The controller holds a plain pointer to the free-spin provider inside the parts, so the
    // parts are handed over together with it and must live as long as it does.
    return MakeSimulatedMachine(std::move(parts), std::move(controller),
                                Rozoz27SimulatorDataProvider().CreateSimulationData());
}

}  // namespace game
