// RovudoraDirOrezader as the return-to-player simulator runs it: the machine file, its base, free-round
// and shield draws and the line checker on a generator seeded for this worker, the controller
// (created, so initialised), and fresh statistics. Creating touches game-wide state, so machines are
// made one at a time; their rounds share nothing and may run on separate threads.
#pragma once

#include <cstdint>
#include <string>

#include "slots/engine/simulation/SimulatedMachine.h"

namespace game {

// Throws SlotConfigError when the file is not a sound RovudoraDirOrezader machine.
SimulatedMachine MakeRovudoraDirOrezaderSimulatedMachine(const platform::Resources& resources,
                                                         const std::string& configFile, std::uint64_t seed);

}  // namespace game
