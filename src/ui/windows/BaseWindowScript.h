// The base of every window: an entry animation each time it becomes active, an exit animation when
// it closes, the input cover up while either runs, then destruction (a close) or hiding for reuse (a
// sub-window). Opened only through WindowsSpawner or DialogsSpawner. The base sets OnComplete and
// OnKill of the tweens its animation steps return: a window that needs a step after its entry
// overrides OnWindowShowAnimationCompleted instead. Main thread only.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/engine/Component.h"
#include "platform/toolkit/Camera.h"
#include "platform/toolkit/CanvasGroup.h"
#include "platform/toolkit/RectTransform.h"
#include "platform/tween/Tween.h"

namespace game {

class BaseWindowScript : public platform::Component {
public:
    enum class WindowAnimationType {
        ANCHORED = 0,  // grows out of the point last touched
        SIMPLE = 1,    // grows out of a fixed point
        FADE = 2,      // opacity only
    };

    // The editor's settings, read when the window wakes and becomes active: a template builds the
    // window's object inactive, sets these, then activates it.
    WindowAnimationType windowAnimationType = WindowAnimationType::ANCHORED;
    // The window's panel: the part that moves and scales.
    platform::Ref<platform::RectTransform> contentWindow;
    float entryAnimationDuration = 0.3f;
    float quitAnimationDuration = 0.35f;

    // Re-activates a hidden window, which replays the entry; ignored while an animation runs.
    void ShowWindow();
    // Exit animation, then destroyed. Ignored while closing is locked or a close already runs.
    void CloseWindow();
    // Exit animation, then hidden for ShowWindow. Ignored like CloseWindow.
    void CloseSubWindow();
    void LockWindowClosing() { _lockedWindowClosing = true; }
    void UnlockWindowClosing() { _lockedWindowClosing = false; }
    bool IsWindowClosingLocked() const { return _lockedWindowClosing; }

    // The window object's own opacity group, looked up once (added when the object has none).
    platform::CanvasGroup& CanvasGroup();
    bool OtherThanFadeAnimationSelected() const { return windowAnimationType != WindowAnimationType::FADE; }
    // An entry or exit animation is running.
    bool IsAnimating() const { return static_cast<bool>(_currentTween) && _currentTween.IsActive(); }

    // Releases the input cover, runs the action when given, then OnWindowShowAnimationCompleted. The
    // base calls it when its entry ends; a window that drives its own entry (its
    // WindowEntryAnimation returns no tween) calls it itself.
    void OnShowAnimationCompleted(const std::function<void()>& action = {});

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    virtual platform::Tween WindowEntryAnimation();
    virtual void OnWindowShowAnimationCompleted() {}
    virtual platform::Tween WindowExitAnimation();

private:
    enum class Phase { Idle, Entering, Exiting };

    void StartEntry();
    void StartExit(bool destroy);
    void FinishExit(bool destroy);
    // Stops the running animation without letting its end steps run.
    void AbandonCurrentTween();
    void BlockInput();
    void ReleaseInput();
    platform::Vector3 EntryStartPoint() const;

    bool _lockedWindowClosing = false;
    platform::Ref<platform::CanvasGroup> _canvasGroup;
    platform::Ref<platform::Camera> _camera;
    platform::Tween _currentTween;

    Phase phase_ = Phase::Idle;
    // Tells the end steps of an abandoned animation from those of the current one.
    std::uint64_t animation_ = 0;
    bool blockingInput_ = false;
    // Where the last entry brings the panel; a hidden sub-window's panel goes back there, so a close
    // that cut the entry short does not leave the next entry a wrong end point.
    platform::Vector3 panelHome_{};
    bool hasPanelHome_ = false;
};

}  // namespace game
