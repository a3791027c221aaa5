// RoviraveVovurera as the return-to-player simulator runs it: the machine file, its base and bonus
// game draws and the hit checker on a generator seeded for this worker (the bonus game's wild cell
// uses it too), the controller (created, so initialised), and fresh statistics.
#pragma once

#include <cstdint>
#include <string>

#include "slots/engine/simulation/SimulatedMachine.h"

namespace game {

// Throws SlotConfigError when the file is not a sound RoviraveVovurera machine.
SimulatedMachine MakeRoviraveVovureraSimulatedMachine(const platform::Resources& resources,
                                                      const std::string& configFile, std::uint64_t seed);

}  // namespace game
