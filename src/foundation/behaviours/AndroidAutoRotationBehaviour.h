// Keeps the screen orientation in step with the device's auto-rotate setting, which the player may
// change while the game is in the background: each time the game gains the focus it applies the
// orientation rule (AndroidScreenRotationUtils). A single instance; on any platform but Android it
// destroys its own object when it wakes.
#pragma once

#include "foundation/Singleton.h"

namespace game {

class AndroidAutoRotationBehaviour : public Singleton<AndroidAutoRotationBehaviour> {
protected:
    void Awake() override;
};

}  // namespace game
