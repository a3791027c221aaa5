// One lamp of the Classic cabinet's side lights: the lit picture's opacity is the lamp's state. A new
// animation of the lamp kills the one running. A scene component; main thread.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/toolkit/Image.h"
#include "platform/tween/Tween.h"

namespace game {

class SlotClassicMachineScreenLight : public platform::Component {
public:
    static constexpr int FlashLegs = 6;

    // Editor value.
    platform::Ref<platform::Image> lightOnImage;

    // Fades the lit picture to the opacity.
    platform::Tween ChangeLightState(float endAlpha, float duration);
    // Fades the lit picture to 0 and back, FlashLegs legs of the duration each, so a lit lamp ends lit.
    platform::Tween FlashAnim(float duration);

    float Alpha() const;

protected:
    void OnDestroy() override { _animation.Kill(); }

private:
    platform::Tween _animation;
};

}  // namespace game
