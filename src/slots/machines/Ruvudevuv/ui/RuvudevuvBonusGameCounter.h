// One counter of Ruvudevuv's bonus screen (the collected wilds, or the multiplier with its "x"): its
// text shows the value, and a pulse scales the text up and back while adding 1 to it (a new pulse
// stops one still running). Its position, taken when the scene starts, is where the stars fly. A
// scene component; main thread.
#pragma once

#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/toolkit/Text.h"
#include "platform/tween/Tween.h"

namespace game {

class RuvudevuvBonusGameCounter : public platform::Component {
public:
    // Editor values.
    platform::Ref<platform::Text> counterValueText;
    bool showMultiplierSuffix = false;
    platform::Vector2 scaleAnimMaxValue{1.8f, 1.8f};

    // The text's world position, taken when the scene starts.
    platform::Vector3 CounterPosition;

    std::int32_t DisplayingValue() const { return _displayingValue; }
    // Shows "{0}x" with the suffix, else "{0}".
    void SetDisplayingValue(std::int32_t value);
    // Stops a pulse still running, adds 1 and pulses the text to scaleAnimMaxValue over half the
    // duration and back over the other half.
    platform::Tween ShowCounterTextScaleAnim(float duration);
    void IncrementCounterValue() { SetDisplayingValue(_displayingValue + 1); }
    void UpdateCounterValue(std::int32_t value) { SetDisplayingValue(value); }

protected:
    void Start() override;

private:
    platform::Tween _currentScaleTween;
    std::int32_t _displayingValue = 1;
};

}  // namespace game
