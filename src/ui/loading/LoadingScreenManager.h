// The one loading screen: normal (version label, progress bar) around scene loads, or dimming over the
// scene while a request runs; shows and hides fade it in 0.25 s. An on-shown action runs once the
// screen is fully up: at once when it is, else after the fade-in, even when a hide came meanwhile
// (the fade-out follows). A show during a fade-out keeps the screen up; the screen that is up stays
// whatever type is asked. A single instance kept across scene loads; main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "foundation/Singleton.h"
#include "platform/engine/Template.h"
#include "platform/toolkit/CanvasGroup.h"
#include "platform/toolkit/RectTransform.h"
#include "platform/tween/Tween.h"
#include "ui/loading/LoadingScreenUI.h"

namespace game {

enum class LoadingScreenType {
    NORMAL_LOADING_SCREEN = 0,
    DIMMING_LOADING_SCREEN = 1,
};

class LoadingScreenManager : public Singleton<LoadingScreenManager> {
public:
    static constexpr double kFadeDuration = 0.25;

    // Set by the scene that holds the manager.
    platform::Ref<platform::CanvasGroup> loadingScreenContainer;
    platform::Template<platform::RectTransform> dimmingLoadingScreen;
    platform::Template<LoadingScreenUI> loadingScreen;

    // Without showAnimation the screen is up, and onScreenShown has run, before the call returns.
    // Without a manager the missing instance is logged and onScreenShown runs at once, so a scene
    // change never waits for a screen that cannot come.
    static void ShowLoadingScreen(LoadingScreenType loadingScreenType = LoadingScreenType::NORMAL_LOADING_SCREEN,
                                  std::function<void()> onScreenShown = {}, bool showAnimation = true);
    static void HideLoadingScreen();
    // Fills the normal screen's progress bar (0 to 1) and shows it; nothing for the dimming screen.
    static void UpdateProgressBar(float progress);

    // A screen exists: from the start of its fade-in to the end of its fade-out.
    static bool IsShown();

protected:
    void Awake() override;

private:
    enum class State { Hidden, FadingIn, Shown, FadingOut };

    void Show(LoadingScreenType type, std::function<void()> onScreenShown, bool showAnimation);
    void Hide();
    void CreateScreen(LoadingScreenType type);
    void StartFadeIn();
    void FinishFadeIn();
    void StartFadeOut();
    void FinishFadeOut();
    // Stops the running fade without letting its end step run.
    void AbandonFade();

    platform::Ref<LoadingScreenUI> _currentLoadingScreenUI;
    platform::Ref<platform::GameObject> _currentLoadingScreenViewInstance;
    platform::Tween _showAnimSequence;
    platform::Tween hideFade_;

    State state_ = State::Hidden;
    std::vector<std::function<void()>> onShown_;
    bool hideWhenShown_ = false;
    std::uint64_t fade_ = 0;
};

}  // namespace game
