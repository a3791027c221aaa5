/*
 * Runs the machine's screen passages as coroutines that share one frame: ShowBetPanel hides the
 * reels area and the board, an animation or celebration plays, and ShowBetPanel brings them back.
 * Where the caller gives an action, it runs in between, while the reels area is hidden, so the
 * screen can be changed unseen. The component may be destroyed during a wait, so the passages test
 * a reference to themselves after each one and end early if it is gone.
 */
#include "slots/machines/RovudoraDirOrezader/ui/RovudoraDirOrezaderSlotScreenTransition.h"

#include "platform/engine/GameObject.h"
#include "platform/tween/UiTweens.h"
#include "platform/tween/WaitForTween.h"

namespace game {

using platform::Routine;

Routine RovudoraDirOrezaderSlotScreenTransition::ShowBetPanel(bool show) {
    const float alpha = show ? 1.0f : 0.0f;
    // Started but not awaited: it runs beside the board's move below, which lasts equally long.
    if (slotMachineCanvasGroup) platform::FadeTo(*slotMachineCanvasGroup, alpha, boardVisibilityChangeAnimationDuration);
    if (boardVisibilityController) {
        auto board = platform::WaitForTween(show ? boardVisibilityController->ShowBoard(boardVisibilityChangeAnimationDuration)
                                                 : boardVisibilityController->HideBoard(boardVisibilityChangeAnimationDuration));
        co_await board;
    } else {
        // Keeps the timing without a board, so the caller still continues only when the fade has
        // had its time.
        co_await platform::WaitSeconds{boardVisibilityChangeAnimationDuration};
    }
    // However the tweens were cut short, the reels area ends where it was sent.
    if (slotMachineCanvasGroup) slotMachineCanvasGroup->SetAlpha(alpha);
}

Routine RovudoraDirOrezaderSlotScreenTransition::HalfwayPassage(const char* trigger, float clipLength,
                                                               std::function<void()> actionInBetween) {
    // Taken before the first wait, while the component surely exists.
    const auto self = RefAs<RovudoraDirOrezaderSlotScreenTransition>();
    auto hide = ShowBetPanel(false);
    co_await std::move(hide);
    if (!self) co_return;
    if (bonusGameTransitionAnimator) bonusGameTransitionAnimator->SetTrigger(trigger);
    // The clip's length is split around the action: for a clip of 2 seconds it runs after 1, and
    // the panel returns after the other.
    co_await platform::WaitSeconds{clipLength / 2};
    if (!self) co_return;
    if (actionInBetween) actionInBetween();
    co_await platform::WaitSeconds{clipLength / 2};
    if (!self) co_return;
    auto show = ShowBetPanel(true);
    co_await std::move(show);
}

Routine RovudoraDirOrezaderSlotScreenTransition::RunBonusGameTotemEntryScreenTransition(std::function<void()> actionInBetween) {
    // Waits by the length stored in the clip, so the passage follows the clip if that is changed.
    auto passage = HalfwayPassage(TotemEntryTrigger, totemEntry.length, std::move(actionInBetween));
    co_await std::move(passage);
}

Routine RovudoraDirOrezaderSlotScreenTransition::RunBonusGameExitTransition(std::function<void()> actionInBetween) {
    auto passage = HalfwayPassage(BonusGameEndTrigger, bonusGameExit.length, std::move(actionInBetween));
    co_await std::move(passage);
}

Routine RovudoraDirOrezaderSlotScreenTransition::RunBonusGameTreasuryEntryScreenTransition() {
    const auto self = RefAs<RovudoraDirOrezaderSlotScreenTransition>();
    // Counted before the first wait, so an entry that is cut short counts too.
    ++_treasuryEntries;
    auto hide = ShowBetPanel(false);
    co_await std::move(hide);
    if (!self) co_return;
    if (bonusGameTransitionAnimator) bonusGameTransitionAnimator->SetTrigger(TreasuryEntryTrigger);
    // There is no action here, so the length is waited out in one piece.
    co_await platform::WaitSeconds{treasuryEntry.length};
    if (!self) co_return;
    auto show = ShowBetPanel(true);
    co_await std::move(show);
}

Routine RovudoraDirOrezaderSlotScreenTransition::RunJackpotHitAnimation(std::function<void()> actionInBetween,
                                                                       std::int64_t jackpot) {
    const auto self = RefAs<RovudoraDirOrezaderSlotScreenTransition>();
    auto hide = ShowBetPanel(false);
    co_await std::move(hide);
    if (!self) co_return;
    if (jackpotAnimation) {
        jackpotAnimation->gameObject().SetActive(true);
        // Needed on each run, because the fade at the end of the previous one left the alpha at 0.
        jackpotAnimation->SetAlpha(1);
    }
    co_await platform::WaitSeconds{JackpotLead};
    if (!self) co_return;
    if (actionInBetween) actionInBetween();
    co_await platform::WaitSeconds{JackpotCountLead};
    if (!self) co_return;
    // The count starts only after the action and a further pause, so the action's changes come
    // first.
    if (jackpotValue) jackpotValue->UpdateValueWithAnimation(jackpot);
    co_await platform::WaitSeconds{JackpotHold};
    if (!self) co_return;
    if (jackpotAnimation) {
        auto fade = platform::WaitForTween(platform::FadeTo(*jackpotAnimation, 0, JackpotFade));
        co_await fade;
        if (!self) co_return;
    }
    // Reset once the celebration has faded, so the return to 0 is not seen and the next jackpot
    // counts up from there.
    if (jackpotValue) jackpotValue->UpdateValueWithAnimation(0);
    if (jackpotAnimation) jackpotAnimation->gameObject().SetActive(false);
    auto show = ShowBetPanel(true);
    co_await std::move(show);
}

}  // namespace game
