/*
 * Builds a DuzeDovori machine for the simulator from its config file and a seed, joining the
 * shared parts, the controller and an empty statistics object.
 */
#include "slots/machines/DuzeDovori/DuzeDovoriSimulatedMachine.h"

#include <memory>

#include "slots/engine/simulation/SimulatedMachineParts.h"
#include "slots/machines/DuzeDovori/DuzeDovoriSimulationData.h"
#include "slots/machines/DuzeDovori/DuzeDovoriSlotController.h"

namespace game {

SimulatedMachine MakeDuzeDovoriSimulatedMachine(const platform::Resources& resources, const std::string& configFile,
                                                std::uint64_t seed) {
    const auto kind = MachineConfigKind::Of<DuzeDovoriConfiguration>();
    auto parts = std::make_shared<SimulatedMachineParts>(resources, configFile, seed, &kind);
    // Made in its own statement because the return moves parts away, and the order in which call
    // arguments are evaluated is not fixed.
    auto controller = std::make_unique<DuzeDovoriSlotController>(parts->Services(), parts->freeSpins.get());
    return MakeSimulatedMachine(std::move(parts), std::move(controller),
                                DuzeDovoriSimulatorDataProvider().CreateSimulationData());
}

}  // namespace game
