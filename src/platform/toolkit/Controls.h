// The value controls of the toolkit: a toggle (on or off, flipped by a click), a slider (a number
// between a minimum and a maximum) and a text input (its text, and the end of an edit). Each publishes
// a change of its value, not a write of the same value; the text view and tests read the values.
// Main thread only.
#pragma once

#include <string>

#include "platform/rx/Subject.h"
#include "platform/toolkit/Selectable.h"

namespace platform {

class Toggle : public Selectable, public IPointerClickHandler {
public:
    bool isOn() const { return isOn_; }
    void SetIsOn(bool on);
    // Sets the value without telling anyone (a view filled from stored settings).
    void SetIsOnWithoutNotify(bool on) { isOn_ = on; }
    Observable<bool> onValueChanged() const { return changed_.AsObservable(); }

    void OnPointerClick(PointerEventData& data) override;

private:
    bool isOn_ = false;
    Subject<bool> changed_;
};

// The value is kept within [minValue, maxValue]; a NaN is refused.
class Slider : public Selectable {
public:
    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    // A range whose minimum exceeds its maximum is refused; the value is clamped into a new range.
    void SetRange(float min, float max);
    float value() const { return value_; }
    void SetValue(float value);
    Observable<float> onValueChanged() const { return changed_.AsObservable(); }

private:
    float min_ = 0;
    float max_ = 1;
    float value_ = 0;
    Subject<float> changed_;
};

// A one-line text input. Typing changes the text (onValueChanged); EndEdit is the player leaving the
// field, which publishes the text on onEndEdit.
class InputField : public Selectable {
public:
    const std::string& text() const { return text_; }
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text) { text_ = std::move(text); }
    // Typing: the text changes, then the edit ends.
    void Type(std::string text);
    void EndEdit();
    Observable<std::string> onValueChanged() const { return changed_.AsObservable(); }
    Observable<std::string> onEndEdit() const { return endEdit_.AsObservable(); }

private:
    std::string text_;
    Subject<std::string> changed_;
    Subject<std::string> endEdit_;
};

}  // namespace platform
