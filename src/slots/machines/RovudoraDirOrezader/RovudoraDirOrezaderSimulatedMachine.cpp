/*
 * Assembles one simulated machine: the shared parts are built first, then the two extra draws from
 * them, then the controller that points into both, and all of it is handed over together.
 */
#include "slots/machines/RovudoraDirOrezader/RovudoraDirOrezaderSimulatedMachine.h"

#include <memory>

#include "slots/engine/simulation/SimulatedMachineParts.h"
#include "slots/machines/RovudoraDirOrezader/RovudoraDirOrezaderSimulationData.h"
#include "slots/machines/RovudoraDirOrezader/RovudoraDirOrezaderSlotController.h"

namespace game {
namespace {

// The parts plus the free rounds' and the shields' draws, kept alive with them.
struct RovudoraDirOrezaderParts : SimulatedMachineParts {
    using SimulatedMachineParts::SimulatedMachineParts;
    // As members of the derived struct these are destroyed before the base parts, including the
    // generator they were made with.
    std::unique_ptr<RandomSymbolsProvider> freeRounds;
    std::unique_ptr<RandomSymbolsProvider> shields;
};

}  // namespace

SimulatedMachine MakeRovudoraDirOrezaderSimulatedMachine(const platform::Resources& resources,
                                                         const std::string& configFile, std::uint64_t seed) {
    const auto kind = MachineConfigKind::Of<RovudoraDirOrezaderConfiguration>();
    auto parts = std::make_shared<RovudoraDirOrezaderParts>(resources, configFile, seed, &kind);
    // Both draws use the parts' own generator, so a single seed drives them along with the
    // controller.
    parts->freeRounds = parts->machine.MakeProvider(RovudoraDirOrezaderConfiguration::FreeSpinsProvider, parts->random);
    parts->shields = parts->machine.MakeProvider(RovudoraDirOrezaderConfiguration::ShieldsProvider, parts->random);
    // The controller gets plain pointers to the draws, so the parts have to live as long as it
    // does. Moving the shared pointer below leaves the parts where they are, and the pointers stay
    // valid.
    auto controller = std::make_unique<RovudoraDirOrezaderSlotController>(parts->Services(), parts->freeRounds.get(),
                                                                          parts->shields.get(), parts->random);
    return MakeSimulatedMachine(std::move(parts), std::move(controller),
                                RovudoraDirOrezaderSimulatorDataProvider().CreateSimulationData());
}

}  // namespace game
