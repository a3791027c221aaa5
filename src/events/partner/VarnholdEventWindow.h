// The partner event window: the quests panel, the locked-quests overlay while the player's account is
// not linked (or no state has come), the connect button that shows the sub-window with the QR scanner,
// and the partner's logo that opens the partner game's page. The dimming loading screen shows while
// the event's data source is busy. One window at a time: a second one destroys itself as it wakes
// (WindowsSpawner returns the open one). Main thread only.
#pragma once

#include "platform/toolkit/Button.h"
#include "ui/windows/BaseWindowScript.h"

namespace game {

class VarnholdEventWindow : public BaseWindowScript {
public:
    // Editor values.
    platform::Ref<BaseWindowScript> integrationSubWindow;
    platform::Ref<platform::Button> connectButton;
    platform::Ref<platform::GameObject> lockedQuestsOverlay;
    platform::Ref<platform::Button> partnerLogoButton;
    platform::Ref<platform::Button> closeButton;

    // The open window; none when there is none.
    static platform::Ref<VarnholdEventWindow> Instance();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    bool _showsLoadingScreen = false;
};

// The lobby's button: hidden while the partner feature is switched off; a tap opens the window, and
// its indicator shows while a partner quest's reward waits.
class VarnholdButton : public platform::Component {
public:
    platform::Ref<platform::Button> button;
    platform::Ref<platform::GameObject> activityIndicator;

protected:
    void Start() override;
};

}  // namespace game
