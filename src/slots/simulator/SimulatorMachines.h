// The machines the simulator can run, by the name of their configuration file under data/slots/
// ("test_machine" is data/slots/test_machine.json). The built-in list is in the .cpp, one line per
// machine; tests and tools may register more at run time. Safe to use from any thread.
#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "slots/engine/simulation/SimulatedMachine.h"

namespace game {

class SimulatorMachines {
public:
    SimulatorMachines() = delete;

    // Adds the machine, or replaces the factory of a name already known.
    static void Register(const std::string& name, SimulatedMachineFactory factory);
    static std::optional<SimulatedMachineFactory> Find(const std::string& name);
    // Every known name, sorted.
    static std::vector<std::string> Names();
    // "slots/<name>.json".
    static std::string ConfigFile(const std::string& name);
    // Held while a machine is made or destroyed: making a controller touches game-wide state (the
    // current slot, the player record's subscriptions), so machines come and go one at a time.
    static std::mutex& LifeMutex();
};

}  // namespace game
