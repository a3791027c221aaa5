// The bonus wheel on screen, replaying a game the round already drew: sixteen segment views on a
// turning disc, each segment coloured by its jackpot or scam flag or its index's parity and showing
// its rewards as numbers or pictures. RotateToIndex turns the disc by two full turns and more onto
// the segment's centre (or a point within it with supportRandomDeviation), the other way round with
// reverseAnimationDirection, over 11 s eased by the configured curve, and returns the duration; the
// pointer ticks once for every segment edge that passes it, pitched by the disc's angular speed
// mapped from speedRange onto pitchRange and clamped. Segment i lies at i × 22.5 degrees. Scene
// components; main thread; game time.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Component.h"
#include "platform/engine/Template.h"
#include "platform/rx/Disposable.h"
#include "platform/services/Audio.h"
#include "platform/toolkit/Geometry.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/RectTransform.h"
#include "platform/toolkit/Rigidbody2D.h"
#include "platform/toolkit/Text.h"
#include "platform/tween/Tween.h"
#include "slots/machines/DidovErU/BonusGame/DidovErUBonusGameController.h"

namespace game {

class DidovErUBonusGameWheelSegment : public platform::Component {
public:
    struct RewardComponentUI {
        platform::Ref<platform::GameObject> root;
        platform::Ref<platform::Text> multiplierText;
        platform::Ref<platform::Image> icon;
        const platform::Ref<platform::GameObject>& Root() const { return root; }
        const platform::Ref<platform::Text>& MultiplierText() const { return multiplierText; }
        const platform::Ref<platform::Image>& Icon() const { return icon; }
    };

    platform::Ref<platform::Image> background;
    std::vector<RewardComponentUI> rewardComponentUis;

    // Colours the segment and fills one slot per reward; slots beyond the rewards are hidden, rewards
    // beyond the slots are not shown.
    void Bind(const WheelSegment& segment, platform::Color color, platform::Color textColor);
    // A number reads the type's wheel prefix and the value ("x5", "+ 2", "10"); a picture shows the sprite.
    static void UpdateComponentsUI(const WheelSegment::RewardComponent& component, const RewardComponentUI& slot);
};

class DidovErUBonusGameWheel : public platform::Component {
public:
    static constexpr float SpinDuration = 11;
    static constexpr float SegmentAngle = 22.5f;

    // Editor values, set before the view wakes.
    bool supportRandomDeviation = false;
    bool reverseAnimationDirection = false;
    platform::Template<DidovErUBonusGameWheelSegment> segmentView;
    // Optional.
    platform::Template<platform::RectTransform> dividerView;
    const DidovErUBonusGameController* bonusGameController = nullptr;
    // The turning disc; it carries the body that is turned.
    platform::Ref<platform::RectTransform> segmentsParent;
    // Optional: without a pointer the wheel turns silently.
    platform::Ref<platform::RectTransform> indicator;
    platform::Color jackpotColor{1, 0.8f, 0.1f, 1}, jackpotTextColor{0.2f, 0.1f, 0, 1};
    platform::Color scamColor{0.3f, 0.3f, 0.3f, 1}, scamTextColor{1, 1, 1, 1};
    platform::Color oddColor{0.6f, 0.1f, 0.2f, 1}, oddTextColor{1, 1, 1, 1};
    platform::Color evenColor{0.1f, 0.2f, 0.6f, 1}, evenTextColor{1, 1, 1, 1};
    platform::AnimationCurve animationInterpolation;
    platform::AudioClipPtr tickSound;
    platform::Vector2 pitchRange{0.8f, 1.4f};
    platform::Vector2 speedRange{0, 720};

    // Starts the turn onto the segment and returns its duration, 11; does not wait for it.
    float RotateToIndex(std::int32_t index);
    void InitializeSegments();
    const std::vector<platform::Ref<DidovErUBonusGameWheelSegment>>& Segments() const { return _segments; }
    const platform::Ref<platform::Rigidbody2D>& Body() const { return _rb2D; }
    // The tick's pitch at an angular velocity (either direction).
    float PitchAt(float angularVelocity) const;

protected:
    void Awake() override;
    void Start() override;

private:
    // The body of segmentsParent and the pointer's ticks, once the editor values are in.
    void FindBody();

    platform::Ref<platform::Rigidbody2D> _rb2D;
    std::vector<platform::Ref<DidovErUBonusGameWheelSegment>> _segments;
    platform::Tween _spin;
};

}  // namespace game
