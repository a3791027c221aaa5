// What a simulated machine's controller points at: the machine's file, a generator seeded for the
// worker, the paid rounds' draw ("base") and, when the file has it, the free-spin draw ("freeSpins"),
// the hit checker and the bet list. Factories load these, build their controller on Services(), and
// hand both to MakeSimulatedMachine, which creates the controller and keeps the parts alive after it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/services/Random.h"
#include "platform/services/Resources.h"
#include "slots/engine/SlotConfigLoader.h"
#include "slots/engine/simulation/SimulatedMachine.h"

namespace game {

struct SimulatedMachineParts {
    // kind: the machine's configuration class, or none for a plain BaseSlotConfig.
    SimulatedMachineParts(const platform::Resources& resources, const std::string& configFile, std::uint64_t seed,
                          const MachineConfigKind* kind = nullptr);

    SlotMachineData machine;
    GlobalSlotsData global;
    platform::Random random;
    std::unique_ptr<RandomSymbolsProvider> base;
    std::unique_ptr<RandomSymbolsProvider> freeSpins;  // none when the file has no "freeSpins" table
    std::unique_ptr<KVSlotLineHitChecker> checker;

    KVSlotController::Services Services() const;
};

// Creates the controller (Create runs its Initialize) and pairs it with fresh statistics.
SimulatedMachine MakeSimulatedMachine(std::shared_ptr<SimulatedMachineParts> parts,
                                      std::unique_ptr<KVSlotController> controller,
                                      std::unique_ptr<BaseSlotSimulationData> data);

}  // namespace game
