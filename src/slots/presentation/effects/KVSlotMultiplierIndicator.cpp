/*
 * Switches a badge on and off by activating its own game object, which also serves as the
 * visibility state. Show and Hide start their scale and opacity tweens together and then wait for
 * both. OnLineHit leaves its tween in _currentHitTween, and Hide waits for that before it starts
 * the exit.
 */
#include "slots/presentation/effects/KVSlotMultiplierIndicator.h"

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/services/Log.h"
#include "platform/toolkit/RectTransform.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"
#include "platform/tween/WaitForTween.h"

namespace game {

using platform::RectTransform;
using platform::Tween;

void KVSlotMultiplierIndicator::BuildConfiguration() {
    // emplace does not replace an existing key, so the first entry for a value wins and later ones
    // are only logged.
    for (const auto& config : multipliersConfig)
        if (!_configurationByValue.emplace(config.multiplierValue, config).second)
            platform::Log::Error("Multiplier value " + std::to_string(config.multiplierValue) +
                                     " is configured more than once; the first picture is used",
                                 name());
}

platform::Routine KVSlotMultiplierIndicator::Show(std::int32_t multiplierValue) {
    if (_lastValue == multiplierValue) co_return;
    // The value is stored before the visibility check, so a badge already up records it without a
    // new entry animation.
    _lastValue = multiplierValue;
    // The lookup table is built on the first Show that needs it; once it has entries, later
    // changes to multipliersConfig are not picked up.
    if (isCompoundMultiplier && _configurationByValue.empty()) BuildConfiguration();
    if (IsVisible()) co_return;
    if (isCompoundMultiplier) {
        auto found = _configurationByValue.find(multiplierValue);
        if (found == _configurationByValue.end()) {
            platform::Log::Warning("MISSING CONFIGURATION FOR MULTIPLIER VALUE: " + std::to_string(multiplierValue) + "!",
                                   name());
            co_return;
        }
        if (multiplierImage) multiplierImage->SetSprite(found->second.multiplierImage);
    }
    gameObject().SetActive(true);
    auto rect = GetComponent<RectTransform>();
    Tween entry;
    if (rect) {
        rect->SetLocalScale({});
        entry = platform::ScaleTo(*rect, 1, multiplierTransitionDuration);
    }
    Tween fade = canvasGroup ? platform::FadeTo(*canvasGroup, 1, multiplierTransitionDuration) : Tween{};
    // Both tweens are already running here, so waiting for one after the other takes a single
    // transition time, not two.
    auto scaled = platform::WaitForTween(entry);
    co_await scaled;
    auto faded = platform::WaitForTween(fade);
    co_await faded;
}

platform::Routine KVSlotMultiplierIndicator::Hide() {
    if (!IsVisible()) co_return;
    auto self = RefAs<KVSlotMultiplierIndicator>();
    if (_currentHitTween.IsActive()) {
        auto hit = platform::WaitForTween(_currentHitTween);
        co_await hit;
        if (!self) co_return;
    }
    // Runs as the fade's completion, so the badge is switched off by the tween itself and not by
    // the routine's later steps. Clearing the value matters too: otherwise Show would take the
    // same multiplier as already shown and return at once.
    auto hidden = [self] {
        if (!self) return;
        self->gameObject().SetActive(false);
        self->_lastValue.reset();
    };
    auto rect = GetComponent<RectTransform>();
    // The completion needs a tween to hang on, so without a canvas group a value tween of the same
    // length stands in.
    Tween fade = canvasGroup ? platform::FadeTo(*canvasGroup, 0, multiplierTransitionDuration)
                             : platform::Tweens::Value(1, 0, multiplierTransitionDuration, {}).SetTarget(*this);
    Tween shrink = rect ? platform::ScaleTo(*rect, 0, multiplierTransitionDuration) : Tween{};
    fade.OnComplete(hidden);
    auto faded = platform::WaitForTween(fade);
    co_await faded;
    auto shrunk = platform::WaitForTween(shrink);
    co_await shrunk;
}

void KVSlotMultiplierIndicator::OnLineHit() {
    if (!IsVisible()) return;
    if (lineHitAnimation) _currentHitTween = lineHitAnimation->Play();
    if (particles) particles->Play();
}

}  // namespace game
