// The wheel bonus screen and its transition. ShowBonusGameResult plays a drawn game spin by spin:
// into the screen, then for every spin a wait for the "SpinWheel" press (pressed by itself after 20 s),
// the turn onto the spin's segment, the spins left and the summed bet multiplier published for the
// panels, and back to the machine. A press while the wheel turns starts nothing: the flag is cleared
// at the next wait. The transition hides the machine and the board and fades the screen in, and back.
// Scene components; main thread; game time.
#pragma once

#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/rx/Subject.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/CanvasGroup.h"
#include "slots/machines/DidovErU/BonusGame/DidovErUBonusGameResult.h"
#include "slots/machines/DidovErU/ui/DidovErUBonusGameWheel.h"
#include "slots/presentation/transition/KvSlotDefaultScreenTransition.h"

namespace game {

class DidovErUBonusGameTransition : public platform::Component {
public:
    // Editor values.
    platform::Ref<KvSlotDefaultScreenTransition> defaultScreenTransition;
    platform::Ref<platform::CanvasGroup> bonusGameCanvasGroup;
    float transitionDuration = 1;

    virtual platform::Routine StartTransitionToBonusGame();
    virtual platform::Routine StartTransitionToStandardGame();
};

class DidovErUBonusGameUI : public platform::Component {
public:
    static constexpr double AutoSpinDelay = 20;
    static constexpr double ButtonFadeDuration = 0.5;

    // Editor values, set before the screen wakes.
    platform::Ref<DidovErUBonusGameWheel> wheel;
    platform::Ref<platform::Button> spinButton;
    platform::Ref<DidovErUBonusGameTransition> transitionController;
    float wheelAnimationDelayDuration = 1;

    platform::Routine ShowBonusGameResult(DidovErUBonusGameResult result);
    platform::Routine WaitForSpinButtonClick();
    void OnSpinButtonClicked();
    platform::Routine AutoSpinRoutine();

    platform::Observable<std::int64_t> OnSpinsCountChangedObservable() const { return _onSpinsCountChangedSubject.AsObservable(); }
    platform::Observable<std::int64_t> OnMultiplierChangedObservable() const {
        return _onSpinsMultiplierChangedSubject.AsObservable();
    }
    bool SpinButtonClicked() const { return _spinButtonClicked; }

protected:
    void Awake() override;
    void Start() override;

private:
    // The press and the button's group, once the editor values are in.
    void Subscribe();

    bool _subscribed = false;
    platform::Ref<platform::CanvasGroup> _spinButtonCanvasGroup;
    bool _spinButtonClicked = false;
    std::optional<platform::RoutineHandle> _autoSpinRoutine;
    platform::Subject<std::int64_t> _onSpinsCountChangedSubject;
    platform::Subject<std::int64_t> _onSpinsMultiplierChangedSubject;
};

}  // namespace game
