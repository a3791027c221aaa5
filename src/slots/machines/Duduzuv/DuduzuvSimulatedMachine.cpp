/*
 * Assembles a Duduzuv machine for the simulator from a configuration file and a seed: shared parts
 * first, then the controller that runs on them, then the statistics object.
 */
#include "slots/machines/Duduzuv/DuduzuvSimulatedMachine.h"

#include <memory>

#include "slots/engine/simulation/SimulatedMachineParts.h"
#include "slots/machines/Duduzuv/PiratesSimulationData.h"
#include "slots/machines/Duduzuv/PiratesSlotController.h"

namespace game {

SimulatedMachine MakeDuduzuvSimulatedMachine(const platform::Resources& resources, const std::string& configFile,
                                             std::uint64_t seed) {
    const auto kind = MachineConfigKind::Of<PiratesConfiguration>();
    auto parts = std::make_shared<SimulatedMachineParts>(resources, configFile, seed, &kind);
    // Created before parts is moved in the return statement. The controller keeps a pointer to
    // parts->random, so the parts have to live as long as it does.
    auto controller = std::make_unique<PiratesSlotController>(parts->Services(), parts->random);
    return MakeSimulatedMachine(std::move(parts), std::move(controller),
                                PiratesSimulatorDataProvider().CreateSimulationData());
}

}  // namespace game
