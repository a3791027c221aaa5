/*
 * Builds the machine for simulator runs without a scene: the parts are made first, the controller
 * on top of them, and both are handed over with an empty set of statistics.
 */
#include "slots/machines/DaDadaDaraduvur/DaDadaDaraduvurSimulatedMachine.h"

#include <memory>

#include "slots/engine/simulation/SimulatedMachineParts.h"
#include "slots/machines/DaDadaDaraduvur/DaDadaDaraduvurSimulationData.h"
#include "slots/machines/DaDadaDaraduvur/DaDadaDaraduvurSlotController.h"

namespace game {

SimulatedMachine MakeDaDadaDaraduvurSimulatedMachine(const platform::Resources& resources,
                                                     const std::string& configFile, std::uint64_t seed) {
    const auto kind = MachineConfigKind::Of<DaDadaDaraduvurConfiguration>();
    auto parts = std::make_shared<SimulatedMachineParts>(resources, configFile, seed, &kind);
    // The controller keeps a reference to the parts' random source, so the parts must live as long
    // as it does.
    auto controller =
        std::make_unique<DaDadaDaraduvurSlotController>(parts->Services(), parts->freeSpins.get(), parts->random);
    return MakeSimulatedMachine(std::move(parts), std::move(controller),
                                DaDadaDaraduvurSimulatorDataProvider().CreateSimulationData());
}

}  // namespace game
