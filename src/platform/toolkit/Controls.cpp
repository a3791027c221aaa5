/*
 * The notifying setters store the new value before they publish it, so a subscriber that reads the
 * control back sees the new state. A write equal to the stored value ends early, which also stops
 * two controls that mirror each other from looping. Changes to a drop-down's option list move its
 * choice silently.
 */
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
    // Only the click is gated here; SetIsOn from code works on a toggle that is not interactable.
    if (IsInteractable()) SetIsOn(!isOn_);
}

void Slider::SetRange(float min, float max) {
    // Written as a negation so that a NaN bound, which fails every comparison, is refused too.
    if (!(min <= max)) {
        Log::Warning("Slider range refused: its minimum exceeds its maximum", name());
        return;
    }
    min_ = min;
    max_ = max;
    // Brings the old value into the new range and publishes it if it moved: 0.5 under a range of 2
    // to 5 becomes 2.
    SetValue(value_);
}

void Slider::SetValue(float value) {
    // A NaN would pass through clamp and, being unequal to itself, count as a change on every
    // call.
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
    // Published even when SetText found the text unchanged.
    EndEdit();
}

void InputField::EndEdit() { endEdit_.OnNext(text_); }

void Dropdown::AddOptions(const std::vector<std::string>& options) {
    const bool wasEmpty = options_.empty();
    options_.insert(options_.end(), options.begin(), options.end());
    if (wasEmpty && !options_.empty()) value_ = 0;
}

void Dropdown::ClearOptions() {
    options_.clear();
    value_ = -1;
}

std::string Dropdown::selectedText() const {
    return value_ >= 0 && value_ < static_cast<int>(options_.size()) ? options_[static_cast<std::size_t>(value_)] : std::string();
}

bool Dropdown::SetValue(int index) {
    if (index < 0 || index >= static_cast<int>(options_.size())) {
        Log::Warning("Drop-down option " + std::to_string(index) + " refused: the list has " +
                         std::to_string(options_.size()) + " options",
                     name());
        return false;
    }
    // Tested before the equality below, so a locked list returns false even for the index already
    // chosen.
    if (!IsInteractable()) return false;
    if (index == value_) return true;
    value_ = index;
    changed_.OnNext(index);
    return true;
}

void Dropdown::SetValueWithoutNotify(int index) {
    if (index >= 0 && index < static_cast<int>(options_.size())) value_ = index;
}

int Dropdown::IndexOf(const std::string& text) const {
    for (std::size_t i = 0; i < options_.size(); ++i)
        if (options_[i] == text) return static_cast<int>(i);
    return -1;
}

}  // namespace platform
