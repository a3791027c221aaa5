// A drawn wheel bonus game: its spins in order, each with the segment hit (the configured segment
// itself, not a copy) and the spins still to come after it, before its own RESPIN reward. The round
// result that holds it refills it in place round after round, so a warm machine draws its games
// without allocating. Main thread (or one simulator worker).
#pragma once

#include <cstdint>
#include <vector>

#include "slots/machines/DidovErU/BonusGame/WheelSegment.h"

namespace game {

class DidovErUBonusGameResult {
public:
    class WheelSpinResult {
    public:
        WheelSpinResult(std::int64_t spinsLeft, std::int32_t wheelSegmentIndex, const WheelSegment& segment)
            : SpinsLeft(spinsLeft), WheelSegmentIndex(wheelSegmentIndex), SegmentData(&segment) {}

        std::int64_t SpinsLeft = 0;
        std::int32_t WheelSegmentIndex = 0;
        const WheelSegment* SegmentData = nullptr;
    };

    const std::vector<WheelSpinResult>& WheelSpins() const { return _spins; }
    // The summed values of one reward type over every spin's segment; 0 without any.
    std::int64_t GetValue(WheelSegment::Reward rewardType) const;

    // For the wheel's draw: empties the spins, keeping their storage.
    void Clear() { _spins.clear(); }
    void Add(std::int64_t spinsLeft, std::int32_t index, const WheelSegment& segment) {
        _spins.emplace_back(spinsLeft, index, segment);
    }

private:
    std::vector<WheelSpinResult> _spins;
};

}  // namespace game
