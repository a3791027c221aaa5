#include "slots/machines/Classic/ClassicSimulatedMachine.h"

#include <memory>

#include "slots/engine/SlotConfigLoader.h"
#include "slots/machines/Classic/ClassicSlotSimulationData.h"
#include "slots/machines/Classic/ClassicSlotSlotController.h"

namespace game {
namespace {

struct ClassicParts {
    ClassicParts(SlotMachineData data, std::uint64_t seed)
        : machine(std::move(data)), random(std::make_shared<platform::SeededRandomSource>(seed)),
          provider(machine.MakeProvider("base", random)), checker(machine.MakeHitChecker()) {}
    SlotMachineData machine;
    platform::Random random;
    std::unique_ptr<RandomSymbolsProvider> provider;
    std::unique_ptr<KVSlotLineHitChecker> checker;
    GlobalSlotsData global;
};

}  // namespace

SimulatedMachine MakeClassicSimulatedMachine(const platform::Resources& resources, const std::string& configFile,
                                             std::uint64_t seed) {
    const auto kind = MachineConfigKind::Of<ClassicSlotConfiguration>();
    auto parts = std::make_shared<ClassicParts>(SlotConfigLoader::LoadMachine(resources, configFile, &kind), seed);
    KVSlotController::Services services;
    services.config = parts->machine.config.get();
    services.globalSlotsData = &parts->global;
    services.symbolsProvider = parts->provider.get();
    services.hitChecker = parts->checker.get();
    SimulatedMachine simulated;
    simulated.controller = std::make_unique<ClassicSlotSlotController>(services, parts->random);
    simulated.controller->Create();
    simulated.data = ClassicSlotSimulatorDataProvider().CreateSimulationData();
    simulated.keepAlive = std::move(parts);
    return simulated;
}

}  // namespace game
