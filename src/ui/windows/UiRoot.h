// The interface layers every scene of the game has, bottom to top: the windows, the currency flights
// over them, the small dialogs, the loading screen, the critical-error windows and the input cover,
// with their spawners and managers and the templates of the windows this layer owns. A scene builder
// calls BuildUiRoot once; the loading screen is kept across scene loads (a scene change happens
// behind it), the rest belongs to the scene. Scenes are laid out on an overlay canvas over the screen.
#pragma once

#include "platform/engine/GameObject.h"
#include "platform/toolkit/Canvas.h"

namespace game {

struct UiRoot {
    // Sorting orders of the layers; a scene's own interface draws below 10.
    static constexpr int kWindowsOrder = 10;
    static constexpr int kCurrencyFlightsOrder = 15;
    static constexpr int kDialogsOrder = 20;
    static constexpr int kLoadingScreenOrder = 30;
    static constexpr int kCriticalErrorOrder = 40;
    static constexpr int kInputCoverOrder = 50;

    platform::Ref<platform::Canvas> canvas;
    platform::Ref<platform::GameObject> windows;
    platform::Ref<platform::GameObject> dialogs;
    platform::Ref<platform::GameObject> criticalErrors;
    platform::Ref<platform::GameObject> inputCover;
    // The persistent loading-screen root (the one already kept when an earlier scene made it).
    platform::Ref<platform::GameObject> loadingScreen;
};

UiRoot BuildUiRoot();

}  // namespace game
