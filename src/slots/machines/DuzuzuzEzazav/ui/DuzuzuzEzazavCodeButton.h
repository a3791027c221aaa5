// The hidden button on DuzuzuzEzazav's screen that shows a promotion code once the player has pressed
// it in the machine file's pattern: groups of short and long presses (a press held longPressTime
// seconds or more on the engine's unscaled clock is long). Each completed group flashes the button
// green; a wrong press flashes it red and restarts the pattern from its first group; the whole pattern
// blinks it and opens the information dialog with the code. Without a pattern from the file the
// button does nothing. It sits beside a Button on the same object, so the terminal can tap and hold
// it by name. A scene component; main thread.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/PointerEvents.h"
#include "slots/machines/DuzuzuzEzazav/DuzuzuzEzazavConfiguration.h"

namespace game {

class DuzuzuzEzazavCodeButton : public platform::Component,
                                public platform::IPointerDownHandler,
                                public platform::IPointerUpHandler {
public:
    using Press = DuzuzuzEzazavConfiguration::Press;
    static constexpr const char* DialogHeader = ":)\n\nPROMO CODE FOR FIRST 3 PLAYERS\n";
    static constexpr platform::Color Green{0, 1, 0, 1};
    static constexpr platform::Color Red{1, 0, 0, 1};

    // Editor values.
    platform::Ref<platform::Image> buttonImage;
    float longPressTime = 0.6f;

    // The pattern and the code, from the machine's file; none leaves the button idle.
    void SetCode(const DuzuzuzEzazavConfiguration::CodeButtonSettings* settings);

    void OnPointerDown(platform::PointerEventData& data) override;
    void OnPointerUp(platform::PointerEventData& data) override;

    // The group of the pattern being pressed, and the next press in it.
    std::size_t GroupIndex() const { return _i1; }
    std::size_t PressIndex() const { return _i2; }
    // "Show code dialog" logged, then the information dialog with the code.
    void ShowCodeDialog();

protected:
    void Update() override;

private:
    void CheckInput(Press input);
    void Flash(platform::Color color, double duration);

    std::size_t _i1 = 0;
    std::size_t _i2 = 0;
    const DuzuzuzEzazavConfiguration::CodeButtonSettings* _code = nullptr;
    std::optional<Press> _input;
    double _startPressTime = 0;
};

}  // namespace game
