// ZodiDovuVadozar as the return-to-player simulator runs it: the machine file, its paid and respin
// draws and the hit checker on a generator seeded for this worker (the prize multipliers use it too),
// the controller (created, so initialised), and fresh statistics.
#pragma once

#include <cstdint>
#include <string>

#include "slots/engine/simulation/SimulatedMachine.h"

namespace game {

// Throws SlotConfigError when the file is not a sound ZodiDovuVadozar machine.
SimulatedMachine MakeZodiDovuVadozarSimulatedMachine(const platform::Resources& resources, const std::string& configFile,
                                                     std::uint64_t seed);

}  // namespace game
