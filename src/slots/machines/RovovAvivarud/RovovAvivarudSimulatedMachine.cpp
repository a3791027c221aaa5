/*
 * Puts together the machine the simulator plays: loaded configuration, two run-drawing providers,
 * controller and statistics. Both providers draw from the one random source in parts, so paid
 * rounds and free spins share a single sequence of random numbers.
 */
#include "slots/machines/RovovAvivarud/RovovAvivarudSimulatedMachine.h"

#include <memory>

#include "slots/engine/simulation/SimulatedMachineParts.h"
#include "slots/machines/RovovAvivarud/RovovAvivarudRandomSymbolsProvider.h"
#include "slots/machines/RovovAvivarud/RovovAvivarudSimulationData.h"
#include "slots/machines/RovovAvivarud/RovovAvivarudSlotController.h"

namespace game {

SimulatedMachine MakeRovovAvivarudSimulatedMachine(const platform::Resources& resources, const std::string& configFile,
                                                   std::uint64_t seed) {
    const auto kind = MachineConfigKind::Of<RovovAvivarudConfiguration>();
    auto parts = std::make_shared<SimulatedMachineParts>(resources, configFile, seed, &kind);
    // Both rounds draw runs, as the machine's scene does.
    const auto k = static_cast<const RovovAvivarudConfiguration&>(*parts->machine.config).consecutiveSameSymbolsAmount;
    parts->base = RovovAvivarudRandomSymbolsProvider::From(parts->machine, "base", parts->random, k);
    parts->freeSpins = RovovAvivarudRandomSymbolsProvider::From(parts->machine, RovovAvivarudConfiguration::FreeSpinsProvider,
                                                                parts->random, k);
    // Built after both providers are set, because the constructor throws on a null one, and before
    // parts is moved away. The controller keeps only a plain pointer to the free-spin provider,
    // which parts owns.
    auto controller = std::make_unique<RovovAvivarudSlotController>(parts->Services(), parts->freeSpins.get());
    return MakeSimulatedMachine(std::move(parts), std::move(controller),
                                RovovAvivarudSimulatorDataProvider().CreateSimulationData());
}

}  // namespace game
