/*
 * Passes a press through three layers joined by event streams: the trigger times it,
 * ObservableAutoSpin decides what it means, and the manager acts on the wheel and the image. A
 * tap's spin leaves IsWaitingForReset set, and ResetButton must be called before another tap can
 * spin. When a release ends auto spin, the manager makes that call itself once the wheel stands
 * still.
 */
#include "events/wheel/WheelOfFortuneButton.h"

#include "events/wheel/WheelOfFortuneSelector.h"
#include "events/wheel/WheelOfFortuneView.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/services/Log.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"

namespace game {

using platform::Log;
using platform::Unit;

namespace {
const char* Bool(bool value) { return value ? "True" : "False"; }
}  // namespace

// ---- ObservableLongPointerDownTrigger ----

void ObservableLongPointerDownTrigger::OnPointerDown(platform::PointerEventData&) {
    if (!Interactable) return;
    // Stores the moment the press turns long: pressed at 10.0 with an interval of 1, it is due at
    // 11.0. Unscaled time keeps a slowed or paused game from stretching the hold.
    _raiseTime = platform::Time::unscaledTime() + _intervalSecond;
    _onPointerDown.OnNext(Unit{});
    _skipPointerUp = false;
}

void ObservableLongPointerDownTrigger::Update() {
    // Clearing the due time below makes the long press fire once per hold. A release before that
    // moment clears it too, so a tap does not turn long afterwards.
    if (!Interactable || !_raiseTime || platform::Time::unscaledTime() < *_raiseTime) return;
    _onLongPointerDown.OnNext(Unit{});
    _skipPointerUp = true;
    _raiseTime.reset();
}

void ObservableLongPointerDownTrigger::OnPointerUp(platform::PointerEventData&) {
    if (!Interactable) return;
    _onPointerUp.OnNext(!_skipPointerUp);
    _raiseTime.reset();
    _skipPointerUp = false;
}

void ObservableLongPointerDownTrigger::OnDestroy() {
    _onLongPointerDown.OnCompleted();
    _onPointerDown.OnCompleted();
    _onPointerUp.OnCompleted();
}

// ---- ObservableAutoSpin ----

void ObservableAutoSpin::Awake() {
    // Passes is tested as each event arrives and drops it only when auto spin is blocked and a
    // reset is pending, both together.
    auto self = RefAs<ObservableAutoSpin>();
    OnLongPointerDownAsObservable()
        .Subscribe([self](Unit) {
            if (self && self->Passes()) self->LongPress();
        })
        .AddTo(*this);
    OnPointerDownAsObservable()
        .Subscribe([self](Unit) {
            if (self && self->Passes()) self->Down();
        })
        .AddTo(*this);
    OnPointerUpAsObservable()
        .Subscribe([self](bool isShortUp) {
            if (self && self->Passes()) self->Up(isShortUp);
        })
        .AddTo(*this);
}

// Refused while a reset is pending, so auto spin cannot begin on top of a spin still being
// finished.
void ObservableAutoSpin::LongPress() {
    if (IsAutoSpin || IsWaitingForReset) return;
    IsAutoSpin = true;
    _onAutoSpin.OnNext(true);
    // The finger is still down here. Without this mark its release would reach the auto spin
    // branch of Up and end what the hold has just begun.
    _skipUpBeforeAutoSpin = true;
}

void ObservableAutoSpin::Down() {
    Log::Info(std::string("IsAutoSpin=") + Bool(IsAutoSpin) + " || IsButtonPushed=" + Bool(IsButtonPushed));
    // IsButtonPushed lasts until Reset, not until the release, so further presses during a spin
    // send no second down event.
    if (IsAutoSpin || IsButtonPushed) return;
    _onButtonDown.OnNext(Unit{});
    IsButtonPushed = true;
}

// The order of the tests matters. After a hold, the first release is used up by the skip mark and
// the next one ends auto spin; returning there keeps that same short release from also starting a
// single spin.
void ObservableAutoSpin::Up(bool isShortUp) {
    Log::Info(std::string("(isShortUp=") + Bool(isShortUp) + " && IsButtonPushed=" + Bool(IsButtonPushed) +
              " && !IsWaitingForReset=" + Bool(!IsWaitingForReset));
    if (_skipUpBeforeAutoSpin) {
        Log::Info("_skipUpBeforeAutoSpin");
        _skipUpBeforeAutoSpin = false;
        return;
    }
    if (IsAutoSpin) {
        Log::Info("IsAutoSpin");
        IsAutoSpin = false;
        _onAutoSpin.OnNext(false);
        IsWaitingForReset = true;
        return;
    }
    // A tap needs its down event to have been accepted. A long release that started no auto spin
    // does nothing.
    if (isShortUp && IsButtonPushed && !IsWaitingForReset) {
        _onSpin.OnNext(Unit{});
        IsWaitingForReset = true;
    }
}

void ObservableAutoSpin::Reset() {
    if (IsAutoSpin) {
        IsAutoSpin = false;
        _onAutoSpin.OnNext(false);
    }
    // Up is sent only if a down was recorded, so a repeated Reset does not move the face again.
    if (IsButtonPushed) {
        _onButtonUp.OnNext(Unit{});
        IsButtonPushed = false;
    }
    Log::Info("RESET");
    IsWaitingForReset = false;
}

void ObservableAutoSpin::ForceAutoSpin() {
    // A second start would send another auto spin event, and with it another Spin to the wheel.
    if (IsAutoSpin) {
        Log::Warning("Auto spin already on");
        return;
    }
    _onButtonDown.OnNext(Unit{});
    _onAutoSpin.OnNext(true);
    IsAutoSpin = true;
}

// Blocking ends a running auto spin at once; lifting the block does not bring it back.
void ObservableAutoSpin::SetBlockedAutoSpin(bool blocked) {
    _blockedAutoSpin = blocked;
    if (blocked && IsAutoSpin) {
        IsAutoSpin = false;
        _onAutoSpin.OnNext(false);
    }
}

// ---- WheelOfFortuneButtonManger ----

void WheelOfFortuneButtonManger::Start() {
    // The resting height is taken once, before any press moves the image, and both animations
    // measure from it.
    if (movableImage) _movableInitY = movableImage->anchoredPosition().y;
    if (!autoSpinButton) return;
    auto self = RefAs<WheelOfFortuneButtonManger>();
    autoSpinButton->OnSpinAsObservable()
        .Subscribe([self](Unit) {
            if (self) self->Spin();
        })
        .AddTo(*this);
    autoSpinButton->OnAutoSpinAsObservable()
        .Subscribe([self](bool on) {
            if (self) self->AutoSpin(on);
        })
        .AddTo(*this);
    autoSpinButton->OnButtonUpAsObservable()
        .Subscribe([self](Unit) {
            if (self) self->SpinButtonUpAnim();
        })
        .AddTo(*this);
    autoSpinButton->OnButtonDownAsObservable()
        .Subscribe([self](Unit) {
            if (self) self->SpinButtonDownAnim();
        })
        .AddTo(*this);
}

void WheelOfFortuneButtonManger::Spin() {
    auto wheel = wheelSelector ? wheelSelector->SelectedWheel() : platform::Ref<WheelOfFortuneView>{};
    if (!wheel) return;
    if (wheel->IsSpinning) {
        Log::Warning("Something went wrong. This should not happen.");
        return;
    }
    wheel->Spin();
}

// Turning on starts one spin and leaves IsAutoSpin set. Turning off lets the current spin run out
// before the button is reset.
void WheelOfFortuneButtonManger::AutoSpin(bool enable) {
    if (enable) {
        IsAutoSpin = true;
        Spin();
        return;
    }
    IsAutoSpin = false;
    StartRoutine(ResetWhenStopped());
}

platform::Routine WheelOfFortuneButtonManger::ResetWhenStopped() {
    // The selection is read anew at each check, so the wait follows a change of wheel. A missing
    // selector or wheel counts as stopped, or the wait would have no end.
    auto stopped = platform::WaitUntil{[self = RefAs<WheelOfFortuneButtonManger>()] {
        if (!self || !self->wheelSelector) return true;
        const auto& wheel = self->wheelSelector->SelectedWheel();
        return !wheel || !wheel->IsSpinning;
    }};
    co_await stopped;
    ResetButton();
}

void WheelOfFortuneButtonManger::ResetButton() {
    if (autoSpinButton) autoSpinButton->Reset();
}

void WheelOfFortuneButtonManger::SpinButtonDownAnim() {
    if (movableImage) {
        // The earlier move is ended first so that two tweens do not pull the image at once. The
        // target comes from the resting height, so presses do not add up: resting at 40, the face
        // always goes to 23.
        platform::Tweens::Kill(*movableImage, true);
        platform::MoveAnchoredTo(*movableImage, {movableImage->anchoredPosition().x, _movableInitY - MovableOffset}, 0.1)
            .SetTarget(*movableImage);
    }
    if (buttonSpinSound)
        platform::Engine::Current().Service<platform::Audio>().PlayOneShot(platform::AudioChannel::InterfaceSounds, buttonSpinSound, 1);
}

// Runs on the event Reset sends, not on the finger's release, so after a tap the face stays down
// until the reset.
void WheelOfFortuneButtonManger::SpinButtonUpAnim() {
    if (!movableImage) return;
    platform::Tweens::Kill(*movableImage, true);
    platform::MoveAnchoredTo(*movableImage, {movableImage->anchoredPosition().x, _movableInitY}, 0.1).SetTarget(*movableImage);
}

}  // namespace game
