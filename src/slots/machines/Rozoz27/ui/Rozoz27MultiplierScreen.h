// Rozoz27's two-digit multiplier counter above the reels. Each digit view holds a container of three
// texts, the main digit between a supporting text above and one below, one row apart; a roll to digit
// v moves the container one row up (counting up) or down (counting down) over its duration, ticking
// and writing v into the supporting texts as it starts and into the main text as it ends, then puts
// the container back. The counter rolls one step at a time towards a target, every digit that changes
// in a step rolling together (9 -> 10 rolls both). Scene components; main thread.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/services/Audio.h"
#include "platform/toolkit/RectTransform.h"
#include "platform/toolkit/Text.h"
#include "platform/tween/Tween.h"

namespace game {

class Rozoz27MultiplierScreenSingleMultiplier : public platform::Component {
public:
    // Editor values.
    platform::Ref<platform::RectTransform> textsContainer;
    platform::Ref<platform::Text> mainValueText;
    platform::Ref<platform::Text> supportingTextTop;
    platform::Ref<platform::Text> supportingTextBottom;
    platform::AudioClipPtr tickSound;

    void SetValue(std::int32_t value);
    // The roll to the digit, not started before it is put into a sequence or the next frame.
    platform::Tween Roll(std::int32_t value, bool up, float duration);

protected:
    void Start() override;

private:
    platform::Vector2 _startPosition;
    bool _started = false;
};

class Rozoz27MultiplierScreen : public platform::Component {
public:
    // Editor values: the digit views, most significant first.
    std::vector<platform::Ref<Rozoz27MultiplierScreenSingleMultiplier>> multiplierParts;
    float singleMultiplierIncreasingAnimationDuration = 0.15f;
    float singleMultiplierDecreasingAnimationDuration = 0.1f;

    std::int32_t CurrentMultiplier = 1;

    // Shows the value at once.
    void Init(std::int32_t multiplier);
    // Starts the roll to the target and returns its length in seconds (0, and nothing started, when
    // the counter shows the target). CurrentMultiplier is the target from now on.
    float ChangeMultiplier(std::int32_t target);
    // The running roll.
    const platform::Tween& Rolling() const { return _roll; }

    // The digits of a value written with at least two digits.
    static std::vector<std::int32_t> Digits(std::int32_t value);

protected:
    void OnDestroy() override { _roll.Kill(); }

private:
    platform::Tween _roll;
};

}  // namespace game
