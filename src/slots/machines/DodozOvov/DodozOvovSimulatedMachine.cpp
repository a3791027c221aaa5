/*
 * Puts the parts of one simulator worker together and hands parts and controller over as one
 * machine, the parts keeping the providers that the controller only points to.
 */
#include "slots/machines/DodozOvov/DodozOvovSimulatedMachine.h"

#include <memory>

#include "slots/engine/simulation/SimulatedMachineParts.h"
#include "slots/machines/DodozOvov/DodozOvovSimulationData.h"
#include "slots/machines/DodozOvov/DodozOvovSlotController.h"

namespace game {

SimulatedMachine MakeDodozOvovSimulatedMachine(const platform::Resources& resources, const std::string& configFile,
                                               std::uint64_t seed) {
    const auto kind = MachineConfigKind::Of<DodozOvovConfiguration>();
    auto parts = std::make_shared<SimulatedMachineParts>(resources, configFile, seed, &kind);
    // Both draws fill reels by their drawn sizes.
    parts->base = DodozOvovRandomSymbolsProvider::Make(parts->machine, "base", parts->random);
    auto freeSpins = DodozOvovRandomSymbolsProvider::Make(parts->machine, DodozOvovConfiguration::FreeSpinsProvider,
                                                          parts->random);
    // Taken before the move below, which leaves freeSpins empty; the controller borrows the
    // provider through this pointer while parts keeps it alive.
    auto* freeSpinsDraw = freeSpins.get();
    parts->freeSpins = std::move(freeSpins);
    // The base draw has to be in place by now, since the constructor throws unless the base
    // provider is a DodozOvovRandomSymbolsProvider.
    auto controller = std::make_unique<DodozOvovSlotController>(parts->Services(), freeSpinsDraw, parts->random);
    return MakeSimulatedMachine(std::move(parts), std::move(controller),
                                DodozOvovSimulatorDataProvider().CreateSimulationData());
}

}  // namespace game
