// The value controls of the toolkit: a toggle (on or off, flipped by a click), a slider (a number
// between a minimum and a maximum), a text input (its text, and the end of an edit) and a drop-down
// list (its options and the chosen one). Each publishes
// a change of its value, not a write of the same value; the text view and tests read the values.
// Main thread only.
#pragma once

#include <string>
#include <vector>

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

// A drop-down list: option texts and the chosen index (-1 while there are none). Choosing publishes
// the new index; an index outside the options is refused, and choosing is refused while the list is
// not interactable (a view may still set the value without notify).
class Dropdown : public Selectable {
public:
    const std::vector<std::string>& options() const { return options_; }
    // Adds options at the end; the first option added to an empty list is chosen (without notify).
    void AddOptions(const std::vector<std::string>& options);
    void ClearOptions();
    int value() const { return value_; }
    // The chosen option's text; empty without one.
    std::string selectedText() const;
    // True when the index was taken (or already chosen).
    bool SetValue(int index);
    void SetValueWithoutNotify(int index);
    // The index of an option's text, -1 when no option has it.
    int IndexOf(const std::string& text) const;
    Observable<int> onValueChanged() const { return changed_.AsObservable(); }

private:
    std::vector<std::string> options_;
    int value_ = -1;
    Subject<int> changed_;
};

}  // namespace platform
