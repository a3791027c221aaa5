// Counts a number in an ordinary text from the value shown to a new one, linearly over `duration`:
// in engineering notation (4 leading places) or as the full value with `pattern` in the current
// culture. A new count starts from the value shown last. A scene component; main thread.
#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/Component.h"
#include "platform/toolkit/Text.h"
#include "platform/tween/Tween.h"

namespace game {

class TextValueIncrementationAnimation : public platform::Component {
public:
    enum class DisplayMethod { ENGINEERING_NOTATION = 0, FULL_VALUE = 1 };

    // Editor values.
    platform::Ref<platform::Text> text;
    DisplayMethod displayMethod = DisplayMethod::ENGINEERING_NOTATION;
    std::string pattern = "#,##0.##";
    float duration = 0.5f;

    void UpdateValueWithAnimation(std::int64_t endValue);
    // Shows the value at once; it becomes the value a count starts from.
    void SetValue(std::int64_t value);

    std::int64_t CurrentValue() const { return _currentValue; }

protected:
    void OnDestroy() override { _tween.Kill(); }

private:
    std::int64_t _currentValue = 0;
    platform::Tween _tween;
};

}  // namespace game
