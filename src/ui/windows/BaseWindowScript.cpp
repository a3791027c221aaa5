#include "ui/windows/BaseWindowScript.h"

#include <algorithm>
#include <memory>

#include "platform/engine/GameObject.h"
#include "platform/toolkit/Canvas.h"
#include "platform/toolkit/EventSystem.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"
#include "ui/windows/InputManager.h"

namespace game {

using platform::Ease;
using platform::Vector3;

namespace {
constexpr float kEntryStartScale = 0.1f;
constexpr float kExitEndScale = 0.25f;
constexpr float kEntryFadeShortening = 0.05f;
}  // namespace

platform::CanvasGroup& BaseWindowScript::CanvasGroup() {
    if (!_canvasGroup) {
        _canvasGroup = gameObject().GetComponent<platform::CanvasGroup>();
        if (!_canvasGroup) _canvasGroup = gameObject().AddComponent<platform::CanvasGroup>();
    }
    return *_canvasGroup;
}

void BaseWindowScript::Awake() {
    if (windowAnimationType == WindowAnimationType::ANCHORED) _camera = platform::Camera::main();
}

void BaseWindowScript::OnEnable() { StartEntry(); }

void BaseWindowScript::OnDestroy() {
    // A window destroyed mid-animation (all windows closed at once, a scene load) never reaches its
    // end step, so it gives the cover back here.
    AbandonCurrentTween();
    ReleaseInput();
}

void BaseWindowScript::ShowWindow() {
    if (IsAnimating()) return;
    gameObject().SetActive(true);
}

void BaseWindowScript::CloseWindow() { StartExit(true); }

void BaseWindowScript::CloseSubWindow() { StartExit(false); }

void BaseWindowScript::OnShowAnimationCompleted(const std::function<void()>& action) {
    // The cover is one state: the first animation to end frees it, whoever put it up.
    blockingInput_ = false;
    InputManager::SetInputActive(true);
    if (action) action();
    OnWindowShowAnimationCompleted();
}

void BaseWindowScript::StartEntry() {
    AbandonCurrentTween();
    BlockInput();
    phase_ = Phase::Entering;
    const auto id = animation_;
    _currentTween = WindowEntryAnimation();
    if (!_currentTween) return;  // the window drives its own entry
    auto self = RefAs<BaseWindowScript>();
    auto completed = std::make_shared<bool>(false);
    _currentTween
        .OnComplete([self, id, completed] {
            auto* w = self.get();
            if (!w || w->animation_ != id) return;
            *completed = true;
            w->phase_ = Phase::Idle;
            w->OnShowAnimationCompleted();
        })
        .OnKill([self, id, completed] {
            auto* w = self.get();
            if (!w || w->animation_ != id) return;
            w->_currentTween = {};
            w->phase_ = Phase::Idle;
            // Killed from outside before its end (all tweens killed): the window counts as shown,
            // so the cover does not stay up and the window's own step still runs.
            if (!*completed) w->OnShowAnimationCompleted();
        });
}

void BaseWindowScript::StartExit(bool destroy) {
    if (_lockedWindowClosing || phase_ == Phase::Exiting) return;
    // A close during the entry replaces it; the entry's end step must not run over the exit.
    AbandonCurrentTween();
    BlockInput();
    phase_ = Phase::Exiting;
    const auto id = animation_;
    _currentTween = WindowExitAnimation();
    if (!_currentTween) {
        FinishExit(destroy);
        return;
    }
    auto self = RefAs<BaseWindowScript>();
    // OnKill runs at the end whether the exit completed or was killed from outside; either way the
    // close the player asked for is carried out.
    _currentTween.OnKill([self, id, destroy] {
        auto* w = self.get();
        if (!w || w->animation_ != id) return;
        w->_currentTween = {};
        w->FinishExit(destroy);
    });
}

void BaseWindowScript::FinishExit(bool destroy) {
    phase_ = Phase::Idle;
    blockingInput_ = false;
    InputManager::SetInputActive(true);
    if (destroy) {
        platform::GameObject::Destroy(gameObject().ref());
        return;
    }
    if (OtherThanFadeAnimationSelected() && contentWindow) {
        contentWindow->SetLocalScale(Vector3::one());
        if (hasPanelHome_) contentWindow->SetPosition(panelHome_);
    }
    gameObject().SetActive(false);
}

void BaseWindowScript::AbandonCurrentTween() {
    ++animation_;
    auto tween = std::move(_currentTween);
    _currentTween = {};
    if (tween) tween.Kill();
}

void BaseWindowScript::BlockInput() {
    blockingInput_ = true;
    InputManager::SetInputActive(false);
}

void BaseWindowScript::ReleaseInput() {
    if (!blockingInput_) return;
    blockingInput_ = false;
    // When the whole scene goes, the manager may have gone first.
    if (InputManager::instanceExists()) InputManager::SetInputActive(true);
}

Vector3 BaseWindowScript::EntryStartPoint() const {
    if (windowAnimationType == WindowAnimationType::SIMPLE) return Vector3::one();
    // The touch as a world point on the plane the window is drawn on: screen pixels for an overlay
    // canvas, the camera's view for a camera canvas.
    const auto touch = platform::Input::pointerPosition();
    auto canvas = platform::Canvas::Of(gameObject());
    auto root = canvas ? canvas->rootCanvas() : platform::Ref<platform::Canvas>();
    if (root && !root->EffectiveCamera()) return Vector3(touch, 0);
    const auto camera = root ? root->EffectiveCamera() : _camera;
    const float depth = root ? root->planeDistance() : 0;
    if (!camera) return Vector3(touch, 0);
    return camera->ScreenToWorldPoint({touch.x, touch.y, depth});
}

platform::Tween BaseWindowScript::WindowEntryAnimation() {
    auto& group = CanvasGroup();
    group.SetAlpha(0);
    if (!OtherThanFadeAnimationSelected() || !contentWindow)
        return platform::FadeTo(group, 1, entryAnimationDuration);

    auto& panel = *contentWindow;
    const Vector3 end = panel.position();
    panelHome_ = end;
    hasPanelHome_ = true;
    panel.SetPosition(EntryStartPoint());
    panel.SetLocalScale({kEntryStartScale, kEntryStartScale, 1});
    const double fade = std::max(0.0, static_cast<double>(entryAnimationDuration) - kEntryFadeShortening);
    return platform::Tween(platform::Tweens::NewSequence()
                               .Insert(0, platform::FadeTo(group, 1, fade).SetEase(Ease::OutSine))
                               .Insert(0, platform::MoveTo(panel, end, entryAnimationDuration).SetEase(Ease::InOutSine))
                               .Insert(0, platform::ScaleTo(panel, Vector3::one(), entryAnimationDuration)
                                              .SetEase(Ease::InOutSine))
                               .SetTarget(gameObject()));
}

platform::Tween BaseWindowScript::WindowExitAnimation() {
    auto& group = CanvasGroup();
    if (!OtherThanFadeAnimationSelected() || !contentWindow) return platform::FadeTo(group, 0, quitAnimationDuration);
    return platform::Tween(platform::Tweens::NewSequence()
                               .Insert(0, platform::ScaleTo(*contentWindow, kExitEndScale, quitAnimationDuration))
                               .Insert(0, platform::FadeTo(group, 0, quitAnimationDuration))
                               .SetTarget(gameObject()));
}

}  // namespace game
