// The board's auto-play button: a click stream, and either the spins left (text) or the icon. A scene
// component; main thread.
#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/Text.h"

namespace game {

class AutoPlayButton : public platform::Component {
public:
    // Editor values.
    platform::Ref<platform::Button> button;
    platform::Ref<platform::Text> buttonText;
    platform::Ref<platform::GameObject> icon;

    platform::Observable<platform::Unit> OnClick() const;
    void UpdateText(const std::string& text);
    // Icon hidden, text shown.
    void ShowSpinsLeftText();
    // Icon shown, text hidden.
    void HideSpinsLeftText();
};

}  // namespace game
