/*
 * Adds two horizontal slides to the base transition's fade, both as long as the bonus canvas is
 * wide. Place has to run before either slide, since it records the wheel's resting x that the way
 * in returns to and the way out is measured from. The slides run beside the base routine and are
 * not awaited; the caller waits for the base routine alone.
 */
#include "slots/machines/DidovErU/RereruroVizizadi/RereruroVizizadiBonusGameTransition.h"

#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"
#include "platform/tween/WaitForTween.h"

namespace game {

float RereruroVizizadiBonusGameTransition::CanvasPixelWidth() const {
    return bonusGameCanvas ? bonusGameCanvas->rect().width * bonusGameCanvas->localScale().x : 0.0f;
}

void RereruroVizizadiBonusGameTransition::Awake() { Place(); }
void RereruroVizizadiBonusGameTransition::Start() { Place(); }

// The wheel's place as laid out is kept, and the wheel waits off screen to the right of it.
void RereruroVizizadiBonusGameTransition::Place() {
    // A second pass would take the off-screen place for the resting one: with a rest at 0 and a
    // width of 1000 it would record 1000 and move the wheel to 2000.
    if (_placed || !bonusGameWheel) return;
    _placed = true;
    _bonusWheelStartAnchoredPositionX = bonusGameWheel->anchoredPosition().x;
    bonusGameWheel->SetAnchoredPosition({_bonusWheelStartAnchoredPositionX + CanvasPixelWidth(), bonusGameWheel->anchoredPosition().y});
}

platform::Routine RereruroVizizadiBonusGameTransition::StartTransitionToBonusGame() {
    Place();
    const double half = transitionDuration / 2;
    if (gameBackground)
        platform::MoveAnchoredTo(*gameBackground, {-CanvasPixelWidth(), gameBackground->anchoredPosition().y}, half)
            .SetEase(platform::Ease::InOutSine)
            .SetTarget(*gameBackground);
    if (bonusGameWheel)
        platform::MoveAnchoredTo(*bonusGameWheel, {_bonusWheelStartAnchoredPositionX, bonusGameWheel->anchoredPosition().y}, half)
            .SetEase(platform::Ease::InOutSine)
            .SetTarget(*bonusGameWheel);
    co_await DidovErUBonusGameTransition::StartTransitionToBonusGame();
}

platform::Routine RereruroVizizadiBonusGameTransition::StartTransitionToStandardGame() {
    const double half = transitionDuration / 2;
    // With a transitionDuration of 1 the slides run from 0.5 s to 1 s, within the base's
    // one-second pause, and end as its fade begins.
    auto sequence = platform::Tweens::NewSequence().SetTarget(*this).SetEase(platform::Ease::InOutSine).AppendInterval(half);
    // The background goes back to x 0, not to a recorded place, so it has to be laid out at 0.
    if (gameBackground) sequence.Append(platform::MoveAnchoredTo(*gameBackground, {0, gameBackground->anchoredPosition().y}, half));
    if (bonusGameWheel)
        sequence.Join(platform::MoveAnchoredTo(
            *bonusGameWheel, {_bonusWheelStartAnchoredPositionX + CanvasPixelWidth(), bonusGameWheel->anchoredPosition().y}, half));
    co_await DidovErUBonusGameTransition::StartTransitionToStandardGame();
}

}  // namespace game
