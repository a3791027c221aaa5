/*
 * Plays an already drawn wheel game as one routine: the transition in, a press, a turn and the
 * published numbers for every spin, then the transition out. A press by hand and the automatic one
 * end in the same handler, which raises the flag the routine waits for. The screen knows nothing
 * of its panels; they follow the two subjects. The wheel, the button's group and the transition
 * may each be missing, and their steps are then skipped or replaced by a plain wait.
 */
#include "slots/machines/DidovErU/ui/DidovErUBonusGameUI.h"

#include "foundation/extensions/CanvasGroupExtensions.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"
#include "platform/tween/WaitForTween.h"

namespace game {

platform::Routine DidovErUBonusGameTransition::StartTransitionToBonusGame() {
    // The screen has to be active before its fade can be seen.
    gameObject().SetActive(true);
    auto sequence = platform::Tweens::NewSequence().SetTarget(*this);
    if (defaultScreenTransition) sequence.Append(defaultScreenTransition->Hide(transitionDuration / 2));
    if (bonusGameCanvasGroup) sequence.Append(platform::FadeTo(*bonusGameCanvasGroup, 1, transitionDuration / 2));
    co_await platform::WaitForTween(sequence);
    if (bonusGameCanvasGroup) CanvasGroupExtensions::EnableInput(*bonusGameCanvasGroup);
}

platform::Routine DidovErUBonusGameTransition::StartTransitionToStandardGame() {
    // This pause is a fixed second whatever transitionDuration is; with the default of 1 the way
    // back takes 1 + 0.5 + 0.5 = 2 s.
    auto sequence = platform::Tweens::NewSequence().SetTarget(*this).AppendInterval(1);
    if (bonusGameCanvasGroup) sequence.Append(platform::FadeTo(*bonusGameCanvasGroup, 0, transitionDuration / 2));
    if (defaultScreenTransition) sequence.Append(defaultScreenTransition->Show(transitionDuration / 2));
    co_await platform::WaitForTween(sequence);
    if (bonusGameCanvasGroup) CanvasGroupExtensions::DisableInput(*bonusGameCanvasGroup);
    gameObject().SetActive(false);
}

void DidovErUBonusGameUI::Awake() { Subscribe(); }
void DidovErUBonusGameUI::Start() { Subscribe(); }

void DidovErUBonusGameUI::Subscribe() {
    if (_subscribed || !spinButton) return;
    _subscribed = true;
    _spinButtonCanvasGroup = spinButton->GetComponent<platform::CanvasGroup>();
    spinButton->onClick().Subscribe([this](platform::Unit) { OnSpinButtonClicked(); }).AddTo(*this);
}

void DidovErUBonusGameUI::OnSpinButtonClicked() {
    _spinButtonClicked = true;
    if (_spinButtonCanvasGroup) CanvasGroupExtensions::DisableInput(*_spinButtonCanvasGroup);
}

platform::Routine DidovErUBonusGameUI::AutoSpinRoutine() {
    co_await platform::WaitSeconds{AutoSpinDelay};
    // Cleared before the press is reported, so that the waiting routine finds no handle and does
    // not stop a countdown that has already run out.
    _autoSpinRoutine.reset();
    OnSpinButtonClicked();
}

platform::Routine DidovErUBonusGameUI::WaitForSpinButtonClick() {
    if (_spinButtonCanvasGroup) {
        platform::FadeTo(*_spinButtonCanvasGroup, 1, ButtonFadeDuration).SetTarget(*_spinButtonCanvasGroup);
        CanvasGroupExtensions::EnableInput(*_spinButtonCanvasGroup);
    }
    _spinButtonClicked = false;
    _autoSpinRoutine = StartRoutine(AutoSpinRoutine());
    auto pressed = platform::WaitUntil{[this] { return _spinButtonClicked; }};
    co_await pressed;
    // A countdown left running would press for a later spin. After a press at 5 s, the 11 s turn
    // and the 1 s pause, the next wait starts at 17 s and would be ended at 20 s.
    if (_autoSpinRoutine) StopRoutine(*_autoSpinRoutine);
    _autoSpinRoutine.reset();
    if (_spinButtonCanvasGroup) platform::FadeTo(*_spinButtonCanvasGroup, 0, ButtonFadeDuration).SetTarget(*_spinButtonCanvasGroup);
}

// The result is taken by value so that it lives in the routine's frame; the reference to its spins
// is used across every wait below.
platform::Routine DidovErUBonusGameUI::ShowBonusGameResult(DidovErUBonusGameResult result) {
    const auto& spins = result.WheelSpins();
    // SpinsLeft is the count after a spin, without the respins it wins. A first spin with 0 left
    // and 2 respins won shows 1, then 0 at the press, then 2 once the wheel has stopped.
    _onSpinsCountChangedSubject.OnNext(spins.empty() ? 0 : spins.front().SpinsLeft + 1);
    _onSpinsMultiplierChangedSubject.OnNext(0);
    if (transitionController) co_await transitionController->StartTransitionToBonusGame();
    std::int64_t multiplier = 0;
    for (const auto& spin : spins) {
        co_await WaitForSpinButtonClick();
        _onSpinsCountChangedSubject.OnNext(spin.SpinsLeft);
        const float duration = wheel ? wheel->RotateToIndex(spin.WheelSegmentIndex) : DidovErUBonusGameWheel::SpinDuration;
        co_await platform::WaitSeconds{duration};
        _onSpinsCountChangedSubject.OnNext(spin.SpinsLeft + spin.SegmentData->WonRespins());
        multiplier += spin.SegmentData->WonBetMultiplier();
        _onSpinsMultiplierChangedSubject.OnNext(multiplier);
        co_await platform::WaitSeconds{wheelAnimationDelayDuration};
    }
    // Comes on top of the last spin's own pause, so with the default delay the final numbers stand
    // for 5 s before the way back starts.
    co_await platform::WaitSeconds{4.0 * wheelAnimationDelayDuration};
    if (transitionController) co_await transitionController->StartTransitionToStandardGame();
}

}  // namespace game
