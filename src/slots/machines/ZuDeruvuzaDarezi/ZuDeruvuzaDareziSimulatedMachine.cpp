/*
 * Builds a simulated machine from the shared parts, this machine's controller and an empty
 * statistics object.
 */
#include "slots/machines/ZuDeruvuzaDarezi/ZuDeruvuzaDareziSimulatedMachine.h"

#include <memory>

#include "slots/engine/simulation/SimulatedMachineParts.h"
#include "slots/machines/ZuDeruvuzaDarezi/ZuDeruvuzaDareziSimulationData.h"
#include "slots/machines/ZuDeruvuzaDarezi/ZuDeruvuzaDareziSlotController.h"

namespace game {

SimulatedMachine MakeZuDeruvuzaDareziSimulatedMachine(const platform::Resources& resources,
                                                      const std::string& configFile, std::uint64_t seed) {
    const auto kind = MachineConfigKind::Of<ZuDeruvuzaDareziConfiguration>();
    // The controller keeps a raw pointer to the free-spin provider and the address of the random
    // source, both held by these parts. The parts must therefore outlive the controller, and the
    // two are handed over together below.
    auto parts = std::make_shared<SimulatedMachineParts>(resources, configFile, seed, &kind);
    // The loader refuses a file without the free-spin table, which the parts load as "freeSpins".
    auto controller =
        std::make_unique<ZuDeruvuzaDareziSlotController>(parts->Services(), parts->freeSpins.get(), parts->random);
    return MakeSimulatedMachine(std::move(parts), std::move(controller),
                                ZuDeruvuzaDareziSimulatorDataProvider().CreateSimulationData());
}

}  // namespace game
