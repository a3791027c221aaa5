#include "ui/buttons/ButtonDoubleClickListener.h"

#include "platform/engine/Engine.h"
#include "platform/toolkit/CanvasGroup.h"
#include "ui/tutorial/TutorialsManager.h"

namespace game {

namespace {
// Game time is a sum of frame steps: a gap meant to be exactly the bound may come out a hair above it.
constexpr double kTimeTolerance = 1e-6;
}  // namespace

void ButtonDoubleClickListener::Awake() {
    if (TutorialsManager::instanceExists() && TutorialsManager::instance()->GameTutorialAvailable()) return;
    _button = GetComponent<platform::Button>();
    if (!_button) return;
    auto self = RefAs<ButtonDoubleClickListener>();
    _button->onClick()
        .Subscribe([self](platform::Unit) {
            if (self) self->OnButtonClick();
        })
        .AddTo(*this);
}

void ButtonDoubleClickListener::OnButtonClick() {
    const double now = platform::Time::time();
    if (_lastClickTime < 0) {
        _lastClickTime = now;
        return;
    }
    const double gap = now - _lastClickTime;
    _lastClickTime = now;
    const bool interactable =
        _button && _button->interactable() && platform::CanvasGroup::AllowsInteraction(_button->gameObject());
    if (gap <= doubleClickDuration + kTimeTolerance && interactable) {
        _onDoubleClickSubject.OnNext(platform::Unit{});
        _lastClickTime = -1;
    }
}

}  // namespace game
