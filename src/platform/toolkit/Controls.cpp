#include "platform/toolkit/Controls.h"

#include <algorithm>
#include <cmath>

#include "platform/services/Log.h"

namespace platform {

void Toggle::SetIsOn(bool on) {
    if (on == isOn_) return;
    isOn_ = on;
    changed_.OnNext(on);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) SetIsOn(!isOn_);
}

void Slider::SetRange(float min, float max) {
    if (!(min <= max)) {
        Log::Warning("Slider range refused: its minimum exceeds its maximum", name());
        return;
    }
    min_ = min;
    max_ = max;
    SetValue(value_);
}

void Slider::SetValue(float value) {
    if (std::isnan(value)) {
        Log::Warning("Slider value NaN refused", name());
        return;
    }
    value = std::clamp(value, min_, max_);
    if (value == value_) return;
    value_ = value;
    changed_.OnNext(value);
}

void InputField::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    changed_.OnNext(text_);
}

void InputField::Type(std::string text) {
    SetText(std::move(text));
    EndEdit();
}

void InputField::EndEdit() { endEdit_.OnNext(text_); }

}  // namespace platform
