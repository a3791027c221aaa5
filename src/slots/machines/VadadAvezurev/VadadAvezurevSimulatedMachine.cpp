/*
 * Puts together one seeded simulator machine: shared parts built from the config file, a
 * controller that draws with those parts' generator, and an empty statistics object.
 */
#include "slots/machines/VadadAvezurev/VadadAvezurevSimulatedMachine.h"

#include <memory>

#include "slots/engine/simulation/SimulatedMachineParts.h"
#include "slots/machines/VadadAvezurev/VadadAvezurevSimulationData.h"
#include "slots/machines/VadadAvezurev/VadadAvezurevSlotController.h"

namespace game {

SimulatedMachine MakeVadadAvezurevSimulatedMachine(const platform::Resources& resources, const std::string& configFile,
                                                   std::uint64_t seed) {
    const auto kind = MachineConfigKind::Of<VadadAvezurevConfiguration>();
    auto parts = std::make_shared<SimulatedMachineParts>(resources, configFile, seed, &kind);
    auto controller = std::make_unique<VadadAvezurevSlotController>(parts->Services(), parts->random);
    // The controller keeps a pointer to parts->random, so the parts must live at least as long as
    // it does; both are handed over together.
    return MakeSimulatedMachine(std::move(parts), std::move(controller),
                                VadadAvezurevSimulatorDataProvider().CreateSimulationData());
}

}  // namespace game
