// One of the four screens above DuzuzuzEzazav's reels that show the ladder: a cover image over the
// step's text (opacity 1: off, 0: lit). Lighting it plays its particles, fades the cover away with an
// in-bounce over AnimDuration and pulses the text; turning it off fades the cover back. The text
// view writes "lit" or "off" under it. A scene component; main thread.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/ParticleSystem.h"
#include "platform/toolkit/Text.h"
#include "platform/toolkit/TextView.h"
#include "platform/tween/Tween.h"

namespace game {

class DuzuzuzEzazavMultiplierScreen : public platform::Component, public platform::TextViewContent {
public:
    static constexpr double AnimDuration = 0.5;

    // Editor values.
    platform::Ref<platform::Image> screenImage;
    platform::Ref<platform::Text> multiplierText;
    platform::Ref<platform::ParticleSystem> particles;

    // The text becomes "X" and the value.
    void SetMultiplier(std::int32_t value);
    platform::Tween LightUp();
    void TurnOff();
    void InstantTurnOff();
    // The cover's opacity is below 1.
    bool IsLit() const;
    std::vector<std::string> TextViewLines() const override { return {IsLit() ? "lit" : "off"}; }

private:
    platform::Tween _currentTween;
};

}  // namespace game
