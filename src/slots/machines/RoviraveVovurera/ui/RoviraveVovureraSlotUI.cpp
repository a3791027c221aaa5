/*
 * Plays an already computed round: the reels stop or the bonus game runs respin by respin, then
 * the hits are shown, then a transition may lead into or out of the bonus game. The reels and the
 * displayed views are both indexed by reel number, with empty refs for other types so that the
 * indices still match. The cached views are those of the last UpdateVisibleSymbols call, so it
 * must run again after the reels stop or cells are held, before a view is touched.
 */
#include "slots/machines/RoviraveVovurera/ui/RoviraveVovureraSlotUI.h"

#include "foundation/sound/SoundController.h"
#include "foundation/sound/SoundsExtensions.h"
#include "platform/services/Log.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"
#include "platform/tween/WaitForTween.h"
#include "slots/machines/RoviraveVovurera/RoviraveVovureraSlotController.h"

namespace game {

using platform::Routine;

void RoviraveVovureraSlotUI::Awake() {
    BaseSlotUI::Awake();
    _reels.clear();
    for (const auto& reel : Reels()) {
        auto* sticky = dynamic_cast<StickyReel*>(reel.get());
        // An empty ref keeps the place of a reel that is not sticky; skipping it would shift the
        // later reels against hit.Line.
        _reels.push_back(sticky != nullptr ? sticky->RefAs<StickyReel>() : platform::Ref<StickyReel>{});
    }
    if (reelsAnimationController) reelsAnimationController->Initialize(*this);
}

void RoviraveVovureraSlotUI::UpdateVisibleSymbols() {
    TakeDisplayedSymbolsFromReels();
    _displayedPtSymbols.clear();
    for (const auto& reel : DisplayedSymbols) {
        auto& views = _displayedPtSymbols.emplace_back();
        for (const auto& view : reel) {
            auto* own = dynamic_cast<RoviraveVovureraSymbolView*>(view.get());
            views.push_back(own != nullptr ? own->RefAs<RoviraveVovureraSymbolView>()
                                           : platform::Ref<RoviraveVovureraSymbolView>{});
        }
    }
}

Routine RoviraveVovureraSlotUI::RoundSimulationResultAnimation(std::shared_ptr<const BaseSlotRoundResult> round,
                                                              std::int64_t freeSpinsCount) {
    // The spin being shown is already taken off: with 5 free spins the counter goes to 4.
    NotifyFreeSpinsCountUpdated(freeSpinsCount - 1);
    if (round->HasBonusGameResult()) {
        co_await StartBonusGameSequence(round, freeSpinsCount);
    } else {
        if (reelsAnimationController) co_await reelsAnimationController->ShowReelsAnimation(round->FirstDraw, std::nullopt);
        UpdateVisibleSymbols();
    }
    co_await ShowLineHits(round->LineHitResults);
    co_await ShowScatterFreeSpinHits(round->ScatterHitResults);
    const bool wonFreeSpins = round->WonFreeSpins() > 0;
    // A count of 0 is a paid round, so winning free spins enters the bonus game. A count of 1 is
    // the last free spin, which leaves it unless more were won. A win at a count of 3 does
    // neither, as the bonus game is already on.
    if (freeSpinsCount == 0 && wonFreeSpins) co_await DoBonusGameTransition(true);
    if (freeSpinsCount == 1 && !wonFreeSpins) co_await DoBonusGameTransition(false);
}

Routine RoviraveVovureraSlotUI::StartBonusGameSequence(std::shared_ptr<const BaseSlotRoundResult> round,
                                                      std::int64_t freeSpinsCount) {
    // The caller has checked HasBonusGameResult. The round is taken by value, so the shared
    // pointer keeps this reference valid across the waits below.
    const auto& game = *static_cast<const RoviraveVovureraRoundResult&>(*round).BonusGameRound();
    for (const auto& respin : game.Respins) {
        SetStandardTimeScale();
        RestoreAutoSpinsTimeScale();
        if (reelsAnimationController)
            co_await reelsAnimationController->ShowReelsAnimation(respin.SymbolsDraw, respin.SymbolsDrawWithStickySymbols);
        UpdateVisibleSymbols();
        co_await platform::WaitSeconds{RespinStopWait};
        for (const auto& hit : respin.NewLineHits) {
            for (std::int32_t i = 0; i < hit.Length(); ++i) {
                const auto r = static_cast<std::size_t>(i);
                // The whole line is held on the reels first. A hit of length 3 on line {1, 0, 2}
                // holds row 1 of reel 0, row 0 of reel 1 and row 2 of reel 2; the views are then
                // fetched again before they are marked one by one.
                if (r < _reels.size() && _reels[r] && r < hit.Line.size()) (void)_reels[r]->SetSymbolSticky(hit.Line[r]);
            }
            UpdateVisibleSymbols();
            for (std::int32_t i = 0; i < hit.Length(); ++i) {
                const auto r = static_cast<std::size_t>(i);
                if (r >= _displayedPtSymbols.size() || r >= hit.Line.size()) continue;
                const auto w = static_cast<std::size_t>(hit.Line[r]);
                if (w >= _displayedPtSymbols[r].size()) continue;
                const auto& view = _displayedPtSymbols[r][w];
                // Cells shared with an earlier hit cost no time: two lines of three new cells with
                // one in common take 5 waits, 1.25 s, and not 6.
                if (!view || view->IsSticky()) continue;
                SoundsExtensions::PlaySound(stickySymbolSound);
                view->SetSticky(true);
                co_await platform::WaitSeconds{StickyWait};
            }
        }
        co_await TryToStartBonusGameFreeSpinHitAnimation(respin.WonFreeSpins, freeSpinsCount);
    }
    // The reels release their cells first, then the views are fetched again and lose their sticky
    // backgrounds, so nothing stays held for the next round.
    for (const auto& reel : _reels)
        if (reel) reel->UnsetAllSymbolsSticky();
    UpdateVisibleSymbols();
    for (const auto& reel : _displayedPtSymbols)
        for (const auto& view : reel)
            if (view) view->SetSticky(false);
}

Routine RoviraveVovureraSlotUI::TryToStartBonusGameFreeSpinHitAnimation(std::int32_t wonFreeSpins,
                                                                       std::int64_t freeSpinsCount) {
    if (wonFreeSpins == 0) co_return;
    SoundsExtensions::PlaySound(LineHitSound());
    bool any = false;
    for (const auto& reel : _displayedPtSymbols)
        for (const auto& view : reel)
            if (view && view->Symbol() != nullptr && view->Symbol()->payoutType == SlotSymbol::KVPayoutType::FREE_SPINS) {
                view->AnimateHit(FreeSpinsHitDuration);
                any = true;
            }
    // The flashes start together, so one wait covers them all; with no free-spins symbol on screen
    // there is nothing to wait for.
    if (any) co_await platform::WaitSeconds{FreeSpinsHitDuration};
    co_await TryToShowFreeSpinsEffect();
    CanChangeTimeScale = true;
    // Counts the new spins and takes off the current one: 5 with 3 won shows 7.
    NotifyFreeSpinsCountUpdated(freeSpinsCount + wonFreeSpins - 1);
}

Routine RoviraveVovureraSlotUI::DoBonusGameTransition(bool into) {
    ++_transitions;
    LockAcceleration();
    auto* controller = dynamic_cast<RoviraveVovureraSlotController*>(SlotController());
    // Without the machine's own controller the reels keep their draw, while the music and the
    // background still change.
    if (controller != nullptr)
        OverrideSymbolsProviderForAllReels(into ? controller->BonusGameSymbolsProvider() : controller->SymbolsProvider());
    if (SoundController::instanceExists()) {
        if (into)
            SoundController::ChangeBackgroundMusic(bonusGameAudioClip);
        else
            SoundController::ChangeBackgroundMusicToSceneDefault();
    }
    if (bonusGameBackgroundAnimator) bonusGameBackgroundAnimator->SetBool("BonusGame", into);
    auto sequence = platform::Tweens::NewSequence();
    // Append queues a step and Join runs beside the last one. Hiding takes 0.5 s, the interval 5 s
    // and showing 0.5 s, which makes the 6 s of TransitionWait. The wait below is a fixed time and
    // does not follow the sequence, so these durations must be changed together.
    if (defaultScreenTransition) sequence = sequence.Append(defaultScreenTransition->Hide());
    if (palmAnimCanvasGroup) sequence = sequence.Join(platform::FadeTo(*palmAnimCanvasGroup, 0, PalmFadeDuration));
    sequence = sequence.AppendInterval(TransitionInterval);
    if (defaultScreenTransition) sequence = sequence.Append(defaultScreenTransition->Show());
    if (palmAnimCanvasGroup) sequence = sequence.Join(platform::FadeTo(*palmAnimCanvasGroup, 1, PalmFadeDuration));
    co_await platform::WaitSeconds{TransitionWait};
}

}  // namespace game
