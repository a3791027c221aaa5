// One of RezudUzurOzivo's jackpot effects over the reels: when it is activated it fades in over
// 0.5 s; WaitForCompletion waits the length of its clip, then fades it out over 0.5 s. The caller
// activates it, waits and deactivates it. A scene component; main thread.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/toolkit/Animator.h"
#include "platform/toolkit/CanvasGroup.h"
#include "platform/tween/Tween.h"

namespace game {

class RezudUzurOzivoSlotJackpotEffect : public platform::Component {
public:
    static constexpr double FadeDuration = 0.5;

    // Editor values.
    platform::AnimationClip clip;
    platform::Ref<platform::CanvasGroup> canvasGroup;

    platform::Routine WaitForCompletion();

protected:
    void OnEnable() override;
    void OnDestroy() override { _fade.Kill(); }

private:
    platform::Tween _fade;
};

}  // namespace game
