/*
 * Builds one worker's machine: loads the shared parts, puts the controller on the services taken
 * from them, and joins both with a fresh statistics object.
 */
#include "slots/machines/DuzuzuzEzazav/DuzuzuzEzazavSimulatedMachine.h"

#include <memory>

#include "slots/engine/simulation/SimulatedMachineParts.h"
#include "slots/machines/DuzuzuzEzazav/DuzuzuzEzazavSimulationData.h"
#include "slots/machines/DuzuzuzEzazav/DuzuzuzEzazavSlotController.h"

namespace game {

SimulatedMachine MakeDuzuzuzEzazavSimulatedMachine(const platform::Resources& resources, const std::string& configFile,
                                                   std::uint64_t seed) {
    const auto kind = MachineConfigKind::Of<DuzuzuzEzazavConfiguration>();
    auto parts = std::make_shared<SimulatedMachineParts>(resources, configFile, seed, &kind);
    // The controller keeps a bare pointer to the free-spin provider that parts holds, so parts
    // goes into the machine along with it.
    auto controller = std::make_unique<DuzuzuzEzazavSlotController>(parts->Services(), parts->freeSpins.get());
    return MakeSimulatedMachine(std::move(parts), std::move(controller),
                                DuzuzuzEzazavSimulatorDataProvider().CreateSimulationData());
}

}  // namespace game
