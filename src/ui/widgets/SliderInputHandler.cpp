/*
 * While a press is held, measures the pointer's horizontal speed every frame and turns a fast
 * enough move into a slide. The pointer events only open and close that measuring, and they, like
 * the measuring, do nothing until Initialize has run. Flicks and the countdown meet in
 * TriggerSlide, which restarts the countdown, so automatic slides follow one another.
 */
#include "ui/widgets/SliderInputHandler.h"

#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/toolkit/EventSystem.h"

namespace game {

using namespace platform;

void SliderInputHandler::Awake() {
    if (!timer) return;
    auto self = RefAs<SliderInputHandler>();
    timer->OnCountDownComplete()
        .Subscribe([self](Unit) {
            if (auto* slider = self.get()) slider->OnCountdownCompleted();
        })
        .AddTo(*this);
}

void SliderInputHandler::Initialize() {
    _initialized = true;
    if (includeAutomaticallySliding && timer)
        timer->StartCountdown(differentTimeOfFirstAutomaticallySlide ? automaticallyFirstSlideAfter : automaticallySlideEvery);
}

void SliderInputHandler::OnPointerDown(PointerEventData& data) { PointerDown(data.position); }

void SliderInputHandler::OnPointerUp(PointerEventData&) { PointerUp(); }

void SliderInputHandler::PointerDown(Vector2 position) {
    if (!_initialized) return;
    _onPointerDown.OnNext(Unit{});
    _lastMousePos = position;
    _isPointerDown = true;
}

void SliderInputHandler::PointerUp() {
    if (!_initialized) return;
    _onPointerUp.OnNext(Unit{});
    _isPointerDown = false;
}

void SliderInputHandler::CalculatePositionChanging() {
    if (!_initialized || !_isPointerDown) return;
    const double dt = Time::deltaTime();
    if (!(dt > 0)) return;  // no time passed: no speed to measure
    const auto position = Input::pointerPosition();
    // Movement to the left is positive, so it gives NEXT. With triggerStrength 1.3 the threshold
    // is about 1300: from x 500 to 470 in 0.02 s is 1500, a slide; to 480 it is 1000, none.
    const double speed = (static_cast<double>(_lastMousePos.x) - position.x) / dt;
    _lastMousePos = position;
    if (std::fabs(speed) >= static_cast<double>(triggerStrength) * 1000)
        TriggerSlide(speed >= 0 ? SlideDirection::NEXT : SlideDirection::PREV);
}

void SliderInputHandler::TriggerSlide(SlideDirection direction) {
    _onSlide.OnNext(direction);
    _isPointerDown = false;
    if (includeAutomaticallySliding && timer) timer->StartCountdown(automaticallySlideEvery);
}

}  // namespace game
