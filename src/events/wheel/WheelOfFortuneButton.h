// The wheel scene's one spin button. ObservableLongPointerDownTrigger turns the pointer into down, up
// (short or not) and long-press events, the press turning long after _intervalSecond of real time;
// ObservableAutoSpin makes the button's states of them: a tap spins once and waits for the reset, a
// hold starts auto spin (the release after it changes nothing), the next release ends auto spin.
// WheelOfFortuneButtonManger spins the selected wheel on those events and moves the button's face.
// Main thread only.
#pragma once

#include <optional>

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/rx/Subject.h"
#include "platform/services/Audio.h"
#include "platform/toolkit/PointerEvents.h"
#include "platform/toolkit/RectTransform.h"

namespace game {

class WheelOfFortuneSelector;

class ObservableLongPointerDownTrigger : public platform::Component,
                                         public platform::IPointerDownHandler,
                                         public platform::IPointerUpHandler {
public:
    float _intervalSecond = 1;
    bool Interactable = true;

    platform::Observable<platform::Unit> OnLongPointerDownAsObservable() const { return _onLongPointerDown.AsObservable(); }
    platform::Observable<platform::Unit> OnPointerDownAsObservable() const { return _onPointerDown.AsObservable(); }
    // True for a short release.
    platform::Observable<bool> OnPointerUpAsObservable() const { return _onPointerUp.AsObservable(); }

    void OnPointerDown(platform::PointerEventData& data) override;
    void OnPointerUp(platform::PointerEventData& data) override;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    platform::Signal _onLongPointerDown;
    platform::Signal _onPointerDown;
    platform::Subject<bool> _onPointerUp;
    std::optional<double> _raiseTime;
    bool _skipPointerUp = false;
};

class ObservableAutoSpin : public ObservableLongPointerDownTrigger {
public:
    platform::Observable<bool> OnAutoSpinAsObservable() const { return _onAutoSpin.AsObservable(); }
    platform::Observable<platform::Unit> OnSpinAsObservable() const { return _onSpin.AsObservable(); }
    platform::Observable<platform::Unit> OnButtonDownAsObservable() const { return _onButtonDown.AsObservable(); }
    platform::Observable<platform::Unit> OnButtonUpAsObservable() const { return _onButtonUp.AsObservable(); }

    bool IsWaitingForReset = false;
    bool IsButtonPushed = false;
    bool IsAutoSpin = false;

    void Reset();
    void ForceAutoSpin();
    bool BlockedAutoSpin() const { return _blockedAutoSpin; }
    void SetBlockedAutoSpin(bool blocked);

protected:
    void Awake() override;

private:
    bool Passes() const { return !(_blockedAutoSpin && IsWaitingForReset); }
    void LongPress();
    void Down();
    void Up(bool isShortUp);

    platform::Subject<bool> _onAutoSpin;
    platform::Signal _onSpin;
    platform::Signal _onButtonDown;
    platform::Signal _onButtonUp;
    bool _blockedAutoSpin = false;
    bool _skipUpBeforeAutoSpin = false;
};

class WheelOfFortuneButtonManger : public platform::Component {
public:
    static constexpr float MovableOffset = 17;

    platform::Ref<ObservableAutoSpin> autoSpinButton;
    platform::Ref<platform::RectTransform> movableImage;
    platform::Ref<WheelOfFortuneSelector> wheelSelector;
    platform::AudioClipPtr buttonSpinSound;

    bool IsAutoSpin = false;

    void Spin();
    void AutoSpin(bool enable);
    void ResetButton();
    void SpinButtonDownAnim();
    void SpinButtonUpAnim();

protected:
    void Start() override;

private:
    platform::Routine ResetWhenStopped();

    float _movableInitY = 0;
};

}  // namespace game
