// A self-removing overlay over the reels (free spins won, a bonus game hit, a jackpot): a caller
// creates it under the slot UI's effects container and waits until its object is gone. On its first
// frame it fades its opacity group from 0 and its materials to full alpha over 0.5 s and plays its
// sound; when its lifetime (the summed length of its animator's clips, or the custom time) has passed
// since then, it fades everything out over 0.5 s, stops its sound (unless told not to) and removes
// itself. A scene component of the effect template; main thread.
#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/services/Audio.h"
#include "platform/toolkit/Animator.h"
#include "platform/toolkit/CanvasGroup.h"
#include "platform/toolkit/Material.h"
#include "platform/tween/Tween.h"

namespace game {

class KvSlotEffect : public platform::Component {
public:
    static constexpr double FadeDuration = 0.5;

    // Editor values.
    platform::Ref<platform::CanvasGroup> canvasGroup;
    std::vector<platform::MaterialPtr> materialsToFade;
    platform::AudioClipPtr sound;
    bool stopSoundOnDestroy = true;
    bool getTimeFromAnimator = false;
    platform::Ref<platform::Animator> animator;
    float customAnimationTime = 0;

    bool TimeFromAnimator() const { return getTimeFromAnimator; }
    bool IsCustomTime() const { return !getTimeFromAnimator; }
    // The lifetime chosen when the effect started.
    float Lifetime() const { return _lifetime; }

protected:
    void Start() override;

private:
    platform::Routine Live();
    void FadeMaterials(float alpha);
    void Finish();

    float _lifetime = 0;
    platform::Tween _fadeIn;
};

}  // namespace game
