/*
 * Starts a background transition and reports how long it lasts; on the way out of free spins the
 * win is first turned into an index that picks the transition and its trigger together.
 */
#include "slots/machines/DuzuzuzEzazav/ui/DuzuzuzEzazavBackgroundController.h"

#include <algorithm>

#include "foundation/sound/SoundsExtensions.h"
#include "platform/services/Log.h"

namespace game {

float DuzuzuzEzazavBackgroundController::Play(const TransitionConfig& transition, const char* trigger) {
    if (transitionsAnimator) transitionsAnimator->SetTrigger(trigger);
    SoundsExtensions::PlaySound(transition.transitionSound);
    // A missing clip is only logged: the sound has already been started and the configured length
    // is still returned, so the caller waits just as long.
    const auto* clips = transitionsAnimator ? transitionsAnimator->runtimeAnimatorController() : nullptr;
    if (clips == nullptr || clips->FindClip(transition.transitionAnimationClip.name) == nullptr)
        platform::Log::Error(MissingClipError);
    return transition.transitionAnimationClip.length;
}

float DuzuzuzEzazavBackgroundController::ToBonusGameTransition() {
    return Play(toBonusGameTransitionConfig, ToBonusGameAnimationTrigger);
}

std::size_t DuzuzuzEzazavBackgroundController::StandardTransitionIndex(const BaseSlotConfig* config, std::int64_t wonCoins,
                                                                       std::int64_t bet) {
    // With thresholds 10, 25 and 50 and a bet of 100, a win of 3000 passes 1000 and 2500, so two
    // are reached and the index is 1.
    std::size_t reached = 0;
    if (config != nullptr)
        for (const auto& effect : config->WinEffectsThresholds()) {
            std::int64_t needed = 0;
            if (__builtin_mul_overflow(effect.threshold, bet, &needed)) continue;
            if (wonCoins >= needed) ++reached;
        }
    return std::min(reached == 0 ? 0 : reached - 1, ToStandardGameTransitionsCount - 1);
}

float DuzuzuzEzazavBackgroundController::ToStandardGameTransition(std::int64_t wonCoins, std::int64_t bet) {
    if (toStandardGameTransitionsConfig.empty()) {
        platform::Log::Error(MissingClipError);
        return 0;
    }
    // The second cap is for a list shorter than three: with two entries, index 2 plays entry 1.
    const std::size_t index =
        std::min(StandardTransitionIndex(slotConfig, wonCoins, bet), toStandardGameTransitionsConfig.size() - 1);
    return Play(toStandardGameTransitionsConfig[index], ToNormalGameAnimationTriggers[index]);
}

}  // namespace game
