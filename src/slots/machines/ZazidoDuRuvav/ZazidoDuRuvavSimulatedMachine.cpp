/*
 * Assembles a simulator machine from one configuration file and a seed: the shared parts first,
 * then a controller built on their services and free spins, and a new, empty statistics object.
 */
#include "slots/machines/ZazidoDuRuvav/ZazidoDuRuvavSimulatedMachine.h"

#include <memory>

#include "slots/engine/simulation/SimulatedMachineParts.h"
#include "slots/machines/ZazidoDuRuvav/KOKSlotController.h"
#include "slots/machines/ZazidoDuRuvav/KokSlotSimulationData.h"

namespace game {

SimulatedMachine MakeZazidoDuRuvavSimulatedMachine(const platform::Resources& resources, const std::string& configFile,
                                                   std::uint64_t seed) {
    const auto kind = MachineConfigKind::Of<KOKSlotConfig>();
    auto parts = std::make_shared<SimulatedMachineParts>(resources, configFile, seed, &kind);
    // Has to be built before parts is moved below, because a moved-from shared_ptr is null.
    auto controller = std::make_unique<KOKSlotController>(parts->Services(), parts->freeSpins.get());
    return MakeSimulatedMachine(std::move(parts), std::move(controller),
                                KOKSlotSimulationDataProvider().CreateSimulationData());
}

}  // namespace game
