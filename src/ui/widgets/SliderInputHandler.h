// Turns a quick horizontal flick over a slider (the lobby's promotion slider) into next or previous,
// and can slide to the next item by itself on a countdown. The threshold is a per-frame speed
// (triggerStrength thousand screen pixels per second), not a distance; one slide per press; any
// slide, by hand or automatic, restarts the automatic countdown. Nothing reacts before Initialize.
// A frame whose time is zero or less is skipped. The owner subscribes to OnSlide and moves its items
// itself. Settings are read when it wakes (build it inactive, set them, activate). Main thread only.
#pragma once

#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"
#include "platform/rx/Unit.h"
#include "platform/toolkit/Geometry.h"
#include "platform/toolkit/PointerEvents.h"
#include "ui/widgets/CountdownTimer.h"

namespace game {

class SliderInputHandler : public platform::Component,
                           public platform::IPointerDownHandler,
                           public platform::IPointerUpHandler {
public:
    enum class SlideDirection { PREV = 0, NEXT = 1 };

    // Editor values.
    float triggerStrength = 1.3f;
    bool includeAutomaticallySliding = false;
    platform::Ref<CountdownTimer> timer;
    std::int64_t automaticallySlideEvery = 0;  // ms
    bool differentTimeOfFirstAutomaticallySlide = false;
    std::int64_t automaticallyFirstSlideAfter = 0;  // ms

    bool IsTriggerStrengthGreaterThanZero() const { return triggerStrength > 0; }
    bool AutomaticallySlidingIncluded() const { return includeAutomaticallySliding; }
    bool IsAutomaticallySlideTimeGreaterThanZero() const { return automaticallySlideEvery > 0; }
    bool IsDifferentTimeOfFirstAutomaticallySlide() const {
        return includeAutomaticallySliding && differentTimeOfFirstAutomaticallySlide;
    }

    void Initialize();
    platform::Observable<SlideDirection> OnSlide() const { return _onSlide.AsObservable(); }
    platform::Observable<platform::Unit> OnPoinderDownEvent() const { return _onPointerDown.AsObservable(); }
    platform::Observable<platform::Unit> OnPoinderUpEvent() const { return _onPointerUp.AsObservable(); }

    void OnPointerDown(platform::PointerEventData& data) override;
    void OnPointerUp(platform::PointerEventData& data) override;
    void TriggerSlide(SlideDirection direction);
    void OnCountdownCompleted() { TriggerSlide(SlideDirection::NEXT); }

protected:
    void Awake() override;
    void Update() override { CalculatePositionChanging(); }

private:
    void PointerDown(platform::Vector2 position);
    void PointerUp();
    void CalculatePositionChanging();

    platform::Vector2 _lastMousePos;
    bool _initialized = false;
    bool _isPointerDown = false;
    platform::Subject<SlideDirection> _onSlide;
    platform::Signal _onPointerDown;
    platform::Signal _onPointerUp;
};

}  // namespace game
