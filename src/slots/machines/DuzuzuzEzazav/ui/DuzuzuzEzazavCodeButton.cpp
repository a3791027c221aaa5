/*
 * Times a press from pointer down to pointer up, holds the outcome for the next Update and matches
 * it there against the pattern, with _i1 as the group and _i2 as the place in it.
 */
#include "slots/machines/DuzuzuzEzazav/ui/DuzuzuzEzazavCodeButton.h"

#include <exception>

#include "platform/engine/Engine.h"
#include "platform/services/Log.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"
#include "ui/dialogs/DialogBuilder.h"

namespace game {

void DuzuzuzEzazavCodeButton::SetCode(const DuzuzuzEzazavConfiguration::CodeButtonSettings* settings) {
    // Only the pointer is kept, so the settings must outlive their use here. Progress and a
    // waiting press are dropped because they belong to the previous pattern.
    _code = settings;
    _i1 = 0;
    _i2 = 0;
    _input.reset();
}

void DuzuzuzEzazavCodeButton::OnPointerDown(platform::PointerEventData&) {
    _startPressTime = platform::Time::unscaledTime();
}

void DuzuzuzEzazavCodeButton::OnPointerUp(platform::PointerEventData&) {
    const double held = platform::Time::unscaledTime() - _startPressTime;
    // With the default limit 0.7 seconds is Long and 0.5 is Short. There is room for one press, so
    // a second release before the next Update replaces the first.
    _input = held >= static_cast<double>(longPressTime) ? Press::Long : Press::Short;
}

void DuzuzuzEzazavCodeButton::Update() {
    if (!_input) return;
    const Press input = *_input;
    // Cleared before the check, so a press is handled once even if CheckInput throws.
    _input.reset();
    try {
        CheckInput(input);
    } catch (...) {
        platform::Log::Exception(std::current_exception());
    }
}

void DuzuzuzEzazavCodeButton::Flash(platform::Color color, double duration) {
    if (!buttonImage) return;
    platform::Tweens::Kill(*buttonImage);
    platform::Tweens::NewSequence()
        .Append(platform::ColorTo(*buttonImage, color, duration))
        .Append(platform::ColorTo(*buttonImage, platform::Color::white(), duration))
        .SetTarget(*buttonImage);
}

void DuzuzuzEzazavCodeButton::CheckInput(Press input) {
    if (_code == nullptr || _code->pattern.empty()) return;
    const auto& group = _code->pattern.at(_i1);
    if (group.at(_i2) != input) {
        // The wrong press does not count as the start of a new try: for a first group of Short,
        // Long, the presses Short, Short, Long fail at the second and again at the third.
        _i1 = 0;
        _i2 = 0;
        Flash(Red, 0.15);
        return;
    }
    if (++_i2 < group.size()) return;
    Flash(Green, 0.25);
    _i2 = 0;
    if (++_i1 < _code->pattern.size()) return;
    // Back at the first group before the dialog opens, so the pattern can be entered again.
    _i1 = 0;
    if (buttonImage) {
        // Stops the green flash of the last group, started just above, so that only the final
        // blink drives the colour.
        platform::Tweens::Kill(*buttonImage);
        platform::Tweens::NewSequence()
            .Append(platform::ColorTo(*buttonImage, Green, 0.1))
            .Append(platform::ColorTo(*buttonImage, platform::Color::white(), 0.1))
            .SetLoops(3, platform::LoopType::Yoyo)
            .SetTarget(*buttonImage);
    }
    ShowCodeDialog();
}

void DuzuzuzEzazavCodeButton::ShowCodeDialog() {
    if (_code == nullptr) return;
    platform::Log::Info("Show code dialog");
    DialogBuilder::ShowSimpleInformationDialog(DialogHeader + _code->promotionCode + "\n");
}

}  // namespace game
