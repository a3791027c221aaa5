/*
 * Runs the presentation of a round as one coroutine, each step waiting for the one before it. The
 * multiplier is revealed before the reels stop, and the hits follow once the displayed symbols
 * have been taken from the reels. UpdateBonusGameUI runs twice per round, and _isInBonusGameState
 * makes it act only on a change.
 */
#include "slots/machines/VadadAvezurev/ui/VadadAvezurevSlotUI.h"

#include "foundation/sound/SoundController.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/UiTweens.h"
#include "slots/machines/VadadAvezurev/VadadAvezurevRoundResult.h"
#include "slots/machines/VadadAvezurev/ui/VadadAvezurevSymbolHitAnimation.h"
#include "slots/presentation/symbols/KVSlotSymbolView.h"

namespace game {

void VadadAvezurevSlotUI::Awake() {
    BaseSlotUI::Awake();
    if (reelsAnimationController) reelsAnimationController->Initialize(*this);
}

void VadadAvezurevSlotUI::UpdateVisibleSymbols() { TakeDisplayedSymbolsFromReels(); }

// Without a bonus clip the scene's default music is chosen even in the bonus state.
void VadadAvezurevSlotUI::UpdateSoundtrack(bool isBonusGame) {
    if (!SoundController::instanceExists()) return;
    if (isBonusGame && bonusGameSoundtrack)
        SoundController::ChangeBackgroundMusic(bonusGameSoundtrack);
    else
        SoundController::ChangeBackgroundMusicToSceneDefault();
}

void VadadAvezurevSlotUI::UpdateBonusGameUI(std::int64_t freeSpins) {
    const bool bonus = freeSpins > 0;
    // Without this check every free spin would set the music and start both fades again.
    if (bonus == _isInBonusGameState) return;
    _isInBonusGameState = bonus;
    UpdateSoundtrack(bonus);
    if (bonusGameBackground)
        platform::FadeTo(*bonusGameBackground, bonus ? 1.0f : 0.0f, bonusGameTransitionDuration).SetTarget(*this);
    if (multiplierScreen) multiplierScreen->UpdateBonusGameScreen(bonus, bonusGameTransitionDuration);
}

// The round is taken by value, so this coroutine shares its ownership and the hits stay valid
// across the waits.
platform::Routine VadadAvezurevSlotUI::RoundSimulationResultAnimation(std::shared_ptr<const BaseSlotRoundResult> round,
                                                                     std::int64_t freeSpinsCount) {
    NotifyFreeSpinsCountUpdated(freeSpinsCount - 1);
    // The machine's rounds always carry their multiplier; anything else is shown without a reveal.
    const auto* own = dynamic_cast<const VadadAvezurevRoundResult*>(round.get());
    if (multiplierScreen && own != nullptr && own->RoundMultiplier != nullptr)
        co_await multiplierScreen->AnimateMultiplierDraw(*own->RoundMultiplier, freeSpinsCount > 0);
    // freeSpinsCount still includes the spin being shown. With 1, the look is on here and goes off
    // at the end, where 0 is passed; with 3, both calls find it on and change nothing.
    UpdateBonusGameUI(freeSpinsCount);
    if (reelsAnimationController) co_await reelsAnimationController->ShowReelsAnimation(round->FirstDraw, std::nullopt);
    UpdateVisibleSymbols();
    co_await ShowLineHits(round->LineHitResults);
    co_await ShowScatterFreeSpinHits(round->ScatterHitResults);
    UpdateBonusGameUI(freeSpinsCount - 1);
}

void VadadAvezurevSlotUI::OnLineHit(const HitInfo& hitInfo) {
    BaseSlotUI::OnLineHit(hitInfo);
    for (const auto& [reel, row] : hitInfo.HitPositions()) {
        // OnLineHit reads DisplayedSymbols, so UpdateVisibleSymbols must have run for this round.
        // Positions outside the screen and empty cells are skipped.
        if (reel < 0 || static_cast<std::size_t>(reel) >= DisplayedSymbols.size()) continue;
        const auto& column = DisplayedSymbols[static_cast<std::size_t>(reel)];
        if (row < 0 || static_cast<std::size_t>(row) >= column.size() || !column[static_cast<std::size_t>(row)]) continue;
        auto& object = column[static_cast<std::size_t>(row)]->gameObject();
        auto pulse = object.GetComponent<VadadAvezurevSymbolHitAnimation>();
        // The pulse and its colour effect are added on a symbol's first hit and found again on
        // later ones. The effect must be assigned before StartAnimation, which does nothing
        // without it.
        if (!pulse) {
            pulse = object.AddComponent<VadadAvezurevSymbolHitAnimation>();
            pulse->imageHsvModifier = object.AddComponent<platform::HsvAdjustmentEffect>();
        }
        pulse->StartAnimation();
    }
}

}  // namespace game
