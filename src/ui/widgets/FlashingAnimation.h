// A light that flashes: the picture's opacity is set to its start value (its minimum or its maximum,
// as configured) and fades to the other end and back, half a cycle each way, for the given number of
// cycles (endless for -1). A start while a flash is running changes nothing. A cycle shorter than
// MinimumCycleDuration (zero or negative included) is run as MinimumCycleDuration, so a flash always
// advances with the frame clock. With startAnimationOnEnable it flashes endlessly whenever enabled;
// with killAnimationOnDisable disabling stops it and puts the start value back. Game time; main thread.
#pragma once

#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/toolkit/Graphic.h"
#include "platform/tween/Tween.h"

namespace game {

enum class FlashingAnimStartAlphaValue { MIN = 0, MAX = 1 };

class FlashingAnimation : public platform::Component {
public:
    static constexpr float MinimumCycleDuration = 0.05f;
    static constexpr std::int32_t Endless = -1;

    // Editor values.
    platform::Ref<platform::Graphic> image;
    float maxAlphaValue = 1;
    float minAlphaValue = 0;
    bool startAnimationOnEnable = false;
    bool killAnimationOnDisable = false;
    // The cycle used when the flash starts on enable.
    float animationCycleDuration = 0;
    platform::Ease ease = platform::Ease::Linear;
    FlashingAnimStartAlphaValue animationStartsFromValue = FlashingAnimStartAlphaValue::MIN;

    // cycles: a positive count or Endless; any other count starts nothing.
    void StartAnimation(std::int32_t cycles, float cycleDuration);
    // Stops a running flash and fades the light back to its start value, over the current opacity
    // times half the last cycle (divided by the start value unless that is below 0.01); a fade that
    // would take no time, or no finite time, sets the start value at once. Returns the fade.
    platform::Tween SmoothlyKillAnimation();
    // Stops a running flash and sets the start value at once.
    void KillAnimation();
    void SetupForAnimation() { SetAlpha(GetStartAlphaValue()); }
    bool IsFlashing() const { return _flash.IsActive(); }

    float GetStartAlphaValue() const {
        return animationStartsFromValue == FlashingAnimStartAlphaValue::MAX ? maxAlphaValue : minAlphaValue;
    }
    float GetEndAlphaValue() const {
        return animationStartsFromValue == FlashingAnimStartAlphaValue::MAX ? minAlphaValue : maxAlphaValue;
    }
    float CurrentAlphaValue() const { return image ? image->color().a : 0; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void SetAlpha(float alpha);

    float _cycleDuration = 0;
    platform::Tween _flash;
    platform::Tween _fadeOut;
};

}  // namespace game
