// Duduzuv's multiplier badge through the free spins. Show(v) brings the badge up at full opacity when
// it is down and takes v's picture (a retrigger only changes the picture). Every presented line hit
// plays the punch and the coin particles, shown or not. Hide waits for a running punch, then fades the
// badge out over 0.5 s and deactivates it; nothing when it is down. A scene component; main thread.
#pragma once

#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/toolkit/CanvasGroup.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/ParticleSystem.h"
#include "platform/toolkit/Text.h"
#include "platform/tween/Tween.h"
#include "slots/machines/Duduzuv/PiratesConfiguration.h"
#include "slots/presentation/effects/KvSlotRewardMultiplierLineHitAnimation.h"

namespace game {

class PiratesFreeSpinsMultiplierEffect : public platform::Component {
public:
    static constexpr double HideDuration = 0.5;

    // Editor values.
    platform::Ref<platform::CanvasGroup> canvasGroup;
    platform::Ref<platform::Image> multiplierImage;
    // The value written on the badge ("x5"); optional.
    platform::Ref<platform::Text> multiplierText;
    platform::Ref<platform::ParticleSystem> coinsParticles;
    const PiratesBonusGameConfiguration* bonusGameConfiguration = nullptr;
    platform::Ref<KvSlotRewardMultiplierLineHitAnimation> lineHitAnimation;

    void Show(std::int32_t multiplierValue);
    void ShowHitAnimation();
    platform::Routine Hide();
    platform::Tween HideAnim();

    bool IsShown() const { return gameObject().activeSelf(); }
    const platform::Tween& LastHitTween() const { return _lastHitTween; }

private:
    platform::Tween _lastHitTween;
};

}  // namespace game
