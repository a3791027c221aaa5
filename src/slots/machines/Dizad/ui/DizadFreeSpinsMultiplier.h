// Dizad's multiplier badge over the reels during free spins. Show(v) does nothing when v is shown
// already; while the badge is up it swipes to v's picture and waits for the swipe; otherwise it takes
// v's picture, comes up and fades in over multiplierTransitionDuration without being waited for. Every
// presented win plays the punch and the coin particles while it is up. Hide waits for a running punch,
// then fades the badge out over 0.5 s, deactivates it and forgets the value. A scene component; main
// thread.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/toolkit/CanvasGroup.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/ParticleSystem.h"
#include "platform/tween/Tween.h"
#include "slots/machines/Dizad/ui/DizadFreeSpinsMultiplierConfiguration.h"
#include "slots/machines/Dizad/ui/DizadFreeSpinsMultiplierUpdateAnimation.h"
#include "slots/presentation/effects/KvSlotRewardMultiplierLineHitAnimation.h"

namespace game {

class DizadFreeSpinsMultiplier : public platform::Component {
public:
    static constexpr double HideDuration = 0.5;

    // Editor values.
    platform::Ref<DizadFreeSpinsMultiplierConfiguration> config;
    platform::Ref<platform::CanvasGroup> canvasGroup;
    platform::Ref<platform::Image> multiplierImage;
    platform::Ref<platform::Image> animationSupportImage;
    platform::Ref<KvSlotRewardMultiplierLineHitAnimation> lineHitAnimation;
    platform::Ref<DizadFreeSpinsMultiplierUpdateAnimation> multiplierUpdateAnimation;
    platform::Ref<platform::ParticleSystem> coinsParticles;
    float multiplierTransitionDuration = 0.3f;

    platform::Routine Show(std::int32_t multiplierValue);
    platform::Routine UpdateValue(std::int32_t newValue);
    platform::Tween EntryAnim();
    void OnLineHitAnimation();
    platform::Routine Hide();
    void OnHideAnimCompleted();

    bool IsActive() const { return gameObject().activeSelf(); }
    const std::optional<std::int32_t>& CurrentMultiplierValue() const { return _currentMultiplierValue; }
    const platform::Tween& LastHitTween() const { return _lastHitTween; }

private:
    void ShowPicture(const platform::Ref<platform::Image>& image, std::int32_t value);

    std::optional<std::int32_t> _currentMultiplierValue;
    platform::Tween _lastHitTween;
};

}  // namespace game
