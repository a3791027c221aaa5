// The sixteen-segment weighted wheel and its draw: one spin, or in multi-spin mode one spin per
// bonus symbol hit and more for every RESPIN reward hit, up to 1000 spins; a chain that would need
// more throws std::logic_error "Invalid configuration that leads to infinite number of wheel spins"
// and leaves the wheel unchanged. Read from a machine file's wheel section; the loader refuses any
// other number of segments, a negative weight or reward value, weights that are all 0 and, in
// multi-spin mode, a wheel whose every segment that can be drawn adds spins. Draws use the generator
// the wheel is given. Main thread (or one simulator worker).
#pragma once

#include <cstdint>
#include <vector>

#include "platform/services/Random.h"
#include "slots/machines/DidovErU/BonusGame/DidovErUBonusGameResult.h"
#include "slots/machines/DidovErU/BonusGame/WheelSegment.h"

namespace game {

class SlotConfigField;

class DidovErUBonusGameController {
public:
    static constexpr std::int32_t WheelSegmentsCount = 16;
    static constexpr std::int32_t MaxWheelSpins = 1000;
    static constexpr double SegmentAngle = 360.0 / WheelSegmentsCount;

    DidovErUBonusGameController() = default;
    // A wheel built in code (tests, tools): any segments, no load checks.
    DidovErUBonusGameController(bool multiSpins, std::vector<WheelSegment> segments)
        : multiSpinsSupported(multiSpins), wheelSegments(std::move(segments)) {}

    // {"multiSpinsSupported": bool, "wheelSegments": [16 × {"weight": >= 0, "jackpot": bool,
    // "scam": bool, "rewardComponents": [{"rewardType": "BET_MULTIPLIER" | "RESPIN" | "FREE_SPINS" |
    // "WON_COINS_MULTIPLIER", "rewardValue": >= 0, "presentationType": "NUMBER" | "SPRITE",
    // "sprite": picture}]}]}; the flags and the presentation are optional.
    static DidovErUBonusGameController Read(const SlotConfigField& wheel);

    bool multiSpinsSupported = false;
    std::vector<WheelSegment> wheelSegments;

    const std::vector<WheelSegment>& WheelSegments() const { return wheelSegments; }
    bool MultiSpinsSupported() const { return multiSpinsSupported; }

    DidovErUBonusGameResult GetBonusGameResult(std::int32_t hitBonusSymbolsCount, platform::Random& random) const;
    // The same draw into a kept result, whose storage it reuses; on the infinite-spins failure the
    // result holds the spins drawn so far.
    void GetBonusGameResultInto(std::int32_t hitBonusSymbolsCount, platform::Random& random,
                                DidovErUBonusGameResult& result) const;
};

}  // namespace game
