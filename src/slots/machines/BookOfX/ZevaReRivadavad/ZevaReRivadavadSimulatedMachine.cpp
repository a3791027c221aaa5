/*
 * Assembles a simulator machine from shared parts, a controller and an empty set of book
 * statistics.
 */
#include "slots/machines/BookOfX/ZevaReRivadavad/ZevaReRivadavadSimulatedMachine.h"

#include <memory>

#include "slots/engine/simulation/SimulatedMachineParts.h"
#include "slots/machines/BookOfX/BookOfXSimulationData.h"
#include "slots/machines/BookOfX/ZevaReRivadavad/ZevaReRivadavadSlotController.h"

namespace game {

SimulatedMachine MakeZevaReRivadavadSimulatedMachine(const platform::Resources& resources, const std::string& configFile,
                                                     std::uint64_t seed) {
    const auto kind = MachineConfigKind::Of<ZevaReRivadavadConfiguration>();
    auto parts = std::make_shared<SimulatedMachineParts>(resources, configFile, seed, &kind);
    // The controller keeps plain pointers to the free-spin provider and the random source inside
    // parts, so parts must outlive it. Moving the shared pointer afterwards leaves those addresses
    // unchanged.
    auto controller =
        std::make_unique<ZevaReRivadavadSlotController>(parts->Services(), parts->freeSpins.get(), parts->random);
    return MakeSimulatedMachine(std::move(parts), std::move(controller), BookOfXSimulatorDataProvider().CreateSimulationData());
}

}  // namespace game
