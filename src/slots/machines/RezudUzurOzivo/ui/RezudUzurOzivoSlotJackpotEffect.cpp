/*
 * Fades the effect in and out through the single _fade tween, which is killed before each new fade
 * so that two never drive the same alpha.
 */
#include "slots/machines/RezudUzurOzivo/ui/RezudUzurOzivoSlotJackpotEffect.h"

#include "platform/tween/UiTweens.h"
#include "platform/tween/WaitForTween.h"

namespace game {

void RezudUzurOzivoSlotJackpotEffect::OnEnable() {
    if (!canvasGroup) return;
    _fade.Kill();
    canvasGroup->SetAlpha(0);
    _fade = platform::FadeTo(*canvasGroup, 1, FadeDuration);
}

platform::Routine RezudUzurOzivoSlotJackpotEffect::WaitForCompletion() {
    // Checked after the wait, before any member is touched, because the component may be destroyed
    // meanwhile.
    const auto self = RefAs<RezudUzurOzivoSlotJackpotEffect>();
    co_await platform::WaitSeconds{clip.length};
    if (!self || !canvasGroup) co_return;  // the machine's scene has ended
    _fade.Kill();
    _fade = platform::FadeTo(*canvasGroup, 0, FadeDuration);
    auto faded = platform::WaitForTween(_fade);
    co_await faded;
}

}  // namespace game
