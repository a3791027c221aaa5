// A machine as the simulator runs it: its controller, everything the controller points at, and a
// fresh statistics object of the machine's kind. Each machine folder offers a factory; a worker makes
// its own machine from the configuration file and its own seed, so workers share no mutable state.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/services/Resources.h"
#include "slots/engine/KVSlotController.h"
#include "slots/engine/simulation/BaseSlotSimulationData.h"

namespace game {

struct SimulatedMachine {
    // What the controller's services point at (configuration, providers, checker, random source),
    // released after the controller.
    std::shared_ptr<void> keepAlive;
    std::unique_ptr<KVSlotController> controller;
    std::unique_ptr<BaseSlotSimulationData> data;
};

// configFile: "slots/<name>.json" under the resources; seed: this worker's seed. The factory returns the
// machine ready to spin: the controller created (Create has run, so Initialize has) and the data
// fresh. It may throw (SlotConfigError for a bad file). The simulator calls factories one at a time
// and destroys machines one at a time, since creating a controller touches game-wide state; spins of
// different machines run in parallel, so nothing a round touches may be shared between machines.
using SimulatedMachineFactory =
    std::function<SimulatedMachine(const platform::Resources& resources, const std::string& configFile, std::uint64_t seed)>;

}  // namespace game
