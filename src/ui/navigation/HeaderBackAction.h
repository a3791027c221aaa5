// The top header's back button as the screens below the lobby reach it: the header itself is the
// lobby's, so the lobby installs the finder of the header in the loaded scenes. A screen that uses
// the back button for a step of its own overrides the action and resets it when done. An engine
// service, so every engine (the client's, each test's) starts without a finder. Main thread only.
#pragma once

#include <functional>

namespace platform {
class Engine;
}

namespace game {

class IHeaderBackAction {
public:
    virtual ~IHeaderBackAction() = default;
    // The back button runs the action instead of returning to the lobby.
    virtual void OverrideBackAction(std::function<void()> action) = 0;
    // The back button returns to the lobby again.
    virtual void ResetBackAction() = 0;
    // The button's arrow (a step back) or its house (home to the lobby).
    virtual void SetBackActionButtonSprite() = 0;
    virtual void SetHomeActionButtonSprite() = 0;
    // Whether the back button takes taps (a screen keeps it from the player while it is busy).
    virtual void SetBackButtonInteractable(bool interactable) = 0;
};

class HeaderBackAction {
public:
    explicit HeaderBackAction(platform::Engine&) {}

    // The header of the loaded scenes, or nullptr without one. Installed by the lobby.
    std::function<IHeaderBackAction*()> find;

    // The current engine's header, or nullptr (no finder, or no header in the scenes).
    static IHeaderBackAction* Find();
    static void Install(std::function<IHeaderBackAction*()> finder);
};

}  // namespace game
