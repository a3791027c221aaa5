/*
 * Runs the scenery change as two routines that time themselves by the clips' lengths and never ask
 * the animator, so each state should last as long as its clip.
 */
#include "slots/machines/Vaultix/ui/VaultixBackgroundTransition.h"

#include <algorithm>

#include "foundation/extensions/CanvasGroupExtensions.h"
#include "platform/tween/WaitForTween.h"

namespace game {

platform::Routine VaultixBackgroundTransition::TransitionToBonusGame() {
    if (animator) animator->Play(bonusBackgroundAnimClip.name);
    if (defaultScreenTransition) {
        if (defaultScreenTransition->machineCanvasGroup)
            CanvasGroupExtensions::DisableInput(*defaultScreenTransition->machineCanvasGroup);
        defaultScreenTransition->Hide();
    }
    co_await platform::WaitSeconds{bonusBackgroundAnimClip.length};
}

platform::Routine VaultixBackgroundTransition::TransitionToNormalGame() {
    const auto self = RefAs<VaultixBackgroundTransition>();
    if (animator) animator->Play(normalBackgroundAnimClip.name);
    // A clip of 2 s waits 1.5 s; one shorter than half a second waits 0 instead of a negative
    // time.
    co_await platform::WaitSeconds{std::max(0.0, static_cast<double>(normalBackgroundAnimClip.length) - 0.5)};
    if (!self || !defaultScreenTransition) co_return;
    auto shown = platform::WaitForTween(defaultScreenTransition->Show());
    co_await shown;
}

}  // namespace game
