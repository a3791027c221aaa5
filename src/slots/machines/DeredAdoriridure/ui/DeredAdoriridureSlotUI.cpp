/*
 * Presents an already computed round as a chain of coroutines. RoundSimulationResultAnimation
 * picks the path: a plain round, a single mystery screen or a respin chain. The mystery paths
 * share _mysterySymbols, the list that RevealAll and CoverAll walk, and DisplayedSymbols, which
 * has to be refreshed after a reel stop before cells are looked up in it. Sticky views gather in
 * the list until RemoveStickySymbols empties it.
 */
#include "slots/machines/DeredAdoriridure/ui/DeredAdoriridureSlotUI.h"

#include "slots/machines/DeredAdoriridure/DeredAdoriridureRoundResult.h"
#include "slots/machines/DeredAdoriridure/DeredAdoriridureSlotController.h"

namespace game {

void DeredAdoriridureSlotUI::Awake() {
    BaseSlotUI::Awake();
    if (reelsAnimationController) reelsAnimationController->Initialize(*this);
    // The configuration may still be unset after this, so the pointer is looked up again at the
    // start of a round's presentation.
    if (auto* controller = dynamic_cast<DeredAdoriridureSlotController*>(SlotController()))
        _config = &controller->Configuration();
}

void DeredAdoriridureSlotUI::UpdateVisibleSymbols() { TakeDisplayedSymbolsFromReels(); }

platform::Routine DeredAdoriridureSlotUI::RoundSimulationResultAnimation(std::shared_ptr<const BaseSlotRoundResult> round,
                                                                        std::int64_t freeSpinsCount) {
    // The count passed on leaves out the spin now being shown: 3 becomes 2, and the 0 of a paid
    // round becomes -1.
    NotifyFreeSpinsCountUpdated(freeSpinsCount - 1);
    auto* controller = dynamic_cast<DeredAdoriridureSlotController*>(SlotController());
    if (controller != nullptr) _config = &controller->Configuration();
    const auto* mysteryRound = dynamic_cast<const DeredAdoriridureRoundResult*>(round.get());
    // A round of another type, or a missing configuration, is shown without any mystery steps,
    // since those steps dereference both.
    if (mysteryRound == nullptr || _config == nullptr) {
        co_await PresentPlainRound(round, freeSpinsCount, reelsAnimationController.get(), false);
    } else if (!mysteryRound->MysteryRoundResult().Respins().empty()) {
        co_await ShowMysterySymbolsSession(round);
    } else {
        const auto& mystery = mysteryRound->MysteryRoundResult();
        // FirstDraw already holds the final symbols, so stopping on it would give away the reveal.
        // It is used only when the round has no original screen.
        if (reelsAnimationController)
            co_await reelsAnimationController->ShowReelsAnimation(
                mystery.OriginalSymbolsState() ? *mystery.OriginalSymbolsState() : round->FirstDraw, std::nullopt);
        // Has to follow the stop, because ShowMysterySymbolsRound finds the reels' mystery views
        // through DisplayedSymbols.
        UpdateVisibleSymbols();
        co_await ShowMysterySymbolsRound(round, freeSpinsCount != 0);
    }
    // A count of 1 marks the last free spin, after which the sticky views kept between free spins
    // are taken down.
    if (freeSpinsCount == 1) RemoveStickySymbols();
    if (controller != nullptr)
        SwitchReelsForFreeSpins(*round, freeSpinsCount, controller->FreeSpinsSymbolsProvider(), controller->SymbolsProvider());
}

platform::Routine DeredAdoriridureSlotUI::ShowMysterySymbolsRound(std::shared_ptr<const BaseSlotRoundResult> round,
                                                                 bool freeSpin) {
    // The caller has checked the type with dynamic_cast, so the static cast holds. The coroutine
    // keeps its own shared pointer to the round, which keeps this reference valid across the
    // waits.
    const auto& mystery = static_cast<const DeredAdoriridureRoundResult&>(*round).MysteryRoundResult();
    static const std::vector<SlotPosition> none;
    const auto& positions = mystery.MysterySymbolsPositions() ? *mystery.MysterySymbolsPositions() : none;
    bool anyMystery = false;
    if (!freeSpin) {
        for (const auto& [reel, row] : positions) {
            const auto r = static_cast<std::size_t>(reel);
            const auto w = static_cast<std::size_t>(row);
            // A negative index turns into a huge unsigned value, so the upper bound check rejects
            // it as well.
            if (r >= DisplayedSymbols.size() || w >= DisplayedSymbols[r].size()) continue;
            auto* shown = dynamic_cast<SlotDeredAdoriridureMysterySymbolView*>(DisplayedSymbols[r][w].get());
            if (shown == nullptr) continue;
            auto view = shown->RefAs<SlotDeredAdoriridureMysterySymbolView>();
            // ShowMysteryLineHits later uses this position to find the view's cell in
            // DisplayedSymbols.
            view->Position = {reel, row};
            _mysterySymbols.push_back(view);
        }
        // Decided by the positions and not by the views found, so the reveal and cover waits also
        // run when no listed cell holds a mystery view.
        anyMystery = !positions.empty();
    } else {
        co_await SpawnStickySymbols(positions, _config->MysterySymbolScatter());
        // The list also holds sticky views from earlier free spins, so a spin that adds no
        // position still reveals and covers those.
        anyMystery = !_mysterySymbols.empty();
    }
    if (anyMystery) co_await RevealAll(mystery.DrawnSymbol());
    co_await ShowMysteryLineHits(round->LineHitResults, freeSpin);
    if (anyMystery) {
        co_await platform::WaitSeconds{HitsShownWait};
        co_await CoverAll();
    }
    co_await ShowScatterFreeSpinHits(round->ScatterHitResults);
    // The reels' own views stay with the reels; sticky views stay for the next free spin.
    if (!freeSpin) _mysterySymbols.clear();
}

platform::Routine DeredAdoriridureSlotUI::ShowMysterySymbolsSession(std::shared_ptr<const BaseSlotRoundResult> round) {
    const auto& mystery = static_cast<const DeredAdoriridureRoundResult&>(*round).MysteryRoundResult();
    const auto& screens = mystery.Respins();
    for (std::size_t i = 0; i < screens.size(); ++i) {
        const auto& screen = screens[i];
        if (reelsAnimationController) co_await reelsAnimationController->ShowReelsAnimation(screen.SymbolsState(), std::nullopt);
        UpdateVisibleSymbols();
        // These hits belong to the first screen and are shown before sticky views are placed over
        // its cells.
        if (i == 0 && mystery.InitialRespinsMysterySymbolsLineHitResults())
            co_await ShowLineHits(*mystery.InitialRespinsMysterySymbolsLineHitResults());
        // Only newly added cells get views, while earlier ones stay in the list. If the first
        // screen adds 3 and the second adds 1, the second reveal turns 4 views.
        co_await SpawnStickySymbols(screen.AddedMysterySymbolsPositions(), _config->MysterySymbolLine());
        co_await RevealAll(screen.DrawnSymbol());
        co_await ShowMysteryLineHits(screen.LineHitResults(), false);
        co_await platform::WaitSeconds{RespinScreenWait};
        co_await CoverAll();
    }
    RemoveStickySymbols();
}

platform::Routine DeredAdoriridureSlotUI::SpawnStickySymbols(const std::vector<SlotPosition>& positions,
                                                            const SlotSymbol* mysterySymbol) {
    // Leaving here also skips the spawn wait, so a screen without new cells goes straight on to
    // its reveal.
    if (positions.empty() || !mysterySymbolView || !stickyLayer) co_return;
    const auto size = SymbolSize();
    for (const auto& [reel, row] : positions) {
        auto view = mysterySymbolView.Instantiate(stickyLayer->gameObject().ref());
        if (auto rect = view->gameObject().GetComponent<platform::RectTransform>()) {
            rect->SetPivot({0.5f, 0.5f});
            // Reel 2, row 1 is the middle of the five by three grid and lands on the layer's
            // origin. Reel 0, row 2 lands at minus two symbol widths and minus one symbol height.
            // The centred pivot makes this point the middle of the cell.
            rect->SetAnchoredPosition({size.x * static_cast<float>(reel - 2), size.y * static_cast<float>(1 - row)});
        }
        view->InitializeMysterySymbol(size);
        view->Init(mysterySymbol);
        view->Position = {reel, row};
        _mysterySymbols.push_back(view);
    }
    co_await platform::WaitSeconds{SpawnWait};
}

platform::Routine DeredAdoriridureSlotUI::RevealAll(const SlotSymbol* symbol) {
    for (const auto& view : _mysterySymbols)
        if (view) view->SetSymbol(symbol);
    // One wait covers all the views, so they turn together however many there are.
    co_await platform::WaitSeconds{RevealWait};
}

platform::Routine DeredAdoriridureSlotUI::CoverAll() {
    for (const auto& view : _mysterySymbols)
        if (view) view->CoverMysterySymbolWithAnimation();
    co_await platform::WaitSeconds{CoverWait};
}

platform::Routine DeredAdoriridureSlotUI::ShowMysteryLineHits(const std::vector<KVSlotLinesHitResult>& hits,
                                                             bool freeSpin) {
    // A copy of the whole grid, because entries are overwritten below and have to be put back once
    // the hits have played.
    const SymbolViewsGrid displayed = DisplayedSymbols;
    std::vector<platform::Ref<SlotDeredAdoriridureMysterySymbolView>> changed;
    for (const auto& hit : hits) {
        for (const auto& view : _mysterySymbols) {
            // Symbols are compared by pointer, and a view is matched by its symbol alone, not by
            // the cells of the hit.
            if (!view || view->SymbolUnderneath() != hit.HitSymbol) continue;
            view->OverrideSymbol(hit.HitSymbol);
            const auto r = static_cast<std::size_t>(view->Position.first);
            const auto w = static_cast<std::size_t>(view->Position.second);
            if (r < DisplayedSymbols.size() && w < DisplayedSymbols[r].size()) DisplayedSymbols[r][w] = view;
            changed.push_back(view);
        }
    }
    co_await ShowLineHits(hits);
    // Has to be the mystery symbol the views stood for: the scatter one in free spins, the line
    // one in paid rounds and respin chains.
    const SlotSymbol* mystery = freeSpin ? _config->MysterySymbolScatter() : _config->MysterySymbolLine();
    // The views get their mystery symbol back here, before the callers go on to CoverAll.
    for (const auto& view : changed)
        if (view) view->OverrideSymbol(mystery);
    DisplayedSymbols = displayed;
}

void DeredAdoriridureSlotUI::RemoveStickySymbols() {
    // The reels' own views are never in the list outside a paid round's presentation.
    auto views = std::move(_mysterySymbols);
    // The member list is empty before the first fade starts, so a later reveal or cover cannot
    // reach a view that is on its way out.
    _mysterySymbols.clear();
    for (const auto& view : views)
        if (view) view->DestroyWithFade();
}

}  // namespace game
