/*
 * Start launches Live, one routine that starts the fades, waits out the lifetime and starts the
 * fade-out. Finish hangs on that last tween's completion, so the object goes only once the
 * fade-out has run, not when the wait ends.
 */
#include "slots/presentation/effects/KvSlotEffect.h"

#include <exception>

#include "foundation/extensions/AnimatorExtensions.h"
#include "foundation/sound/SoundsExtensions.h"
#include "platform/engine/GameObject.h"
#include "platform/services/Log.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"

namespace game {

void KvSlotEffect::Start() { StartRoutine(Live()); }

void KvSlotEffect::FadeMaterials(float alpha) {
    for (const auto& material : materialsToFade) platform::FadeTo(material, alpha, FadeDuration);
}

platform::Routine KvSlotEffect::Live() {
    if (canvasGroup) {
        canvasGroup->SetAlpha(0);
        _fadeIn = platform::FadeTo(*canvasGroup, 1, FadeDuration);
    }
    FadeMaterials(1);
    if (sound) SoundsExtensions::PlaySound(sound);
    // With getTimeFromAnimator set but no animator the lifetime is 0 and the fade-out follows at
    // once.
    _lifetime = getTimeFromAnimator ? (animator ? AnimatorExtensions::GetSumOfAnimationTime(*animator) : 0.0f)
                                    : customAnimationTime;
    co_await platform::WaitSeconds{_lifetime};

    // A lifetime below FadeDuration, say 0.2 s, gets here with the fade-in still running; two
    // tweens would then drive the same alpha.
    _fadeIn.Kill();
    FadeMaterials(0);
    auto self = RefAs<KvSlotEffect>();
    // Without an opacity group an empty value tween of the same length stands in, so the materials
    // still get their fade before Finish.
    auto fadeOut = canvasGroup ? platform::FadeTo(*canvasGroup, 0, FadeDuration)
                               : platform::Tweens::Value(1, 0, FadeDuration, {}).SetTarget(*this);
    fadeOut.OnComplete([self] {
        if (self) self->Finish();
    });
}

void KvSlotEffect::Finish() {
    if (stopSoundOnDestroy && sound) {
        // A failure to stop the sound is only logged: the object must still go, since callers wait
        // for its removal.
        try {
            SoundsExtensions::StopSound(sound);
        } catch (...) {
            platform::Log::Exception(std::current_exception());
        }
    }
    platform::GameObject::Destroy(gameObject().ref());
}

}  // namespace game
