// DuzuzuzEzazav's background: the animator that plays the transition into free spins and, out of
// them, one of three transitions chosen by the chain's win against the bet (big, massive, legendary:
// the configuration's win-effect thresholds the win reaches, the first below the first threshold, the
// last at or above the third and beyond). Each call fires the trigger, plays the transition's sound
// and returns its clip's length, which the caller waits out. A scene component; main thread.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/services/Audio.h"
#include "platform/toolkit/Animator.h"
#include "slots/engine/SlotConfig.h"

namespace game {

class DuzuzuzEzazavBackgroundController : public platform::Component {
public:
    struct TransitionConfig {
        platform::AnimationClip transitionAnimationClip;
        platform::AudioClipPtr transitionSound;
        const platform::AnimationClip& TransitionAnimationClip() const { return transitionAnimationClip; }
        const platform::AudioClipPtr& TransitionSound() const { return transitionSound; }
    };

    static constexpr std::size_t ToStandardGameTransitionsCount = 3;
    static constexpr std::array<const char*, ToStandardGameTransitionsCount> ToNormalGameAnimationTriggers{
        "BigWinToStandardGameTrigger", "MassiveWinToStandardGameTrigger", "LegendaryWinToStandardGameTrigger"};
    static constexpr const char* ToBonusGameAnimationTrigger = "ToBonus";
    static constexpr const char* MissingClipError = "There is no selected Animation Clip in Animator!";

    // Editor values.
    const BaseSlotConfig* slotConfig = nullptr;
    platform::Ref<platform::Animator> transitionsAnimator;
    TransitionConfig toBonusGameTransitionConfig;
    // Exactly ToStandardGameTransitionsCount, big win first.
    std::vector<TransitionConfig> toStandardGameTransitionsConfig;

    bool ValidateTransitionsConfig() const {
        return toStandardGameTransitionsConfig.size() == ToStandardGameTransitionsCount;
    }

    // Seconds to wait.
    float ToBonusGameTransition();
    float ToStandardGameTransition(std::int64_t wonCoins, std::int64_t bet);

    // The transition out of free spins for this win: the thresholds reached less one, from 0 to the
    // last of the three (a product past 64 bits reaches nothing).
    static std::size_t StandardTransitionIndex(const BaseSlotConfig* config, std::int64_t wonCoins, std::int64_t bet);

private:
    float Play(const TransitionConfig& transition, const char* trigger);
};

}  // namespace game
