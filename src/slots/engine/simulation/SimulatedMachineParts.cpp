/*
 * Loads one worker's machine from its configuration file and seed, then pairs a controller built
 * on those parts with statistics. The services handed out are raw pointers into the parts, so the
 * parts must exist before the controller and outlive it.
 */
#include "slots/engine/simulation/SimulatedMachineParts.h"

#include <utility>

namespace game {

// Members initialise in the order the class declares them: both providers need machine and random
// built first. They share one generator, so paid and free draws advance the same seeded sequence.
SimulatedMachineParts::SimulatedMachineParts(const platform::Resources& resources, const std::string& configFile,
                                             std::uint64_t seed, const MachineConfigKind* kind)
    : machine(SlotConfigLoader::LoadMachine(resources, configFile, kind)),
      random(std::make_shared<platform::SeededRandomSource>(seed)),
      base(machine.MakeProvider("base", random)),
      freeSpins(machine.providers.contains("freeSpins") ? machine.MakeProvider("freeSpins", random) : nullptr),
      checker(machine.MakeHitChecker()) {}

KVSlotController::Services SimulatedMachineParts::Services() const {
    KVSlotController::Services services;
    services.config = machine.config.get();
    services.globalSlotsData = &global;
    services.symbolsProvider = base.get();
    services.hitChecker = checker.get();
    return services;
}

SimulatedMachine MakeSimulatedMachine(std::shared_ptr<SimulatedMachineParts> parts,
                                      std::unique_ptr<KVSlotController> controller,
                                      std::unique_ptr<BaseSlotSimulationData> data) {
    SimulatedMachine made;
    made.controller = std::move(controller);
    made.controller->Create();
    made.data = std::move(data);
    // Until this line the parts parameter keeps the parts alive, so if Create throws, the
    // controller is destroyed before what it points at.
    made.keepAlive = std::move(parts);
    return made;
}

}  // namespace game
