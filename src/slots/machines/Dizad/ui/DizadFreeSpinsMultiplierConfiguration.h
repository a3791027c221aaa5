// The pictures of Dizad's multiplier badge, one per value it can show (2 to 9), looked up by value. A
// scene component; main thread.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/toolkit/Image.h"

namespace game {

struct DizadFreeSpinsMultiplierConfig {
    std::int32_t multiplierValue = 0;
    platform::Sprite multiplierImage;
    std::int32_t MultiplierValue() const { return multiplierValue; }
    const platform::Sprite& MultiplierImage() const { return multiplierImage; }
};

class DizadFreeSpinsMultiplierConfiguration : public platform::Component {
public:
    // Editor values: exactly one entry for every value 2 to 9.
    std::vector<DizadFreeSpinsMultiplierConfig> configuration;

    // The entry of the value, the map filled from the list on the first lookup. None, with the error
    // logged, for a value without an entry or one the list holds twice (the first is then kept).
    const DizadFreeSpinsMultiplierConfig* GetMultiplierConfigurationByMultiplierValue(std::int32_t multiplierValue);

private:
    std::map<std::int32_t, DizadFreeSpinsMultiplierConfig> _configurationDict;
};

}  // namespace game
