/*
 * Builds one simulator worker's machine: the parts hold the draws, the hit checker and the
 * generator, the controller plays rounds on them, and empty statistics collect the results.
 */
#include "slots/machines/ZodiDovuVadozar/ZodiDovuVadozarSimulatedMachine.h"

#include <memory>

#include "slots/engine/simulation/SimulatedMachineParts.h"
#include "slots/machines/ZodiDovuVadozar/ZodiDovuVadozarSimulationData.h"
#include "slots/machines/ZodiDovuVadozar/ZodiDovuVadozarSlotController.h"

namespace game {

SimulatedMachine MakeZodiDovuVadozarSimulatedMachine(const platform::Resources& resources, const std::string& configFile,
                                                     std::uint64_t seed) {
    const auto kind = MachineConfigKind::Of<ZodiDovuVadozarConfiguration>();
    auto parts = std::make_shared<SimulatedMachineParts>(resources, configFile, seed, &kind);
    // The controller keeps plain pointers to the bonus draw and the generator, so the parts must
    // outlive it; both are handed over together below.
    auto controller =
        std::make_unique<ZodiDovuVadozarSlotController>(parts->Services(), parts->freeSpins.get(), parts->random);
    return MakeSimulatedMachine(std::move(parts), std::move(controller),
                                ZodiDovuVadozarDataProvider().CreateSimulationData());
}

}  // namespace game
