/*
 * Drives the bonus screen from results already worked out: it only displays them and decides
 * nothing about the win. InitBonusGame sets the starting counters, each respin passes through
 * UpdateUiAfterStandardBonusGameSpin, and the final spins only update the cups.
 * ToStandardGameTransition hides it all behind a mask. The routines wait on tweens and timers, so
 * those that touch members after a wait hold a reference to the component and stop once it is
 * gone.
 */
#include "slots/machines/Ruvudevuv/ui/RuvudevuvBonusGameUi.h"

#include <algorithm>

#include "foundation/sound/SoundController.h"
#include "foundation/sound/SoundsExtensions.h"
#include "platform/engine/GameObject.h"
#include "platform/services/Log.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"
#include "platform/tween/WaitForTween.h"
#include "slots/presentation/symbols/KVSlotSymbolView.h"

namespace game {

using platform::Routine;

void RuvudevuvBonusGameUi::InitBonusGame() {
    _shown = true;
    // The multiplier starts at 1 and the wilds at 0, the same values from which the controller
    // starts counting the respins.
    if (collectedMultiplierScreen) {
        collectedMultiplierScreen->UpdateCounterValue(1);
        collectedMultiplierScreen->gameObject().SetActive(true);
    }
    if (collectedWildsScreen) {
        collectedWildsScreen->UpdateCounterValue(0);
        collectedWildsScreen->gameObject().SetActive(true);
    }
    if (spinsScreen) spinsScreen->ShowInitialStateForBonusGameRound();
}

Routine RuvudevuvBonusGameUi::ToBonusGameTransition() {
    if (bonusBackgroundObject) bonusBackgroundObject->SetActive(true);
    // The length stays 0 without an animator or a matching clip, so a missing clip is logged and
    // the transition goes on without holding up the game.
    float length = 0;
    if (backgroundToBonusAnimator) {
        backgroundToBonusAnimator->SetTrigger(ToBonusGameAnimationTrigger);
        const auto* controller = backgroundToBonusAnimator->runtimeAnimatorController();
        const auto* clip = controller != nullptr ? controller->FindClip(backgroundToBonusAnimationCLip) : nullptr;
        if (clip == nullptr)
            platform::Log::Error("There is no selected Animation Clip in Animator!");
        else
            length = clip->length;
    }
    if (SoundController::instanceExists() && bonusGameBackgroundSound)
        SoundController::ChangeBackgroundMusic(bonusGameBackgroundSound);
    co_await platform::WaitSeconds{length};
}

void RuvudevuvBonusGameUi::FlyStar(const KVSlotSymbolView& view, const platform::Ref<RuvudevuvBonusGameCounter>& counter) {
    // Counted before the checks, so the number also includes stars that could not be shown.
    ++_starsFlown;
    if (!flyingStarTemplate || !frontCanvas || !counter) return;
    auto rect = view.GetComponent<platform::RectTransform>();
    platform::Vector3 from = rect ? rect->position() : platform::Vector3{};
    // The star starts half the view's scaled height below its position: a height of 200 at a scale
    // of 0.5 lowers it by 50.
    if (rect) from.y -= rect->rect().height * rect->lossyScale().y / 2;
    auto star = flyingStarTemplate.Instantiate(frontCanvas->gameObject().ref());
    star->SetPosition(from);
    // Copied into a local so that the callback needs no access to this component, which may be
    // destroyed while the star is in flight.
    const float pulse = counterScaleAnimDuration;
    platform::MoveTo(*star, counter->CounterPosition, StarFlightDuration)
        .SetTarget(*star)
        .OnComplete([star, counter, pulse] {
            if (star) platform::GameObject::Destroy(star->gameObject().ref());
            // Each landing star adds 1 to its counter, so two stars raise it by 2 and the later
            // pulse replaces the earlier one.
            if (counter) (void)counter->ShowCounterTextScaleAnim(pulse);
        });
}

Routine RuvudevuvBonusGameUi::UpdateCounters(const RuvudevuvBonusGameResults::BonusGameRound& respin,
                                             const SymbolViewsGrid& views) {
    const auto self = RefAs<RuvudevuvBonusGameUi>();
    // The premium views grouped by symbol name, the groups in order of first appearance.
    std::vector<std::string> names;
    for (const auto& reel : views)
        for (const auto& view : reel)
            if (view && view->Symbol() != nullptr && view->Symbol()->isPremiumSymbol &&
                std::find(names.begin(), names.end(), view->Symbol()->symbolName) == names.end())
                names.push_back(view->Symbol()->symbolName);
    for (const auto& name : names) {
        if (!self) co_return;
        // Any premium symbol whose name is not the wild's counts as a multiplier.
        const auto counter = name == _bonusGameWildSymbolName ? collectedWildsScreen : collectedMultiplierScreen;
        for (const auto& reel : views)
            for (const auto& view : reel)
                if (view && view->Symbol() != nullptr && view->Symbol()->symbolName == name) FlyStar(*view, counter);
        // Played once for each group, however many stars it sends off.
        SoundsExtensions::PlaySound(starInstantiationSound);
        // The stars land; their counter pulses meanwhile.
        co_await platform::WaitSeconds{StarFlightDuration};
        if (!self) co_return;
        SoundsExtensions::PlaySound(multiplierIncrementSound);
        co_await platform::WaitSeconds{counterScaleAnimDuration};
    }
    if (!self) co_return;
    // The stars count one by one and know no cap, so the stored values are set at the end. A
    // multiplier of 9 with three stars counts up to 12, and a cap of 10 brings it back to 10. This
    // also covers stars that never flew.
    if (collectedMultiplierScreen) collectedMultiplierScreen->UpdateCounterValue(respin.MultiplierValue);
    if (collectedWildsScreen) collectedWildsScreen->UpdateCounterValue(respin.CollectdWildsCount);
}

Routine RuvudevuvBonusGameUi::UpdateUiAfterStandardBonusGameSpin(const RuvudevuvBonusGameResults::BonusGameRound& respin,
                                                                 const SymbolViewsGrid& views) {
    const auto self = RefAs<RuvudevuvBonusGameUi>();
    // The counters finish before the cups change, so the two animations do not overlap.
    co_await UpdateCounters(respin, views);
    if (!self) co_return;
    if (spinsScreen) co_await spinsScreen->UpdateCupsCount(respin.RespinsLeft);
    if (!self) co_return;
    // A respin that reset the count is held longer, by ResetWait on top of the usual RespinWait.
    if (respin.RespinsReset) {
        co_await platform::WaitSeconds{ResetWait};
        if (!self) co_return;
        if (spinsScreen) co_await spinsScreen->UpdateCupsCount(RuvudevuvBonusGameResults::RespinsAfterReset);
        co_await platform::WaitSeconds{RespinWait};
    } else {
        co_await platform::WaitSeconds{RespinWait};
    }
}

Routine RuvudevuvBonusGameUi::StartFinalRound() {
    if (spinsScreen) co_await spinsScreen->ShowInitialStateForFinalRounds();
}

Routine RuvudevuvBonusGameUi::UpdateUiAfterFinalRoundSpin(const RuvudevuvBonusGameResults::FinalRound& spin) {
    // SpinsLeft already excludes the spin just shown, so the last final spin passes 0 and the last
    // cup fades out.
    if (spinsScreen) co_await spinsScreen->UpdateCupsCount(spin.SpinsLeft);
}

Routine RuvudevuvBonusGameUi::ToStandardGameTransition() {
    const auto self = RefAs<RuvudevuvBonusGameUi>();
    // Without a mask there is nothing to hide the change behind, so the screen is switched off at
    // once.
    if (!darkMaskDissolve) {
        HideBonusGameUi();
        co_return;
    }
    const auto mask = darkMaskDissolve;
    mask->SetEffectFactor(1);
    mask->gameObject().SetActive(true);
    // Both functions hold their own reference to the mask and check it, since the tween calls them
    // on later frames when the mask may be gone.
    const auto factor = [mask] { return mask ? mask->effectFactor() : 0.0f; };
    const auto setFactor = [mask](const float& value) {
        if (mask) mask->SetEffectFactor(value);
    };
    // The factor runs from 1 to 0, pauses, and runs back to 1. The bonus screen is hidden at the
    // turning point, when the factor reaches 0, and the mask is switched off only after the second
    // half.
    auto sequence = platform::Tweens::NewSequence()
                        .Append(platform::Tweens::To<float>(factor, setFactor, 0.0f, MaskDissolveDuration)
                                    .SetTarget(*mask)
                                    .OnComplete([self] {
                                        // The tween belongs to the mask and not to this component,
                                        // so the component is checked before it is used.
                                        if (self) self->HideBonusGameUi();
                                    }))
                        .AppendInterval(MaskPause)
                        .Append(platform::Tweens::To<float>(factor, setFactor, 1.0f, MaskDissolveDuration).SetTarget(*mask))
                        .OnComplete([mask] {
                            if (mask) mask->gameObject().SetActive(false);
                        });
    co_await platform::WaitForTween(sequence);
}

// Called directly when there is no mask, otherwise from the middle of the dissolve. Every part is
// optional and checked on its own, so one missing reference does not keep the others on screen.
void RuvudevuvBonusGameUi::HideBonusGameUi() {
    _shown = false;
    if (backgroundToBonusAnimator) backgroundToBonusAnimator->SetTrigger(ToIdleAnimationTrigger);
    if (bonusBackgroundObject) bonusBackgroundObject->SetActive(false);
    if (collectedWildsScreen) collectedWildsScreen->gameObject().SetActive(false);
    if (collectedMultiplierScreen) collectedMultiplierScreen->gameObject().SetActive(false);
    if (spinsScreen) spinsScreen->Hide();
}

}  // namespace game
