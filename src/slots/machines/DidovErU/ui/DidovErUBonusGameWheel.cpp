/*
 * Builds the disc's segments from the bonus controller's data and turns the disc onto an index it
 * is given; it draws no result itself. The body on segmentsParent is the shared piece: the tween
 * turns it, its contacts trigger the ticks, and its speed sets their pitch. FindBody has to
 * succeed before a turn can be shown, and is therefore tried at both Awake and Start. The segment
 * views are filled once each and then turn along as children of the disc.
 */
#include "slots/machines/DidovErU/ui/DidovErUBonusGameWheel.h"

#include <cmath>
#include <string>

#include "foundation/extensions/FloatExtensions.h"
#include "foundation/extensions/TransformExtensions.h"
#include "foundation/sound/SoundsExtensions.h"
#include "platform/engine/Engine.h"
#include "platform/services/Random.h"
#include "platform/tween/Tweens.h"
#include "slots/machines/DidovErU/BonusGame/DidovErUUtils.h"

namespace game {

void DidovErUBonusGameWheelSegment::UpdateComponentsUI(const WheelSegment::RewardComponent& component,
                                                       const RewardComponentUI& slot) {
    // Exactly one of the text and the icon is switched on, the other off, so a slot keeps nothing
    // from the template's own state.
    const bool number = component.PresentationType() == WheelSegment::Presentation::NUMBER;
    if (slot.multiplierText) {
        slot.multiplierText->gameObject().SetActive(number);
        if (number)
            slot.multiplierText->SetText(std::string(DidovErUUtils::GetDisplayedPrefixOnWheel(component.RewardType())) +
                                         std::to_string(component.RewardValue()));
    }
    if (slot.icon) {
        slot.icon->gameObject().SetActive(!number);
        if (!number) slot.icon->SetSprite(component.Sprite());
    }
}

void DidovErUBonusGameWheelSegment::Bind(const WheelSegment& segment, platform::Color color, platform::Color textColor) {
    if (background) background->SetColor(color);
    const auto& components = segment.RewardComponents();
    // Runs over the slots, not the rewards: with three slots and one reward, slot 0 is filled and
    // slots 1 and 2 are hidden.
    for (std::size_t i = 0; i < rewardComponentUis.size(); ++i) {
        const auto& slot = rewardComponentUis[i];
        if (slot.multiplierText) slot.multiplierText->SetColor(textColor);
        const bool shown = i < components.size();
        if (slot.root) slot.root->SetActive(shown);
        if (shown) UpdateComponentsUI(components[i], slot);
    }
}

void DidovErUBonusGameWheel::Awake() { FindBody(); }

void DidovErUBonusGameWheel::FindBody() {
    // A body already found also means the ticks are subscribed; a second pass would sound each
    // edge twice.
    if (_rb2D || !segmentsParent) return;
    _rb2D = segmentsParent->GetComponent<platform::Rigidbody2D>();
    if (!_rb2D) _rb2D = segmentsParent->gameObject().AddComponent<platform::Rigidbody2D>();
    if (!indicator) return;
    // The pointer stands at the top; the dividers between segments are the edges it meets.
    _rb2D->SetContactEdges(SegmentAngle);
    _rb2D->OnContactStart()
        .Subscribe([this](platform::Unit) {
            if (tickSound) SoundsExtensions::PlaySound(tickSound, PitchAt(_rb2D->angularVelocity()));
        })
        .AddTo(*this);
}

float DidovErUBonusGameWheel::PitchAt(float angularVelocity) const {
    // With the default ranges a disc at rest gives 0.8, 360 degrees per second gives 1.1, and 720
    // or more gives 1.4.
    return FloatExtensions::MapClamped(std::fabs(angularVelocity), speedRange.x, speedRange.y, pitchRange.x, pitchRange.y);
}

void DidovErUBonusGameWheel::Start() {
    FindBody();
    InitializeSegments();
    if (!_rb2D) return;
    const int start = platform::Engine::Current().Service<platform::Random>().Range(0, DidovErUBonusGameController::WheelSegmentsCount);
    // The half segment added puts a segment's centre, not an edge, under the pointer: a start of 3
    // gives 78.75 degrees.
    _rb2D->SetRotation(static_cast<float>(start) * SegmentAngle + SegmentAngle / 2);
}

void DidovErUBonusGameWheel::InitializeSegments() {
    if (!segmentsParent || bonusGameController == nullptr) return;
    // Removes the dividers as well, since they share this parent, so a repeated call rebuilds the
    // disc instead of doubling it.
    TransformExtensions::Clear(segmentsParent->gameObject());
    _segments.clear();
    const auto& segments = bonusGameController->WheelSegments();
    for (int index = 0; index < DidovErUBonusGameController::WheelSegmentsCount; ++index) {
        if (static_cast<std::size_t>(index) >= segments.size() || !segmentView) break;
        const auto& segment = segments[static_cast<std::size_t>(index)];
        const bool odd = index % 2 == 1;
        // Jackpot wins over scam, and either wins over parity; the text colour below follows the
        // same order so that the pair matches.
        const auto color = segment.Jackpot() ? jackpotColor : segment.Scam() ? scamColor : odd ? oddColor : evenColor;
        const auto text = segment.Jackpot() ? jackpotTextColor
                          : segment.Scam()  ? scamTextColor
                          : odd             ? oddTextColor
                                            : evenTextColor;
        auto view = segmentView.Instantiate(segmentsParent->gameObject().ref());
        if (auto rect = view->GetComponent<platform::RectTransform>()) rect->SetLocalRotationZ(static_cast<float>(index) * 360.0f / 16);
        view->Bind(segment, color, text);
        _segments.push_back(view);
    }
    if (!dividerView) return;
    for (int i = 0; i < DidovErUBonusGameController::WheelSegmentsCount; ++i)
        dividerView.Instantiate(segmentsParent->gameObject().ref())->SetLocalRotationZ(static_cast<float>(i) * SegmentAngle);
}

float DidovErUBonusGameWheel::RotateToIndex(std::int32_t index) {
    // The duration is returned even without a body, so a caller waiting for it keeps the same
    // timing.
    if (!_rb2D) return SpinDuration;
    const float rotation = _rb2D->rotation();
    // Drops whole turns left from earlier spins, then shifts one turn away from the direction of
    // travel, which leaves the picture unchanged and lengthens the run. It has to precede the
    // tween, which reads its starting angle from the body.
    _rb2D->SetRotation(std::fmod(rotation, 360.0f) + (reverseAnimationDirection ? -360.0f : 360.0f));
    float f = 0.5f;
    if (supportRandomDeviation) {
        auto& random = platform::Engine::Current().Service<platform::Random>();
        // The fraction lands either before the middle of the segment or close to its far edge. It
        // stays between 0 and 1, so the pointer never ends on a neighbour; 0.995 is about 22.39 of
        // 22.5 degrees.
        f = random.Range(0.0f, 1.0f) > 0.5f ? random.Range(0.235f, 0.5f) : random.Range(0.85f, 0.995f);
    }
    const float a = static_cast<float>(index) * SegmentAngle + 720 + f * SegmentAngle;
    // For index 3 at the centre, a is 67.5 + 720 + 11.25 = 798.75. The targets are then -798.75,
    // or 1001.25 in reverse, and both leave the disc at 281.25, because 1800 is five whole turns.
    // From a rest at 78.75, shifted to 438.75, the forward run covers 1237.5 degrees.
    const float target = reverseAnimationDirection ? 1800 - a : -a;
    // Two running tweens would both set the same body's angle.
    _spin.Kill();
    auto body = _rb2D;
    _spin = platform::Tweens::To<float>([body] { return body ? body->rotation() : 0.0f; },
                                        [body](const float& degrees) {
                                            if (body) body->MoveRotation(degrees);
                                        },
                                        target, SpinDuration)
                .SetTarget(*_rb2D)
                .SetEase(animationInterpolation);
    return SpinDuration;
}

}  // namespace game
