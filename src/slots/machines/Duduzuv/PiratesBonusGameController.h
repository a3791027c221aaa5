// Duduzuv's bonus game: one multiplier drawn by weight from the configured list on the engine's
// generator. The result is a plain value.
#pragma once

#include <cstdint>

#include "platform/services/Random.h"
#include "slots/machines/Duduzuv/PiratesConfiguration.h"

namespace game {

class PiratesBonusGameResult {
public:
    explicit PiratesBonusGameResult(std::int32_t drawnMultiplier) : _drawnMultiplier(drawnMultiplier) {}
    std::int32_t DrawnMultiplier() const { return _drawnMultiplier; }

private:
    std::int32_t _drawnMultiplier;
};

class PiratesBonusGameController {
public:
    PiratesBonusGameController(const PiratesBonusGameConfiguration& configuration, platform::Random& random)
        : bonusGameConfiguration(&configuration), _random(&random) {}

    PiratesBonusGameResult GetBonusGameResult() const;

private:
    const PiratesBonusGameConfiguration* bonusGameConfiguration;
    platform::Random* _random;
};

}  // namespace game
