/*
 * Switches the background by putting the fades and the slide into one tween sequence, all starting
 * at time 0, and waiting for its end. Empty image references are skipped, and the slide is left
 * out when either rectangle is missing.
 */
#include "slots/machines/ZiviVizori/ui/ZiviVizoriBonusGameBackgroundTransition.h"

#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"
#include "platform/tween/WaitForTween.h"

namespace game {

using platform::Color;

void ZiviVizoriBonusGameBackgroundTransition::Start() {
    for (const auto& image : bonusGameOpaqueImages)
        if (image) image->SetColor(Color::white().WithAlpha(0));
    for (const auto& image : bonusGameTransparentImages)
        if (image) image->SetColor(Color::white());
}

platform::Routine ZiviVizoriBonusGameBackgroundTransition::StartBonusGameTransition(bool isBonusGame,
                                                                                   float animationDuration) {
    auto sequence = platform::Tweens::NewSequence().SetTarget(*this);
    const double duration = animationDuration;
    for (const auto& image : bonusGameOpaqueImages)
        if (image) sequence.Insert(0, platform::FadeTo(*image, isBonusGame ? 1.0f : 0.0f, duration));
    for (const auto& image : bonusGameTransparentImages)
        if (image) sequence.Insert(0, platform::FadeTo(*image, isBonusGame ? 0.0f : 1.0f, duration));
    if (backgroundRT && backgroundParent) {
        // With a parent 1920 wide at scale 0.5, half is 480, so the picture goes to x = -480 for
        // the bonus look and 480 for the normal one. The other coordinates keep their current
        // values.
        const float half = backgroundParent->rect().width * backgroundParent->localScale().x / 2;
        auto target = backgroundRT->position();
        target.x = isBonusGame ? -half : half;
        sequence.Insert(0, platform::MoveTo(*backgroundRT, target, duration));
    }
    sequence.SetEase(platform::Ease::InOutSine);
    auto done = platform::WaitForTween(sequence);
    co_await done;
}

void ZiviVizoriBonusGameBackgroundTransition::Test() {
    // Follows only the calls of this method, not transitions started elsewhere.
    _test = !_test;
    StartRoutine(StartBonusGameTransition(_test, 1));
}

}  // namespace game
