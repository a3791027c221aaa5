/*
 * Animates a change of the counter as one sequence of single-digit rolls. ChangeMultiplier walks
 * from the shown value to the target, compares the digits of neighbouring values and inserts a
 * roll for the places that differ. The digit view turns such a roll into a one-row move that ends
 * with the container back at its rest position, ready for the next.
 */
#include "slots/machines/Rozoz27/ui/Rozoz27MultiplierScreen.h"

#include <string>

#include "foundation/sound/SoundsExtensions.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"

namespace game {

void Rozoz27MultiplierScreenSingleMultiplier::Start() {
    if (textsContainer) _startPosition = textsContainer->anchoredPosition();
    _started = true;
}

void Rozoz27MultiplierScreenSingleMultiplier::SetValue(std::int32_t value) {
    if (mainValueText) mainValueText->SetText(std::to_string(value));
}

platform::Tween Rozoz27MultiplierScreenSingleMultiplier::Roll(std::int32_t value, bool up, float duration) {
    // Without a container an empty tween of the same length stands in, so the timing of the
    // sequence does not change.
    if (!textsContainer) return platform::Tweens::Value(0, 1, duration, {}).SetTarget(*this);
    // A roll can be asked for before the engine has called Start; the rest position has to be
    // known before the target is worked out.
    if (!_started) Start();
    const auto children = textsContainer->gameObject().childCount();
    // The row height comes from the container: 360 high with three children gives 120.
    const float row = children > 0 ? textsContainer->sizeDelta().y / static_cast<float>(children) : 0;
    const platform::Vector2 target{_startPosition.x, _startPosition.y + (up ? row : -row)};
    const auto self = RefAs<Rozoz27MultiplierScreenSingleMultiplier>();
    const std::string digit = std::to_string(value);
    return platform::MoveAnchoredTo(*textsContainer, target, duration)
        .SetEase(platform::Ease::Linear)
        .OnStart([self, digit] {
            if (!self) return;
            self->textsContainer->SetAnchoredPosition(self->_startPosition);
            SoundsExtensions::PlaySound(self->tickSound);
            if (self->supportingTextTop) self->supportingTextTop->SetText(digit);
            if (self->supportingTextBottom) self->supportingTextBottom->SetText(digit);
        })
        .OnComplete([self, digit] {
            if (!self) return;
            // The main text takes the new digit before the container jumps back, so the same digit
            // stays in view across the jump.
            if (self->mainValueText) self->mainValueText->SetText(digit);
            self->textsContainer->SetAnchoredPosition(self->_startPosition);
        });
}

std::vector<std::int32_t> Rozoz27MultiplierScreen::Digits(std::int32_t value) {
    // The sign is dropped and short values are padded on the left: 7 gives 0 and 7, 42 gives 4 and
    // 2.
    std::string text = std::to_string(value < 0 ? -value : value);
    while (text.size() < 2) text.insert(text.begin(), '0');
    std::vector<std::int32_t> digits;
    for (const char c : text) digits.push_back(c - '0');
    return digits;
}

void Rozoz27MultiplierScreen::Init(std::int32_t multiplier) {
    CurrentMultiplier = multiplier;
    const auto digits = Digits(multiplier);
    for (std::size_t i = 0; i < multiplierParts.size() && i < digits.size(); ++i)
        if (multiplierParts[i]) multiplierParts[i]->SetValue(digits[i]);
}

float Rozoz27MultiplierScreen::ChangeMultiplier(std::int32_t target) {
    if (target == CurrentMultiplier) return 0;
    const bool up = target > CurrentMultiplier;
    const float step = up ? singleMultiplierIncreasingAnimationDuration : singleMultiplierDecreasingAnimationDuration;
    // The earlier roll is ended first, so two sequences never move the same containers.
    _roll.Kill(true);
    auto sequence = platform::Tweens::NewSequence();
    double at = 0;
    // From 8 to 11 there are three steps: the units roll to 9, both digits roll to 10, and the
    // units roll to 11. At 0.15 seconds a step that takes 0.45 seconds.
    for (std::int32_t value = CurrentMultiplier; value != target; value += up ? 1 : -1) {
        const auto before = Digits(value), after = Digits(value + (up ? 1 : -1));
        for (std::size_t i = 0; i < multiplierParts.size() && i < after.size(); ++i)
            if ((i >= before.size() || before[i] != after[i]) && multiplierParts[i])
                sequence.Insert(at, multiplierParts[i]->Roll(after[i], up, step));
        at += step;
        // The next step's rolls start when this step's end.
        sequence.AppendInterval(0);
    }
    // Set while the roll is only starting, so a call made during it counts from this target and
    // not from the digits on screen.
    CurrentMultiplier = target;
    _roll = sequence.SetTarget(*this);
    return static_cast<float>(at);
}

}  // namespace game
