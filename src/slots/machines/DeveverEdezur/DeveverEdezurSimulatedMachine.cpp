#include "slots/machines/DeveverEdezur/DeveverEdezurSimulatedMachine.h"

#include <memory>

#include "slots/engine/SlotConfigLoader.h"
#include "slots/machines/DeveverEdezur/DeveverEdezuRlotController.h"
#include "slots/machines/DeveverEdezur/DeveverEdezurSimulationData.h"

namespace game {
namespace {

struct DeveverEdezurParts {
    DeveverEdezurParts(SlotMachineData data, std::uint64_t seed)
        : machine(std::move(data)), random(std::make_shared<platform::SeededRandomSource>(seed)),
          provider(machine.MakeProvider("base", random)),
          freeSpinsProvider(machine.MakeProvider(DeveverEdezurConfiguration::FreeSpinsProvider, random)),
          checker(machine.MakeHitChecker()) {}
    SlotMachineData machine;
    platform::Random random;
    std::unique_ptr<RandomSymbolsProvider> provider;
    std::unique_ptr<RandomSymbolsProvider> freeSpinsProvider;
    std::unique_ptr<KVSlotLineHitChecker> checker;
    GlobalSlotsData global;
};

}  // namespace

SimulatedMachine MakeDeveverEdezurSimulatedMachine(const platform::Resources& resources, const std::string& configFile,
                                                   std::uint64_t seed) {
    const auto kind = MachineConfigKind::Of<DeveverEdezurConfiguration>();
    auto parts =
        std::make_shared<DeveverEdezurParts>(SlotConfigLoader::LoadMachine(resources, configFile, &kind), seed);
    KVSlotController::Services services;
    services.config = parts->machine.config.get();
    services.globalSlotsData = &parts->global;
    services.symbolsProvider = parts->provider.get();
    services.hitChecker = parts->checker.get();
    SimulatedMachine simulated;
    simulated.controller = std::make_unique<DeveverEdezuRlotController>(services, parts->freeSpinsProvider.get());
    simulated.controller->Create();
    simulated.data = DeveverEdezurSimulatorDataProvider().CreateSimulationData();
    simulated.keepAlive = std::move(parts);
    return simulated;
}

}  // namespace game
