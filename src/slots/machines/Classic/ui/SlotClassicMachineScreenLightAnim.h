// The Classic cabinet's two columns of side lights and their show before a feature round. Light i of
// the left column goes with light i of the right one (index 0 at the top); every fade lasts
// lightStateChangeAnimationDuration.
//
// The show: the entry (a lit pair runs down from the top, pass after pass, each pass stopping one
// place higher, so the columns fill from the bottom), a pause of 0.7 s, every pair flashing at once,
// a pause of 0.7 s, and the exit (each pass carries one light down and out at the bottom, so the
// columns empty from the bottom up). Without lights only the pauses are left. A scene component;
// main thread.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "slots/machines/Classic/ui/SlotClassicMachineScreenLight.h"

namespace game {

class SlotClassicMachineScreenLightAnim : public platform::Component {
public:
    static constexpr double PauseBetweenPhases = 0.7;

    // The left and the right lamp of one pair animated together; ended once both have ended.
    struct PairAnimation {
        platform::Tween left;
        platform::Tween right;
        bool IsActive() const { return left.IsActive() || right.IsActive(); }
    };

    // Editor values.
    std::vector<platform::Ref<SlotClassicMachineScreenLight>> leftLights;
    std::vector<platform::Ref<SlotClassicMachineScreenLight>> rightLights;
    float lightStateChangeAnimationDuration = 0.1f;

    // Editor check: logs "Length of left lights is not equal right lights" when both columns have
    // lights and their counts differ; false then.
    bool ValidateLights() const;

    platform::Routine ShowAnimation();
    platform::Routine EntryAnimation();
    platform::Routine FlashingAnimation();
    platform::Routine ExitAnimation();

    // A pair whose lamp is missing on one side animates the other alone.
    PairAnimation ChangeLightStateInPair(float endAlpha, std::size_t lightIndex);
    PairAnimation RunFlashAnimationInPair(std::size_t lightIndex);

    // Pairs in the show: the longer column's count, so an unmatched lamp still plays.
    std::size_t PairsCount() const { return std::max(leftLights.size(), rightLights.size()); }

private:
    static platform::Routine Wait(PairAnimation animation);
    platform::Ref<SlotClassicMachineScreenLight> Light(const std::vector<platform::Ref<SlotClassicMachineScreenLight>>& column,
                                                      std::size_t index) const;
};

}  // namespace game
