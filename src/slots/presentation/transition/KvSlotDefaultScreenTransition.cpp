/*
 * Builds the fades between the normal game and the bonus screen as one sequence, with input
 * blocked at the start of Hide and given back at the end of Show.
 */
#include "slots/presentation/transition/KvSlotDefaultScreenTransition.h"

#include "foundation/extensions/CanvasGroupExtensions.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"

namespace game {

platform::Sequence KvSlotDefaultScreenTransition::Hide(std::optional<float> duration) {
    if (machineCanvasGroup) CanvasGroupExtensions::DisableInput(*machineCanvasGroup);
    return DoTransition(false, duration);
}

platform::Sequence KvSlotDefaultScreenTransition::Show(std::optional<float> duration) {
    auto sequence = DoTransition(true, duration);
    // Enabling input on completion keeps touches out while the reels area is still half
    // transparent.
    return sequence.OnComplete([this] { EnableBlockedInputs(); });
}

platform::Sequence KvSlotDefaultScreenTransition::DoTransition(bool show, std::optional<float> duration) {
    const float d = duration.value_or(transitionDuration);
    auto sequence = platform::Tweens::NewSequence().SetTarget(*this);
    if (machineCanvasGroup) sequence.Append(platform::FadeTo(*machineCanvasGroup, show ? 1.0f : 0.0f, d));
    if (boardVisibilityController) {
        auto board = show ? boardVisibilityController->ShowBoard(d) : boardVisibilityController->HideBoard(d);
        // Joined, not appended, so the board moves alongside the fade and the total stays d when
        // both last that long.
        if (board) sequence.Join(board);
    }
    return sequence;
}

void KvSlotDefaultScreenTransition::EnableBlockedInputs() {
    if (machineCanvasGroup) CanvasGroupExtensions::EnableInput(*machineCanvasGroup);
}

}  // namespace game
