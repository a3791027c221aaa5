#include "slots/simulator/PlainSimulatedMachine.h"

#include "slots/engine/SlotConfigLoader.h"

namespace game {
namespace {

// Everything the controller points at, kept alive (and released) after it.
struct PlainMachineParts {
    PlainMachineParts(const platform::Resources& resources, const std::string& configFile, std::uint64_t seed)
        : machine(SlotConfigLoader::LoadMachine(resources, configFile)),
          random(std::make_shared<platform::SeededRandomSource>(seed)),
          base(machine.MakeProvider("base", random)),
          freeSpins(machine.providers.contains("freeSpins") ? machine.MakeProvider("freeSpins", random) : nullptr),
          checker(machine.MakeHitChecker()) {}

    SlotMachineData machine;
    GlobalSlotsData global;
    platform::Random random;
    std::unique_ptr<RandomSymbolsProvider> base;
    std::unique_ptr<RandomSymbolsProvider> freeSpins;
    std::unique_ptr<KVSlotLineHitChecker> checker;
};

}  // namespace

std::shared_ptr<const BaseSlotRoundResult> PlainSlotController::PlayRound(std::int64_t bet, std::int64_t,
                                                                          std::int64_t freeSpins, const SlotGrid*) {
    (freeSpins > 0 ? _freeSpins : _base)->DrawSymbolsInto(_reels);
    SlotGrid grid = KvSlotExtensionMethods::ToLists(_reels);
    auto scatters = HitChecker()->GetScatterHitResults(grid);
    auto lines = HitChecker()->GetLinesHitResults(grid);
    return std::make_shared<SimpleSlotRoundResult>(std::move(grid), std::move(scatters), std::move(lines), bet);
}

SimulatedMachine PlainSimulatedMachine::Make(const platform::Resources& resources, const std::string& configFile,
                                             std::uint64_t seed) {
    auto parts = std::make_shared<PlainMachineParts>(resources, configFile, seed);
    KVSlotController::Services services;
    services.config = parts->machine.config.get();
    services.globalSlotsData = &parts->global;
    services.symbolsProvider = parts->base.get();
    services.hitChecker = parts->checker.get();
    SimulatedMachine made;
    made.controller = std::make_unique<PlainSlotController>(services, *parts->base,
                                                            parts->freeSpins ? *parts->freeSpins : *parts->base);
    made.controller->Create();
    made.data = std::make_unique<PlainSimulationData>();
    made.keepAlive = std::move(parts);
    return made;
}

}  // namespace game
