// The badge that shows a running win multiplier. Show(v) brings it in (scale and opacity from 0 over
// the transition time) with the plain picture, or for a compound badge the picture configured for v;
// a value with no configured picture is logged and leaves the badge hidden. While the badge is up, a
// new value is only recorded (the picture stays), and every presented line hit plays the hit
// animation and the particles. Hide waits for a running hit animation, then takes the badge out and
// forgets the value. The badge is the indicator's own object. Show and Hide run on their caller's
// routine. A scene component; main thread.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/toolkit/CanvasGroup.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/ParticleSystem.h"
#include "platform/tween/Tween.h"
#include "slots/presentation/effects/KvSlotRewardMultiplierLineHitAnimation.h"

namespace game {

struct CompoundMultiplierConfig {
    std::int32_t multiplierValue = 0;
    platform::Sprite multiplierImage;
};

class KVSlotMultiplierIndicator : public platform::Component {
public:
    // Editor values.
    platform::Ref<platform::Image> multiplierImage;
    platform::Ref<platform::CanvasGroup> canvasGroup;
    bool isCompoundMultiplier = false;
    std::vector<CompoundMultiplierConfig> multipliersConfig;
    float multiplierTransitionDuration = 0.5f;
    platform::Ref<platform::ParticleSystem> particles;
    platform::Ref<KvSlotRewardMultiplierLineHitAnimation> lineHitAnimation;

    // Ends when the entry animation ends, at once when there is nothing to show.
    platform::Routine Show(std::int32_t multiplierValue);
    // Ends when the badge is hidden.
    platform::Routine Hide();
    void OnLineHit();

    bool IsCompoundMultiplier() const { return isCompoundMultiplier; }
    bool IsVisible() const { return gameObject().activeSelf(); }
    // The value last asked for; none while hidden.
    const std::optional<std::int32_t>& LastValue() const { return _lastValue; }

private:
    void BuildConfiguration();

    platform::Tween _currentHitTween;
    std::optional<std::int32_t> _lastValue;
    std::map<std::int32_t, CompoundMultiplierConfig> _configurationByValue;
};

}  // namespace game
