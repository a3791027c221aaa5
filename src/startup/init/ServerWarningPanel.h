// A panel of the first scene that shows a warning from the game server over the sign-in screen. It
// waits hidden: the start-up information's warning and information texts are not shown, so nothing
// in the game calls Show yet.
#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/toolkit/Text.h"

namespace game {

class ServerWarningPanel : public platform::Component {
public:
    // Set by the scene.
    platform::Ref<platform::Text> serverWarningMessageText;

    void Show(const std::string& message);
};

}  // namespace game
