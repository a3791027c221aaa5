// The tally's total display: the counter of the bonus's summed multiplier, which shakes as each
// prize's value arrives, and moves to the screen's centre growing at the end. Main thread.
#pragma once

#include <cstdint>

#include "platform/services/Audio.h"
#include "platform/toolkit/RectTransform.h"
#include "ui/animations/TextValueIncrementationAnimation.h"

namespace game {

class ZodiDovuVadozarTotalBonusGameMultiplier : public platform::Component {
public:
    // Editor values.
    platform::Ref<platform::RectTransform> multiplierValueContainer;
    platform::Ref<TextValueIncrementationAnimation> textValueIncrementationAnimation;
    float shakeAnimationDuration = 0.2f;
    platform::AudioClipPtr multiplierUpdateSound;
    platform::Vector2 valueUpdateShakeStrength{50, 0};
    float anchorPosAnimationDuration = 0.5f;
    float anchorPosEndScaleValue = 1.3f;

    float ValueUpdateAnimDuration() const;
    void SetOriginalPos();
    void ShowShakeAnimation();
    void UpdateMultiplierValue(std::int64_t multiplier, bool animate);
    void DoAnchoredPosAnim(platform::Vector2 position);
    std::int64_t ShownValue() const;

protected:
    void Awake() override;

private:
    platform::Ref<platform::RectTransform> _rectTransform;
    platform::Vector3 _originalPos;
};

}  // namespace game
