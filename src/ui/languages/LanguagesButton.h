// The button that opens the languages window. Put it on an object with a Button; it binds the
// button when it starts, for its own lifetime.
#pragma once

#include "platform/engine/Component.h"
#include "platform/toolkit/Button.h"

namespace game {

class LanguagesButton : public platform::Component {
public:
    // The object's own Button when not set.
    platform::Ref<platform::Button> button;

protected:
    void Start() override;
};

}  // namespace game
