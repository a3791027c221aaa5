// VivevArerez's reel lights: one lamp per reel. When a checkpoint gives a reel its multiplier, the
// lamps flash one at a time among those still unlit (never the same twice running), one flash for
// each whole step of a count from 0 to animationCycles, and then every reel whose multiplier is above
// 1 stays lit. A scene component; main thread.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/services/Audio.h"
#include "platform/toolkit/Image.h"
#include "slots/machines/VivevArerez/VivevArerezConfiguration.h"

namespace game {

class VivevArerezReelLightsController : public platform::Component {
public:
    // Editor values.
    std::vector<platform::Ref<platform::Image>> lightImages;
    const VivevArerezConfiguration* config = nullptr;
    platform::Sprite lightOnSprite = "reel_light_on";
    platform::Sprite lightOffSprite = "reel_light_off";
    platform::AudioClipPtr lightOnSound;
    float animationDuration = 1.2f;
    std::int32_t animationCycles = 6;
    float afterAnimationInterval = 1;

    platform::Routine ShowDrawAnimation(std::vector<std::int32_t> reelMultipliers);
    void ResetAllLights();
    void ReflectLightsState();
    void ChangeLightImageSprite(std::size_t lamp, bool on);

    const std::vector<bool>& LightsOnState() const { return _lightsOnState; }

protected:
    void Start() override { ResetAllLights(); }

private:
    std::vector<bool> _lightsOnState;
};

}  // namespace game
