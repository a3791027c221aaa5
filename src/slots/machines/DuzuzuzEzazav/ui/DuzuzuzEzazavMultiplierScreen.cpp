/*
 * Runs one ladder screen through a single stored tween: each change of state kills the running one
 * first, so lighting and turning off never pull the cover's opacity in two directions.
 */
#include "slots/machines/DuzuzuzEzazav/ui/DuzuzuzEzazavMultiplierScreen.h"

#include <string>

#include "platform/toolkit/RectTransform.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"

namespace game {

void DuzuzuzEzazavMultiplierScreen::SetMultiplier(std::int32_t value) {
    if (multiplierText) multiplierText->SetText("X" + std::to_string(value));
}

platform::Tween DuzuzuzEzazavMultiplierScreen::LightUp() {
    _currentTween.Kill();
    if (particles) particles->Play();
    auto sequence = platform::Tweens::NewSequence();
    // The fade takes 0.5 seconds and the text's two loops 0.25 each, up to 1.2 and back, so both
    // end together. A part that is not set is left out of the sequence.
    if (screenImage) sequence.Join(platform::FadeTo(*screenImage, 0.0f, AnimDuration).SetEase(platform::Ease::InBounce));
    if (multiplierText)
        if (auto rect = multiplierText->GetComponent<platform::RectTransform>())
            sequence.Join(platform::ScaleTo(*rect, 1.2f, AnimDuration / 2).SetLoops(2, platform::LoopType::Yoyo));
    sequence.SetTarget(*this);
    _currentTween = sequence;
    return _currentTween;
}

void DuzuzuzEzazavMultiplierScreen::TurnOff() {
    _currentTween.Kill();
    if (!screenImage) return;
    _currentTween = platform::FadeTo(*screenImage, 1.0f, AnimDuration).SetTarget(*this);
}

void DuzuzuzEzazavMultiplierScreen::InstantTurnOff() {
    _currentTween.Kill();
    if (screenImage) screenImage->SetColor(screenImage->color().WithAlpha(1));
    // A pulse killed midway leaves the text enlarged, so its scale is put back here.
    if (multiplierText)
        if (auto rect = multiplierText->GetComponent<platform::RectTransform>()) rect->SetLocalScale({1, 1, 1});
}

// A cover partway through a fade, in either direction, already counts as lit.
bool DuzuzuzEzazavMultiplierScreen::IsLit() const { return screenImage && screenImage->color().a < 1.0f; }

}  // namespace game
