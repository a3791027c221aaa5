#include "slots/machines/ZazavedUdurer/ZazavedUdurerSimulatedMachine.h"

#include <memory>

#include "slots/engine/SlotConfigLoader.h"
#include "slots/machines/ZazavedUdurer/ZazavedUdurerSimulationData.h"
#include "slots/machines/ZazavedUdurer/ZazavedUdurerSlotController.h"

namespace game {
namespace {

struct ZazavedUdurerParts {
    ZazavedUdurerParts(SlotMachineData data, std::uint64_t seed)
        : machine(std::move(data)), random(std::make_shared<platform::SeededRandomSource>(seed)),
          provider(machine.MakeProvider("base", random)), checker(machine.MakeHitChecker()) {}
    SlotMachineData machine;
    platform::Random random;
    std::unique_ptr<RandomSymbolsProvider> provider;
    std::unique_ptr<KVSlotLineHitChecker> checker;
    GlobalSlotsData global;
};

}  // namespace

SimulatedMachine MakeZazavedUdurerSimulatedMachine(const platform::Resources& resources, const std::string& configFile,
                                                   std::uint64_t seed) {
    const auto kind = MachineConfigKind::Of<ZazavedUdurerConfiguration>();
    auto parts =
        std::make_shared<ZazavedUdurerParts>(SlotConfigLoader::LoadMachine(resources, configFile, &kind), seed);
    KVSlotController::Services services;
    services.config = parts->machine.config.get();
    services.globalSlotsData = &parts->global;
    services.symbolsProvider = parts->provider.get();
    services.hitChecker = parts->checker.get();
    SimulatedMachine simulated;
    simulated.controller = std::make_unique<ZazavedUdurerSlotController>(services);
    simulated.controller->Create();
    simulated.data = ZazavedUdurerSimulatorDataProvider().CreateSimulationData();
    simulated.keepAlive = std::move(parts);
    return simulated;
}

}  // namespace game
