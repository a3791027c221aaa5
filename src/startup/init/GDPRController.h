// The consent to the terms and the privacy policy, asked once: on every run until the player has
// accepted, the start-up chain opens the consent window above the loading screen and waits until it
// is gone. The acceptance is kept in the preference "HasAcceptedGDPR" (1 = accepted) and never
// cleared by the game. A scene component of the first scene; its window template is a scene setting.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Template.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/Text.h"
#include "ui/windows/BaseWindowScript.h"

namespace game {

class GDPRWindow : public BaseWindowScript {
public:
    // Set by the template.
    platform::Ref<platform::Button> acceptButton;
    platform::Ref<platform::Text> messageText;

    void OnAcceptButtonClicked();

protected:
    void Start() override;
};

class GDPRController : public platform::Component {
public:
    static constexpr const char* HasAcceptedGDPRKey = "HasAcceptedGDPR";

    platform::Template<GDPRWindow> _gdprWindow;

    platform::Routine TryToShowGDPRWindow();
    // Forgets the acceptance (nothing in the game calls it).
    static void Reset();
};

}  // namespace game
