// The button that skips the running tutorial after the player confirms it in a dialog. Showing and
// hiding fade it (with a small jump) or switch it at once; it reacts only while shown. A scene
// component; main thread.
#pragma once

#include <functional>

#include "platform/engine/Component.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/CanvasGroup.h"
#include "platform/tween/Tween.h"

namespace game {

class SkipTutorialButton : public platform::Component {
public:
    static constexpr double kFadeSeconds = 1;
    static constexpr double kJumpSeconds = 0.5;
    static constexpr float kJumpHeight = 50;
    static constexpr float kJumpDistance = 10;

    // Editor values.
    platform::Ref<platform::CanvasGroup> canvasGroup;
    platform::Ref<platform::Button> button;

    void ShowButton(bool instant);
    void HideButton(bool instant);
    // Each click hides the button and asks "TUTORIAL" / "SKIP_TUTORIAL_INFO": "SKIP" runs skipAction,
    // "CANCEL" shows the button again.
    void OnClick(std::function<void()> skipAction);

private:
    void Animate(float alpha, float rise, bool clickableAtEnd);
    // Shown (opaque and clickable) or hidden at once.
    void SetAtOnce(bool shown);

    platform::Sequence _sequence;
};

}  // namespace game
