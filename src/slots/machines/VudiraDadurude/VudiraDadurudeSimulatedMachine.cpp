/*
 * Assembles a simulated VudiraDadurude machine from a configuration file and a seed, joining the
 * shared parts, the real slot controller and an empty statistics object.
 */
#include "slots/machines/VudiraDadurude/VudiraDadurudeSimulatedMachine.h"

#include <memory>

#include "slots/engine/simulation/SimulatedMachineParts.h"
#include "slots/machines/VudiraDadurude/VudiraDadurudeSimulationData.h"
#include "slots/machines/VudiraDadurude/VudiraDadurudeSlotController.h"

namespace game {

SimulatedMachine MakeVudiraDadurudeSimulatedMachine(const platform::Resources& resources, const std::string& configFile,
                                                    std::uint64_t seed) {
    const auto kind = MachineConfigKind::Of<VudiraDadurudeConfiguration>();
    auto parts = std::make_shared<SimulatedMachineParts>(resources, configFile, seed, &kind);
    // The controller keeps a pointer to this random source, so the parts must outlive it; they are
    // handed over together with it below.
    auto controller = std::make_unique<VudiraDadurudeSlotController>(parts->Services(), parts->random);
    return MakeSimulatedMachine(std::move(parts), std::move(controller),
                                VudiraDadurudeSimulatorDataProvider().CreateSimulationData());
}

}  // namespace game
