/*
 * Answers a multiplier value with its entry through a map filled on demand from the editor list. A
 * value without an entry is logged and answered with null, so a caller must check the pointer.
 */
#include "slots/machines/Dizad/ui/DizadFreeSpinsMultiplierConfiguration.h"

#include <string>

#include "platform/services/Log.h"

namespace game {

const DizadFreeSpinsMultiplierConfig* DizadFreeSpinsMultiplierConfiguration::GetMultiplierConfigurationByMultiplierValue(
    std::int32_t multiplierValue) {
    // Once the map holds an entry the list is not read again, so later changes to it go unseen.
    if (_configurationDict.empty())
        for (const auto& entry : configuration)
            if (!_configurationDict.emplace(entry.multiplierValue, entry).second)
                platform::Log::Error("Multiplier value " + std::to_string(entry.multiplierValue) +
                                         " has two pictures; the first is used",
                                     name());
    const auto found = _configurationDict.find(multiplierValue);
    if (found != _configurationDict.end()) return &found->second;
    platform::Log::Error("No picture for the multiplier value " + std::to_string(multiplierValue), name());
    return nullptr;
}

}  // namespace game
