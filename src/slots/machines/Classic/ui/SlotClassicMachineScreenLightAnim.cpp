/*
 * Runs the side lights as a sequence of coroutines in which each step fades a pair of lamps and
 * waits for the pair to end. The entry leaves every pair lit, the flashing brings them back to
 * lit, and the exit starts from that state, so the three phases depend on their order.
 */
#include "slots/machines/Classic/ui/SlotClassicMachineScreenLightAnim.h"

#include "platform/services/Log.h"

namespace game {

bool SlotClassicMachineScreenLightAnim::ValidateLights() const {
    if (!leftLights.empty() && !rightLights.empty() && leftLights.size() != rightLights.size()) {
        platform::Log::Error("Length of left lights is not equal right lights");
        return false;
    }
    return true;
}

// An index beyond the column gives an empty reference, which the callers test, so columns of
// different lengths need no special case.
platform::Ref<SlotClassicMachineScreenLight> SlotClassicMachineScreenLightAnim::Light(
    const std::vector<platform::Ref<SlotClassicMachineScreenLight>>& column, std::size_t index) const {
    return index < column.size() ? column[index] : platform::Ref<SlotClassicMachineScreenLight>{};
}

SlotClassicMachineScreenLightAnim::PairAnimation SlotClassicMachineScreenLightAnim::ChangeLightStateInPair(
    float endAlpha, std::size_t lightIndex) {
    PairAnimation pair;
    if (auto light = Light(leftLights, lightIndex)) pair.left = light->ChangeLightState(endAlpha, lightStateChangeAnimationDuration);
    if (auto light = Light(rightLights, lightIndex)) pair.right = light->ChangeLightState(endAlpha, lightStateChangeAnimationDuration);
    return pair;
}

SlotClassicMachineScreenLightAnim::PairAnimation SlotClassicMachineScreenLightAnim::RunFlashAnimationInPair(
    std::size_t lightIndex) {
    PairAnimation pair;
    if (auto light = Light(leftLights, lightIndex)) pair.left = light->FlashAnim(lightStateChangeAnimationDuration);
    if (auto light = Light(rightLights, lightIndex)) pair.right = light->FlashAnim(lightStateChangeAnimationDuration);
    return pair;
}

platform::Routine SlotClassicMachineScreenLightAnim::Wait(PairAnimation animation) {
    auto ended = platform::WaitUntil{[animation] { return !animation.IsActive(); }};
    co_await ended;
}

platform::Routine SlotClassicMachineScreenLightAnim::ShowAnimation() {
    co_await EntryAnimation();
    co_await platform::WaitSeconds{PauseBetweenPhases};
    co_await FlashingAnimation();
    co_await platform::WaitSeconds{PauseBetweenPhases};
    co_await ExitAnimation();
}

// With three pairs, pass 0 lights 0, 1, 2 and leaves 2 lit, pass 1 lights 0, 1 and leaves 1 lit,
// and pass 2 lights 0.
platform::Routine SlotClassicMachineScreenLightAnim::EntryAnimation() {
    const std::size_t n = PairsCount();
    for (std::size_t pass = 0; pass < n; ++pass) {
        for (std::size_t j = 0; j + pass < n; ++j) {
            // Not waited for: the previous pair fades out while the next one fades in, which makes
            // the light appear to move.
            if (j > 0) ChangeLightStateInPair(0, j - 1);
            co_await Wait(ChangeLightStateInPair(1, j));
        }
    }
}

platform::Routine SlotClassicMachineScreenLightAnim::FlashingAnimation() {
    const std::size_t n = PairsCount();
    PairAnimation last;
    // All pairs start in the same frame with the same duration, so waiting for the last one covers
    // them all.
    for (std::size_t i = 0; i < n; ++i) last = RunFlashAnimationInPair(i);
    co_await Wait(last);
}

// With three pairs, pass 2 puts out 2; pass 1 moves the light of 1 to 2 and puts it out; pass 0
// does the same for 0 through 1 and 2.
platform::Routine SlotClassicMachineScreenLightAnim::ExitAnimation() {
    const std::size_t n = PairsCount();
    // The index is unsigned, so it is compared before it is decreased: the body sees n - 1 down to
    // 0, and with no pairs it never runs.
    for (std::size_t pass = n; pass-- > 0;) {
        for (std::size_t j = pass; j < n; ++j) {
            if (j + 1 < n) {
                ChangeLightStateInPair(1, j + 1);
                // The lower pair begins its fade one frame ahead of the upper one, so the wait
                // below normally covers both.
                co_await platform::NextFrame{};
            }
            co_await Wait(ChangeLightStateInPair(0, j));
        }
    }
}

}  // namespace game
