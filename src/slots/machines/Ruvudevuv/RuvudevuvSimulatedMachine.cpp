/*
 * Builds a simulated machine from the common parts, two extra symbol providers, the controller and
 * the simulation data. The providers and the controller share the random source held by the parts,
 * so their draws come from one sequence.
 */
#include "slots/machines/Ruvudevuv/RuvudevuvSimulatedMachine.h"

#include <memory>

#include "slots/engine/simulation/SimulatedMachineParts.h"
#include "slots/machines/Ruvudevuv/RuvudevuvSimulationData.h"
#include "slots/machines/Ruvudevuv/RuvudevuvSlotController.h"

namespace game {
namespace {

// The parts plus the respins' strips and the final spins' draw, kept alive with them.
struct RuvudevuvParts : SimulatedMachineParts {
    using SimulatedMachineParts::SimulatedMachineParts;
    std::unique_ptr<RandomSymbolsProvider> bonusGame;
    std::unique_ptr<RandomSymbolsProvider> finalRounds;
};

}  // namespace

// The order matters: the parts load the configuration first, the providers are made from it, and
// the controller is then built on both.
SimulatedMachine MakeRuvudevuvSimulatedMachine(const platform::Resources& resources, const std::string& configFile,
                                               std::uint64_t seed) {
    const auto kind = MachineConfigKind::Of<RuvudevuvConfiguration>();
    auto parts = std::make_shared<RuvudevuvParts>(resources, configFile, seed, &kind);
    parts->bonusGame = parts->machine.MakeProvider(RuvudevuvConfiguration::BonusGameProvider, parts->random);
    parts->finalRounds = parts->machine.MakeProvider(RuvudevuvConfiguration::FinalRoundsProvider, parts->random);
    // The controller receives bare pointers to the providers, so the parts that own them must live
    // as long as it does; both are handed to the machine together.
    auto controller = std::make_unique<RuvudevuvSlotController>(parts->Services(), parts->bonusGame.get(),
                                                                parts->finalRounds.get(), parts->random);
    return MakeSimulatedMachine(std::move(parts), std::move(controller),
                                RuvudevuvSimulatorDataProvider().CreateSimulationData());
}

}  // namespace game
