/*
 * Runs the presentation as nested coroutines: the round routine awaits the sticky session, which
 * awaits each reel stop, spawn and hit display in turn. Fades, counters and sounds are started
 * without waiting. Spawned views collect in _stickySymbols, are matched by cell when the last hits
 * are shown, and leave the list at the session's end. The result travels by shared pointer, which
 * keeps it alive while a routine is suspended.
 */
#include "slots/machines/DodozOvov/ui/DodozOvovSlotUI.h"

#include "foundation/sound/SoundController.h"
#include "foundation/sound/SoundsExtensions.h"
#include "platform/tween/UiTweens.h"

namespace game {

using platform::Routine;

void DodozOvovSlotUI::Awake() {
    BaseSlotUI::Awake();
    if (reelsAnimationController) reelsAnimationController->Initialize(*this);
}

// Reels showing 3, 4, 2, 6, 3 and 5 symbols give 3 × 4 × 2 × 6 × 3 × 5 = 2160 ways. A reel without
// symbols makes the product 0.
void DodozOvovSlotUI::UpdateLinesAmount(const SlotGrid& screen) {
    std::int64_t ways = 1;
    for (const auto& reel : screen) ways *= static_cast<std::int64_t>(reel.size());
    _waysCounted.push_back(ways);
    if (linesLeft) linesLeft->UpdateValueWithAnimation(ways);
    if (linesRight) linesRight->UpdateValueWithAnimation(ways);
}

// The callers test _bonusGameActive first, so the switch count grows only on real changes. The
// flag changes at once, while the pictures take bonusGameTransitionTime to follow.
void DodozOvovSlotUI::SwitchBonusGameMode(bool on) {
    _bonusGameActive = on;
    ++_lookSwitches;
    if (SoundController::instanceExists()) {
        if (on)
            SoundController::ChangeBackgroundMusic(bonusGameSoundtrack);
        else
            SoundController::ChangeBackgroundMusicToSceneDefault();
    }
    const float alpha = on ? 1.0f : 0.0f;
    if (backgroundBonusGame) platform::FadeTo(*backgroundBonusGame, alpha, bonusGameTransitionTime);
    if (frameBonusGame) platform::FadeTo(*frameBonusGame, alpha, bonusGameTransitionTime);
}

Routine DodozOvovSlotUI::RoundSimulationResultAnimation(std::shared_ptr<const BaseSlotRoundResult> round,
                                                       std::int64_t freeSpinsCount) {
    // The count still includes the round about to play: 3 is announced as 2, and a count of 1
    // marks the last round in the check at the end.
    NotifyFreeSpinsCountUpdated(freeSpinsCount - 1);
    UpdateLinesAmount(round->FirstDraw);
    if (freeSpinsCount <= 0) {
        if (reelsAnimationController) co_await reelsAnimationController->ShowReelsAnimation(round->FirstDraw, std::nullopt);
        TakeDisplayedSymbolsFromReels();
        co_await ShowLineHits(round->LineHitResults);
        co_await ShowScatterFreeSpinHits(round->ScatterHitResults);
    } else {
        if (!_bonusGameActive) SwitchBonusGameMode(true);
        co_await ShowStickySymbolsSession(round);
    }
    if (_bonusGameActive && freeSpinsCount == 1) SwitchBonusGameMode(false);
}

Routine DodozOvovSlotUI::ShowStickySymbolsSession(std::shared_ptr<const BaseSlotRoundResult> round) {
    const auto* own = dynamic_cast<const DodozOvovRoundResult*>(round.get());
    // A result of another type, or one without a sticky session, returns here before any reel
    // moves.
    if (own == nullptr || !own->StickySymbolsRoundResult()) co_return;
    const auto& respins = own->StickySymbolsRoundResult()->Respins;
    for (std::size_t i = 0; i < respins.size(); ++i) {
        if (reelsAnimationController)
            co_await reelsAnimationController->ShowReelsAnimation(respins[i].SymbolsState, std::nullopt);
        TakeDisplayedSymbolsFromReels();
        co_await SpawnStickySymbols(respins[i].AddedStickySymbolsPositions);
        if (i + 1 == respins.size()) co_await ShowLineHitsWithStickySymbols(respins[i].LineHitResults);
    }
    // The views are moved out and the list cleared before the fades start, so the next session
    // begins with an empty list; clear is needed because a moved-from vector has no guaranteed
    // content.
    auto views = std::move(_stickySymbols);
    _stickySymbols.clear();
    for (const auto& view : views)
        if (view) view->DestroyWithFade();
}

// entries refers into the round that the awaiting session holds, so it stays valid across the
// wait.
Routine DodozOvovSlotUI::SpawnStickySymbols(const std::vector<DodozOvovStickyEntry>& entries) {
    if (entries.empty() || !stickySymbolView || !stickyLayer) co_return;
    const auto* config = Configuration();
    const std::int32_t rows = config != nullptr && !config->ReelsSizes().empty() ? config->ReelsSizes().front() : 1;
    const auto size = SymbolSize();
    for (const auto& [cell, symbol] : entries) {
        // At least 1, because tall also divides rows below; a symbol size of 0 counts as one row.
        const std::int32_t tall = symbol != nullptr ? std::max(1, symbol->symbolSize) : 1;
        auto view = stickySymbolView.Instantiate(stickyLayer->gameObject().ref());
        if (auto rect = view->gameObject().GetComponent<platform::RectTransform>()) {
            // With a central pivot the position below names the view's middle: reel 0 lands at
            // -2.5 cell widths and reel 5 at 2.5.
            rect->SetPivot({0.5f, 0.5f});
            view->InitializeStickySymbol(size.x, size.y, symbol, tall);
            // Six reels centred on the layer's origin.
            rect->SetAnchoredPosition({(static_cast<float>(cell.first) - 2.5f) * size.x,
                                       (static_cast<float>(rows / tall) - 1.5f - static_cast<float>(cell.second)) *
                                           static_cast<float>(tall) * size.y});
        } else {
            view->InitializeStickySymbol(size.x, size.y, symbol, tall);
        }
        // ShowLineHitsWithStickySymbols finds the view by this cell.
        view->Position = cell;
        SoundsExtensions::PlaySound(stickySymbolSound);
        _stickySymbols.push_back(view);
    }
    // One wait covers the whole batch, so three new symbols still take 0.7 s.
    co_await platform::WaitSeconds{SpawnWait};
}

Routine DodozOvovSlotUI::ShowLineHitsWithStickySymbols(const std::vector<KVSlotLinesHitResult>& hits) {
    // ShowLineHits works on DisplayedSymbols, so the sticky views are swapped in for its run only
    // and this copy puts the reels' own symbols back afterwards.
    const SymbolViewsGrid displayed = DisplayedSymbols;
    for (const auto& hit : hits)
        for (const auto& [reel, index] : hit.HitPositions)
            for (const auto& view : _stickySymbols) {
                if (!view || view->Position != DodozOvovCell{reel, index}) continue;
                const auto r = static_cast<std::size_t>(reel), k = static_cast<std::size_t>(index);
                // A negative reel or index became a huge unsigned number in the casts, so these
                // two comparisons reject it as well.
                if (r < DisplayedSymbols.size() && k < DisplayedSymbols[r].size()) DisplayedSymbols[r][k] = view;
            }
    co_await ShowLineHits(hits);
    DisplayedSymbols = displayed;
}

}  // namespace game
