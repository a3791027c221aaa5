/*
 * Runs the whole announcement as one coroutine that its caller awaits: fade in, count, hold, fade
 * out, destroy. Each step waits for its tween before the next begins, and the text goes through
 * Show to the image converter.
 */
#include "slots/presentation/effects/ExtraFreeSpinsEffect.h"

#include <algorithm>

#include "foundation/sound/SoundsExtensions.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"
#include "platform/tween/WaitForTween.h"

namespace game {

namespace {

// A fade of the group, or a plain wait of the same length when the template has none.
platform::Tween Fade(platform::Component& owner, const platform::Ref<platform::CanvasGroup>& group, float alpha,
                     double duration) {
    if (group) return platform::FadeTo(*group, alpha, duration);
    // The empty setter makes this tween pass time only, so the steps keep their timing without a
    // group.
    return platform::Tweens::Value(0, 1, duration, {}).SetTarget(owner);
}

}  // namespace

void ExtraFreeSpinsEffect::Show(const std::string& text) {
    if (stringToImagesConverter) stringToImagesConverter->Convert(text);
}

platform::Routine ExtraFreeSpinsEffect::ShowEffect(std::int32_t extraFreeSpinsCount) {
    // The routine runs on its caller, so it checks after every wait that the effect is still there.
    auto self = RefAs<ExtraFreeSpinsEffect>();
    if (canvasGroup) canvasGroup->SetAlpha(0);
    Show(CountText(1));
    auto fadedIn = platform::WaitForTween(Fade(*this, canvasGroup, 1, FadeDuration));
    co_await fadedIn;
    if (!self) co_return;

    for (std::int32_t i = 0; i < extraFreeSpinsCount; ++i) {
        if (!incrementationSounds.empty()) {
            // The index stops at the last sound: with three sounds, the fourth and later counts
            // all use index 2.
            const auto index = std::min(static_cast<std::size_t>(i), incrementationSounds.size() - 1);
            if (incrementationSounds[index]) SoundsExtensions::PlaySound(incrementationSounds[index]);
        }
        Show(CountText(i + 1));
        if (extraFreeSpinsCountContainer) {
            // Two yoyo loops scale up and back down, so each count's pulse takes 2 x 0.1 = 0.2 s.
            auto pulsed = platform::WaitForTween(
                platform::ScaleTo(*extraFreeSpinsCountContainer, maxScaleValue, PulseHalfDuration)
                    .SetLoops(2, platform::LoopType::Yoyo));
            co_await pulsed;
            if (!self) co_return;
        }
    }

    co_await platform::WaitSeconds{HoldDuration};
    if (!self) co_return;
    auto fadedOut = platform::WaitForTween(Fade(*this, canvasGroup, 0, FadeDuration));
    co_await fadedOut;
    if (!self) co_return;
    platform::GameObject::Destroy(gameObject().ref());
    // The routine stays open until the reference turns empty, so the caller resumes only when the
    // effect is really gone.
    auto gone = platform::WaitUntil{[self] { return !self; }};
    co_await gone;
}

}  // namespace game
