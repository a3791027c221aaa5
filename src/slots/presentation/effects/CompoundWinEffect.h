// The big, massive and legendary win overlay that follows a paid spin whose win is large against the
// bet. The slot UI base creates it under its effects container, initialises it with the stage (0 big,
// 1 massive, 2 or more legendary) and the coins won before its first frame, and waits until the
// overlay has removed itself.
//
// On its first frame the overlay stops its particles, tells its animator the stage ("Animation_Index")
// and enters the stage's state ("Stage0", "Stage1", "Stage2") when the animator has it, counts from 0
// to the coins won over the counting time and plays the big-win sound. The stage clips then fire the
// stage cues (confetti, diamonds, shakes, sounds) by name as clip events, and the automatic end when
// they have played; the player's tap asks for the immediate end. Either end fades the overlay out and
// removes it; the stage sounds still playing then fade out over a second.
//
// The overlay always ends: when the stage's clips have played and nothing has asked for an end yet,
// it starts the automatic end itself, so an animation that never signals the end cannot hold the spin.
// A scene component of the overlay template; main thread.
#pragma once

#include <cstdint>
#include <vector>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/services/Audio.h"
#include "platform/toolkit/Animator.h"
#include "platform/toolkit/CanvasGroup.h"
#include "platform/toolkit/ParticleSystem.h"
#include "platform/toolkit/RectTransform.h"
#include "platform/toolkit/TextView.h"
#include "platform/tween/Tween.h"
#include "ui/animations/ImagesBasedCounter.h"

namespace game {

class CompoundWinEffect : public platform::Component, public platform::TextViewContent {
public:
    static constexpr const char* AnimationIndexParameter = "Animation_Index";
    static constexpr float ShakeRandomness = 90;
    static constexpr double SoundFadeOutDuration = 1;

    // Editor values.
    platform::Ref<ImagesBasedCounter> counter;
    platform::Ref<platform::RectTransform> container;
    platform::Ref<platform::Animator> animator;
    platform::AnimationClip bigWinAnimationClip;
    platform::AnimationClip bigWinFinishAnimationClip;
    platform::AnimationClip massiveWinAnimationClip;
    platform::AnimationClip massiveWinFinishAnimationClip;
    platform::AnimationClip legendaryWinAnimationClip;
    std::vector<platform::Ref<platform::UiParticle>> bigWinConfettiParticles;
    platform::Ref<platform::UiParticle> massiveWinConfettiParticles;
    platform::Ref<platform::UiParticle> legendaryWinDiamondsParticles;
    float effectEndAnimationDuration = 0.5f;
    float delayBeforeAutomaticallyEffectEnding = 3.0f;
    float massiveWinShakePositionAnimStrength = 10;
    float massiveWinShakeRotationAnimStrength = 2;
    int massiveWinShakeAnimVibration = 20;
    float legendaryWinShakePositionAnimStrength = 20;
    float legendaryWinShakeRotationAnimStrength = 3;
    int legendaryWinShakeAnimVibration = 30;
    platform::AudioClipPtr bigWinSound;
    platform::AudioClipPtr bigWinFinishSound;
    platform::AudioClipPtr massiveWinSound;
    platform::AudioClipPtr massiveWinFinishSound;
    platform::AudioClipPtr legendaryWinSound;

    // The animator state of a stage: "Stage0" big, "Stage1" massive, "Stage2" legendary.
    static std::string StageStateName(std::int32_t stage);

    // Before the overlay's first frame. A negative stage is taken as 0.
    void Init(std::int32_t stageIndex, std::int64_t wonCoins);

    std::int32_t Stage() const { return _stage; }
    std::int64_t WonCoins() const { return _wonCoins; }

    // Seconds the counter takes to reach the coins won: 0.75 x big + big finish (big), big + 0.75 x
    // massive + massive finish (massive), big + massive + legendary (legendary).
    float GetCountingTime() const;
    // Seconds the stage's clips take to play: big + big finish, big + massive + massive finish, or
    // big + massive + legendary. The automatic end starts by then at the latest.
    float GetStageTime() const;

    // The automatic end: after delayBeforeAutomaticallyEffectEnding, the closing fade. Nothing while a
    // closing fade is under way (or waiting).
    void DestroyWithAnimationIncludesDelay();
    // The player's dismissal: the closing fade at once, cutting a pending automatic end short. Nothing
    // while a dismissal is already fading out.
    void DestroyWithAnimationWithoutDelay();
    // Starts the closing fade over effectEndAnimationDuration, or over what an automatic fade already
    // under way had left, replacing any earlier one; the overlay removes itself when it completes.
    platform::Tween EndEffectWithAnimation();

    // Stage cues, fired by the stage clips.
    void PlayBigWinConfettiParticles();
    void PlayMassiveWinConfettiParticles();
    void PlayMassiveWinShakeAnim();
    void PlayLegendaryWinShakeAnim();
    void PlayLegendaryWinDiamondsParticles();
    void PlayBigWinFinishSound();
    void PLayMassiveWinSound();
    void PlayMassiveWinFinishSound();

    // Shakes the container's position by (s, s) and its rotation by r degrees, in-sine eased.
    platform::Sequence DoShakeAnim(float duration, float positionStrength, float rotationStrength, int vibration);

    // The stage's title and the amount counted so far, for the text view.
    std::vector<std::string> TextViewLines() const override;

    // The closing fade, while it exists.
    const platform::Tween& EndTween() const { return _endTween; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    platform::Routine EndWhenStageHasPlayed();
    // Runs the cue or end that a clip event names; an unknown name is logged.
    void OnAnimationEvent(const platform::AnimationEvent& event);
    void FadeOutStageSounds();

    platform::Ref<platform::CanvasGroup> _canvasGroup;
    platform::Tween _endTween;
    bool _automaticallyEnding = false;
    const std::int32_t _stageParameterId = platform::Animator::StringToHash(AnimationIndexParameter);
    std::int32_t _stage = 0;
    std::int64_t _wonCoins = 0;
};

}  // namespace game
