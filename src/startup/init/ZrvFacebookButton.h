// The first scene's button to the game's social page: a tap opens the page (the build description's
// facebookUrl) in the browser. Put it on the object of the button it listens to.
#pragma once

#include "platform/engine/Component.h"

namespace game {

class ZrvFacebookButton : public platform::Component {
protected:
    // Subscribed once, when the object is made: re-enabling the button must not open the page twice.
    void Awake() override;
};

}  // namespace game
