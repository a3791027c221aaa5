/*
 * Holds the moving parts that the slot UI drives during a bonus round: it awaits the slide out,
 * then the wheels, then the slide back. The two transitions return tweens for the caller to wait
 * on and mirror each other, so the container ends at x = 0 again. The symbol background and the
 * wheel tick need no such caller; they follow Init and the per-frame Update.
 */
#include "slots/machines/DozeZoDiduzar/ui/DozeZoDiduzarViews.h"

#include <algorithm>
#include <cmath>

#include "foundation/sound/SoundsExtensions.h"
#include "platform/engine/Engine.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"

namespace game {

// Takes the results by value, so the coroutine keeps its own copies across its suspensions.
platform::Routine DozeZoDiduzarBonusGameUi::ShowBonusGameResult(DidovErUBonusGameResult freeSpinsGame,
                                                                DidovErUBonusGameResult multipliersGame) {
    co_await WaitForSpinButtonClick();
    // Both rotations start without waiting in between, so the wheels turn together and the longer
    // one sets the pause. With 4 s and 5 s the routine ends after 6 s, leaving the outcome on view
    // for a second; with no spins it still waits 1 s.
    float longest = 0;
    if (wheel && !freeSpinsGame.WheelSpins().empty())
        longest = std::max(longest, wheel->RotateToIndex(freeSpinsGame.WheelSpins().front().WheelSegmentIndex));
    if (multipliersWheel && !multipliersGame.WheelSpins().empty())
        longest = std::max(longest, multipliersWheel->RotateToIndex(multipliersGame.WheelSpins().front().WheelSegmentIndex));
    co_await platform::WaitSeconds{longest + 1.0};
}

platform::Tween DozeZoDiduzarBonusGameTransition::ToBonusGameTransition() {
    auto sequence = platform::Tweens::NewSequence().SetTarget(*this);
    if (defaultScreenTransition) sequence.Append(defaultScreenTransition->Hide(transitionDuration / 2));
    // The way out needs both widths to find its goal, while the way back needs just the container,
    // because its goal is 0.
    if (backgroundContainer && background && backgroundCanvas) {
        // With a 3840 wide background on a 1920 wide canvas, x is -1920.
        const float x = -(background->rect().width - backgroundCanvas->rect().width);
        sequence.Append(platform::MoveAnchoredTo(*backgroundContainer, {x, backgroundContainer->anchoredPosition().y}, transitionDuration / 2)
                            .SetEase(platform::Ease::InOutSine));
    }
    return sequence;
}

platform::Tween DozeZoDiduzarBonusGameTransition::ToNormalGameTransition() {
    auto sequence = platform::Tweens::NewSequence().SetTarget(*this);
    if (backgroundContainer)
        sequence.Append(platform::MoveAnchoredTo(*backgroundContainer, {0, backgroundContainer->anchoredPosition().y}, transitionDuration / 2)
                            .SetEase(platform::Ease::InOutSine));
    if (defaultScreenTransition) sequence.Append(defaultScreenTransition->Show(transitionDuration / 2));
    return sequence;
}

void DozeZoDiduzarSymbolView::Init(const SlotSymbolInstance& symbolInstance) {
    // The base goes first because ShowBackground reads Symbol().
    KVSlotSymbolView::Init(symbolInstance);
    ShowBackground();
}

void DozeZoDiduzarSymbolView::Init(const SlotSymbol* symbol) {
    KVSlotSymbolView::Init(symbol);
    ShowBackground();
}

void DozeZoDiduzarSymbolView::ShowBackground() {
    if (!symbolBackground) return;
    auto color = symbolBackground->color();
    // Alpha is written in both cases, so a view initialised again with an ordinary symbol loses
    // the background of a premium one. The colour itself is kept.
    color.a = Symbol() != nullptr && Symbol()->isPremiumSymbol ? 1.0f : 0.0f;
    symbolBackground->SetColor(color);
}

void DozeZoDiduzarWheelTickSound::Update() {
    if (!wheelRectTransform || segmentAngularSize <= 0) return;
    // fmod keeps the sign, so -30 stays -30 and is lifted to 330 below, which gives index 15 at
    // 22.5 degrees a step.
    float angle = std::fmod(wheelRectTransform->localRotationZ(), 360.0f);
    if (angle < 0) angle += 360;
    // Halves to even, as the engine's rounding does.
    const int index = static_cast<int>(std::nearbyint(angle / segmentAngularSize));
    const double now = platform::Time::unscaledTime();
    // A change that comes too soon is not recorded, so it can still tick in a later frame if the
    // index differs once the interval has passed.
    if (index == _lastSegmentIndex || !(now - _lastTimeSound > minSoundTriggerInterval)) return;
    _lastSegmentIndex = index;
    _lastTimeSound = now;
    // The silent first change has already stored its index and time, so it starts the interval
    // like an audible one.
    if (ignoreFirstTick && !_afterFirstTick) {
        _afterFirstTick = true;
        return;
    }
    // Counts ticks even when no clip is set.
    ++_ticks;
    if (tickAudioClip) SoundsExtensions::PlaySound(tickAudioClip);
}

}  // namespace game
