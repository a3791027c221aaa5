// The critical-error window: a message and one button whose only way forward is back to sign-in.
// The button, and sending the app to the background while the window is up, close every window,
// hide the lobby's big advert, show the loading screen, clear the session and load "Login". A step
// that throws is logged and the others still run, so the player always reaches sign-in.
// Opened through DialogsSpawner::ShowCriticalError, under the critical-error container.
#pragma once

#include <string>

#include "platform/toolkit/Button.h"
#include "platform/toolkit/Text.h"
#include "ui/windows/BaseWindowScript.h"

namespace game {

class ConnectionErrorWindow : public BaseWindowScript {
public:
    // Set by the template.
    platform::Ref<platform::Text> message;
    platform::Ref<platform::Button> reconnectButton;

    void SetMessage(const std::string& text);
    virtual void Logout();

protected:
    void Start() override;
    void OnApplicationPause(bool paused) override;

private:
    bool loggingOut_ = false;
};

// The same window under the name some scenes give it.
class CriticalErrorWindow : public ConnectionErrorWindow {};

}  // namespace game
