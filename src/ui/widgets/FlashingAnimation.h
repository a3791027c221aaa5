// A light that flashes: the picture's opacity is set to its start value (its minimum or its maximum,
// as configured) and fades to the other end and back, half a cycle each way, for the given number of
// cycles (endless for -1). A start while a flash is running changes nothing. A cycle shorter than
// MinimumCycleDuration (zero or negative included) is run as MinimumCycleDuration, so a flash always
// advances with the frame clock. Game time; main thread.
#pragma once

#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/toolkit/Graphic.h"
#include "platform/tween/Tween.h"

namespace game {

class FlashingAnimation : public platform::Component {
public:
    static constexpr float MinimumCycleDuration = 0.05f;
    static constexpr std::int32_t Endless = -1;

    // Editor values.
    platform::Ref<platform::Graphic> image;
    float minAlpha = 0;
    float maxAlpha = 1;
    // The flash starts from the maximum (the light on) rather than from the minimum.
    bool startFromMaximum = false;
    // How long SmoothlyKillAnimation takes to bring the light back to its start value.
    float smoothKillDuration = 0.3f;

    // cycles: a positive count or Endless; any other count starts nothing.
    void StartAnimation(std::int32_t cycles, float cycleDuration);
    // Stops a running flash and fades the light back to its start value.
    void SmoothlyKillAnimation();
    bool IsFlashing() const { return _flash.IsActive(); }

protected:
    void OnDestroy() override;

private:
    float StartAlpha() const { return startFromMaximum ? maxAlpha : minAlpha; }
    float EndAlpha() const { return startFromMaximum ? minAlpha : maxAlpha; }
    void SetAlpha(float alpha);

    platform::Tween _flash;
    platform::Tween _fadeOut;
};

}  // namespace game
