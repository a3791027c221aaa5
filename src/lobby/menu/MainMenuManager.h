// Entering the lobby: on its first frame it asks for the slot list; with the list in, the loading
// screen goes, "open_main_menu" is logged and onSlotsListUpdated fires. A list that cannot be had
// (no answer, an error answer, a list that names a machine twice) is logged and ends in the critical
// error "CONNECTION_ERROR_MSG". Main thread only.
#pragma once

#include <functional>

#include "platform/engine/Component.h"

namespace game {

class MainMenuManager : public platform::Component {
public:
    // Set by the lobby's builder.
    std::function<void()> onSlotsListUpdated;

protected:
    void Start() override;
};

}  // namespace game
