/*
 * Runs both transitions as coroutines that wait for one step before starting the next, with shared
 * helpers for the scenery swap and the fade-in. Start has to record the machine's resting x before
 * an entry runs, because the drive's target and the return are both computed from it. Missing
 * scene references skip their step, and each routine stops after a wait if the component is gone.
 */
#include "slots/machines/Brumbly/ui/BrumblyScreenTransition.h"

#include <memory>

#include "foundation/extensions/AnimatorExtensions.h"
#include "foundation/sound/SoundsExtensions.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/WaitForTween.h"
#include "platform/tween/UiTweens.h"

namespace game {

using platform::Routine;


void BrumblyScreenTransition::Start() {
    if (machineScreen) _machineScreenStartXPos = machineScreen->localPosition().x;
}

void BrumblyScreenTransition::ShowElements(bool bonus) {
    for (const auto& element : normalGameScreenElements)
        if (element) element->SetActive(!bonus);
    for (const auto& element : bonusGameScreenElements)
        if (element) element->SetActive(bonus);
}

// The wait lasts as long as the longest clip on the animator, whichever one the trigger starts, so
// a shorter clip is followed by a pause. Without an animator it ends at once.
Routine BrumblyScreenTransition::WaitForScenery(const char* trigger) {
    if (!bonusGameTransitionAnimator) co_return;
    bonusGameTransitionAnimator->SetTrigger(trigger);
    co_await platform::WaitSeconds{AnimatorExtensions::GetMaxAnimationTimeOfAllClips(*bonusGameTransitionAnimator)};
}

Routine BrumblyScreenTransition::FadeInWithBoard() {
    // The fade is started without waiting and runs beside the board's tween, which has the same
    // duration; without a board controller a plain wait of that length stands in.
    if (slotMachineCanvasGroup) platform::FadeTo(*slotMachineCanvasGroup, 1, boardVisibilityChangeAnimationDuration);
    if (boardVisibilityController) {
        auto show = platform::WaitForTween(boardVisibilityController->ShowBoard(boardVisibilityChangeAnimationDuration));
        co_await show;
    } else {
        co_await platform::WaitSeconds{boardVisibilityChangeAnimationDuration};
    }
    // However the tweens were cut short, the machine ends fully shown.
    if (slotMachineCanvasGroup) slotMachineCanvasGroup->SetAlpha(1);
}

Routine BrumblyScreenTransition::RunBonusGameEntryScreenTransition() {
    // A Ref to the component itself, tested after waits because the scene may destroy the object
    // while the coroutine is suspended.
    const auto self = RefAs<BrumblyScreenTransition>();
    const float distance = distancePoint ? distancePoint->localPosition().x : 0;
    if (boardVisibilityController) {
        auto hide = platform::WaitForTween(boardVisibilityController->HideBoard(boardVisibilityChangeAnimationDuration));
        co_await hide;
    }
    if (!self) co_return;
    SoundsExtensions::PlaySound(truckSound);
    co_await platform::WaitSeconds{TruckSoundLead};
    if (!self) co_return;
    if (screenWheel1) screenWheel1->ShowRotationAnimation();
    if (screenWheel2) screenWheel2->ShowRotationAnimation();
    if (machineScreen) {
        auto target = machineScreen->localPosition();
        // Half the screen's width past the resting x, less the distance point's x: rest 0, width
        // 1920 and point -1000 give 0 + 960 + 1000 = 1960.
        target.x = _machineScreenStartXPos + machineScreen->sizeDelta().x / 2 - distance;
        // Named first: temporaries inside a co_await expression are not safe with every compiler.
        const auto screen = machineScreen;
        // The tween's callbacks hold their own Ref to the screen and test it on each step, so they
        // don't depend on this component's members.
        platform::Tween drive = platform::Tweens::To<platform::Vector3>(
                                    [screen] { return screen ? screen->localPosition() : platform::Vector3{}; },
                                    [screen](const platform::Vector3& at) {
                                        if (screen) screen->SetLocalPosition(at);
                                    },
                                    target, screenPosTransitionAnimationDuration)
                                    .SetEase(platform::Ease::Linear);
        auto driving = platform::WaitForTween(drive);
        co_await driving;
        if (!self) co_return;
    }
    if (screenWheel1) screenWheel1->KillAnimation();
    if (screenWheel2) screenWheel2->KillAnimation();
    // Hidden before the jump back to the resting x, so that neither the jump nor the swap of
    // elements shows the machine.
    if (slotMachineCanvasGroup) slotMachineCanvasGroup->SetAlpha(0);
    if (machineScreen) {
        auto back = machineScreen->localPosition();
        back.x = _machineScreenStartXPos;
        machineScreen->SetLocalPosition(back);
    }
    ShowElements(true);
    auto entry = WaitForScenery(BonusEntryTrigger);
    co_await std::move(entry);
    if (!self) co_return;
    auto fadeIn = FadeInWithBoard();
    co_await std::move(fadeIn);
}

Routine BrumblyScreenTransition::RunBonusGameExitTransition() {
    const auto self = RefAs<BrumblyScreenTransition>();
    if (slotMachineCanvasGroup) platform::FadeTo(*slotMachineCanvasGroup, 0, boardVisibilityChangeAnimationDuration);
    if (boardVisibilityController) {
        auto hide = platform::WaitForTween(boardVisibilityController->HideBoard(boardVisibilityChangeAnimationDuration));
        co_await hide;
    } else {
        // Gives the fade started above its full time when there is no board tween to wait for; the
        // elements are swapped only afterwards.
        co_await platform::WaitSeconds{boardVisibilityChangeAnimationDuration};
    }
    if (!self) co_return;
    ShowElements(false);
    auto exit = WaitForScenery(BonusExitTrigger);
    co_await std::move(exit);
    if (!self) co_return;
    auto fadeIn = FadeInWithBoard();
    co_await std::move(fadeIn);
}

}  // namespace game
