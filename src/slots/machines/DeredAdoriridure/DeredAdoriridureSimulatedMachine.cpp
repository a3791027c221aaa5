/*
 * Assembles one simulator worker: loads the machine, builds the respin draw from the table its
 * configuration names, gives the controller plain pointers into the parts, and passes parts,
 * controller and empty statistics on together. The parts have to outlive the controller, so they
 * are handed over along with it.
 */
#include "slots/machines/DeredAdoriridure/DeredAdoriridureSimulatedMachine.h"

#include <memory>

#include "slots/engine/simulation/SimulatedMachineParts.h"
#include "slots/machines/DeredAdoriridure/DeredAdoriridureSimulationData.h"
#include "slots/machines/DeredAdoriridure/DeredAdoriridureSlotController.h"

namespace game {
namespace {

// The parts plus the respin chain's draw, kept alive with them.
struct DeredAdoriridureParts : SimulatedMachineParts {
    using SimulatedMachineParts::SimulatedMachineParts;
    // As a member of the derived struct it is destroyed before the base's members.
    std::unique_ptr<RandomSymbolsProvider> respins;
};

}  // namespace

SimulatedMachine MakeDeredAdoriridureSimulatedMachine(const platform::Resources& resources,
                                                      const std::string& configFile, std::uint64_t seed) {
    // The kind given to the parts selects this configuration type, which the unchecked static_cast
    // below relies on.
    const auto kind = MachineConfigKind::Of<DeredAdoriridureConfiguration>();
    auto parts = std::make_shared<DeredAdoriridureParts>(resources, configFile, seed, &kind);
    const auto& config = static_cast<const DeredAdoriridureConfiguration&>(*parts->machine.config);
    parts->respins = parts->machine.MakeProvider(config.mysterySymbolsProviderName, parts->random);
    auto controller = std::make_unique<DeredAdoriridureSlotController>(parts->Services(), parts->freeSpins.get(),
                                                                       parts->respins.get(), parts->random);
    return MakeSimulatedMachine(std::move(parts), std::move(controller),
                                DeredAdoriridureSimulatorDataProvider().CreateSimulationData());
}

}  // namespace game
