/*
 * Presents a finished round: the reels spin to the drawn screen, the wilds feed the multiplier
 * counter, then line hits and scatter hits are shown. RoundSimulationResultAnimation runs these
 * steps in order as a coroutine. A paid round counts the wilds on the reels, while a free spin
 * puts overlays on the new sticky cells; both go through RunParticles and OnFlightArrived, which
 * share _flightsInProgress, and the round waits until that count is back at zero. The UI may be
 * destroyed during a wait, so self is tested after a suspension before members are used again.
 */
#include "slots/machines/VerureviVizoriz/ui/VerureviVizorizSlotUI.h"

#include <string>

#include "foundation/extensions/RectTransformExtensions.h"
#include "foundation/sound/SoundsExtensions.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"
#include "slots/machines/VerureviVizoriz/VerureviVizorizRoundResult.h"
#include "slots/machines/VerureviVizoriz/VerureviVizorizSlotController.h"
#include "slots/machines/common/FadeOutAndDestroy.h"
#include "slots/machines/common/OverlaysOnLines.h"
#include "slots/presentation/symbols/SymbolViewTemplates.h"

namespace game {

using platform::Ref;
using platform::Routine;

void VerureviVizorizSlotUI::Awake() {
    BaseSlotUI::Awake();
    if (reelsAnimationController) reelsAnimationController->Initialize(*this);
    // Stays null for another kind of configuration; the wild count and the overlays are then
    // skipped.
    _configuration = dynamic_cast<const VerureviVizorizConfiguration*>(Configuration());
    const auto* controller = SlotController();
    const auto* checker = controller != nullptr ? controller->HitChecker() : nullptr;
    // The count falls back to 0 when the controller, its checker or the lines manager is missing.
    const auto lines = checker != nullptr && checker->LinesManager() != nullptr ? checker->LinesManager()->Lines().size() : 0;
    for (const auto& text : {linesAmountLeft, linesAmountRight})
        if (text) text->SetText(std::to_string(lines));
    ResetMultiplierView();
}

// The amount is added, not multiplied: at x1, a wild of 2 makes the counter x3.
void VerureviVizorizSlotUI::IncrementMultiplierView(std::int32_t amount) {
    SoundsExtensions::PlaySound(multiplierIncreaseSound);
    _shownMultiplier += amount;
    if (multiplierText) multiplierText->SetText("x" + std::to_string(_shownMultiplier));
}

void VerureviVizorizSlotUI::ResetMultiplierView() {
    _shownMultiplier = 1;
    if (multiplierText) multiplierText->SetText("x1");
}

// The counter grows first and the flight is released last, so a coroutine waiting for zero flights
// finds the final value. The pulse takes 0.3 + 0.2 + 0.3 = 0.8 seconds and is not waited for: the
// round may go on while the text is still scaling.
void VerureviVizorizSlotUI::OnFlightArrived(std::int32_t amount) {
    IncrementMultiplierView(amount);
    if (multiplierText)
        if (auto rect = multiplierText->gameObject().GetComponent<platform::RectTransform>())
            platform::Tweens::NewSequence()
                .Append(platform::ScaleTo(*rect, CounterPulseScale, CounterPulseDuration))
                .AppendInterval(CounterPulseDelay)
                .Append(platform::ScaleTo(*rect, 1.0f, CounterPulseDuration))
                .SetTarget(*rect);
    if (_flightsInProgress > 0) --_flightsInProgress;
}

float VerureviVizorizSlotUI::RunParticles(VerureviVizorizWildSymbol& view, std::int32_t amount) {
    // Counted before anything else, because without particles or a destination the arrival runs
    // inside this very call and takes the count down again.
    ++_flightsInProgress;
    view.StartScatterSymbolHitAnimation(view.hitAnimationDuration);
    // The arrival may come after the UI is gone, so the callback holds a reference it can test
    // instead of a bare this.
    const auto self = RefAs<VerureviVizorizSlotUI>();
    auto arrived = [self, amount] {
        if (self) self->OnFlightArrived(amount);
    };
    const auto destination = multiplierText ? multiplierText->gameObject().GetComponent<platform::RectTransform>()
                                            : Ref<platform::RectTransform>();
    if (directionalParticles && destination)
        directionalParticles->StartAnimation(view.ParticlesSource(), destination, EffectsContainer(), std::move(arrived));
    else
        arrived();
    return view.hitAnimationDuration;
}

// Starts a flight for every wild view on the reels at once, then waits for them. It reads
// DisplayedSymbols, so UpdateVisibleSymbols must have run for this screen. With wilds of 1 and 2
// the counter goes from x1 to x4, matching a round multiplier of 1 + 1 + 2. A screen without wilds
// returns at once, with no pause.
Routine VerureviVizorizSlotUI::ShowWildCountEffect() {
    std::vector<Ref<VerureviVizorizWildSymbol>> wilds;
    for (const auto& reel : DisplayedSymbols)
        for (const auto& view : reel)
            if (auto wild = view ? view->RefAs<VerureviVizorizWildSymbol>() : Ref<VerureviVizorizWildSymbol>()) wilds.push_back(wild);
    if (wilds.empty() || _configuration == nullptr) co_return;
    const auto self = RefAs<VerureviVizorizSlotUI>();
    for (const auto& wild : wilds) {
        const SlotSymbol* symbol = wild->Symbol();
        // A wild view whose symbol is none of the three kinds still pulses and flies, but adds 0.
        const std::int32_t amount = symbol == _configuration->TripleWildSymbol().wildSymbol ? _configuration->TripleWildSymbol().multiplier
                                    : symbol == _configuration->DoubleWildSymbol().wildSymbol ? _configuration->DoubleWildSymbol().multiplier
                                    : symbol == _configuration->SingleWildSymbol().wildSymbol ? _configuration->SingleWildSymbol().multiplier
                                                                                               : 0;
        RunParticles(*wild, amount);
    }
    // A minimum pause, even if all flights land sooner; the wait after it covers flights that take
    // longer.
    co_await platform::WaitSeconds{WildCountWait};
    if (!self) co_return;
    // A named awaiter: the lambda must outlive the suspension.
    platform::WaitUntil arrived{[self] { return !self || self->_flightsInProgress == 0; }};
    co_await arrived;
}

// Adds one overlay per cell without looking for one already there, so the cells must be newly
// sticky ones. Positions count from the middle cell (2, 1): cell (4, 0) lies two symbol widths
// right and one height up, cell (0, 2) two widths left and one height down.
void VerureviVizorizSlotUI::SpawnStickyWilds(const std::vector<SlotPosition>& cells,
                                             const VerureviVizorizWildSymbolConfig& kind) {
    if (cells.empty() || !stickyLayer || kind.wildSymbol == nullptr) return;
    const auto* found = SymbolViewTemplates::Current().Find(kind.wildSymbol->overrideSymbolView);
    // When no template is registered under the symbol's name, the general symbol view is tried; if
    // what it makes is not a wild view, it is destroyed below and the cell gets no overlay.
    const auto& viewTemplate = found != nullptr ? *found : SymbolView();
    const auto size = SymbolSize();
    const auto self = RefAs<VerureviVizorizSlotUI>();
    for (const auto& cell : cells) {
        auto made = viewTemplate.Instantiate(stickyLayer->gameObject().ref());
        auto view = made ? made->RefAs<VerureviVizorizWildSymbol>() : Ref<VerureviVizorizWildSymbol>();
        if (!view) {
            if (made) platform::GameObject::Destroy(made->gameObject().ref());
            continue;
        }
        view->Init(kind.wildSymbol);
        if (view->symbolImage && !kind.stickyWildSprite.empty()) view->symbolImage->SetSprite(kind.stickyWildSprite);
        auto& rect = view->rectTransform();
        rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        // With the pivot in the middle, the anchored position set further down names the centre of
        // the cell.
        RectTransformExtensions::SetPivotInPlace(&rect, {0.5f, 0.5f});
        view->ChangeTransparencyInstant(0);
        rect.SetSizeDelta(size);
        // ShowLineHitsOverStickyWilds finds the overlay by this cell.
        view->PositionOnScreen = cell;
        // The fade-in counts as a flight too. The caller starts waiting right after spawning, and
        // would otherwise see zero and go on before the particles have even started.
        ++_flightsInProgress;
        const std::int32_t amount = kind.multiplier;
        auto viewRef = view;
        view->ChangeTransparency(1, view->fadeAnimationDuration).OnComplete([self, viewRef, amount] {
            if (!self || !viewRef) return;
            // The entry's own count gives way to the flight's.
            --self->_flightsInProgress;
            self->RunParticles(*viewRef, amount);
        });
        SoundsExtensions::PlaySound(view->hitSound, 1.5f);
        // Centres a grid of 5 reels and 3 rows on the layer's origin.
        rect.SetAnchoredPosition({size.x * static_cast<float>(cell.first - 2), size.y * static_cast<float>(1 - cell.second)});
        _stickyWilds.push_back(view);
        SoundsExtensions::PlaySound(stickyWildSound);
    }
}

// Swaps the overlays into DisplayedSymbols for the cells on winning lines, so that ShowLineHits
// animates them instead of the reel views hidden beneath, then puts the saved grid back. The hits
// are held by reference across the wait; the calling coroutine keeps their round alive.
Routine VerureviVizorizSlotUI::ShowLineHitsOverStickyWilds(const std::vector<KVSlotLinesHitResult>& hits) {
    const auto self = RefAs<VerureviVizorizSlotUI>();
    const SymbolViewsGrid saved = DisplayedSymbols;
    PutOverlaysOnLines(DisplayedSymbols, hits, [this](SlotPosition cell) {
        for (const auto& sticky : _stickyWilds)
            if (sticky && sticky->PositionOnScreen == cell) return Ref<KVSlotSymbolView>(sticky);
        return Ref<KVSlotSymbolView>();
    });
    co_await ShowLineHits(hits);
    if (self) DisplayedSymbols = saved;
}

// The list is emptied at once even when fading, so views still fading out no longer count as
// overlays and cannot be picked for line hits.
void VerureviVizorizSlotUI::RemoveStickyWilds(bool fade) {
    for (const auto& view : _stickyWilds) {
        if (!view) continue;
        if (fade)
            FadeOutAndDestroy(*view, view->gameObject().GetComponent<platform::CanvasGroup>(), view->fadeAnimationDuration);
        else
            platform::GameObject::Destroy(view->gameObject().ref());
    }
    _stickyWilds.clear();
}

// A freeSpinsCount of 0 marks the paid round and 1 the last free spin. The round is taken by
// value, so the shared pointer in the coroutine's frame keeps presented valid through every wait.
Routine VerureviVizorizSlotUI::RoundSimulationResultAnimation(std::shared_ptr<const BaseSlotRoundResult> round,
                                                             std::int64_t freeSpinsCount) {
    const auto self = RefAs<VerureviVizorizSlotUI>();
    const auto* presented = dynamic_cast<const VerureviVizorizRoundResult*>(round.get());
    auto* controller = dynamic_cast<VerureviVizorizSlotController*>(SlotController());
    // A round or controller of another kind gets the plain presentation, without multiplier or
    // overlays.
    if (presented == nullptr || controller == nullptr) {
        co_await PresentPlainRound(round, freeSpinsCount, reelsAnimationController.get(), true);
        co_return;
    }
    if (freeSpinsCount == 0) {
        ResetMultiplierView();
        // A chain cut short never reached its last free spin: nothing of it stays.
        RemoveStickyWilds(false);
    }
    // A paid round passes -1 here, the last free spin 0.
    NotifyFreeSpinsCountUpdated(freeSpinsCount - 1);
    if (reelsAnimationController) {
        co_await reelsAnimationController->ShowReelsAnimation(presented->FirstDraw, std::nullopt);
        if (!self) co_return;
    }
    // Must follow the spin: the wild count and the line hits work on the views now showing.
    UpdateVisibleSymbols();
    if (freeSpinsCount == 0) {
        co_await ShowWildCountEffect();
    } else if (_configuration != nullptr) {
        SpawnStickyWilds(presented->SingleStickyWildsPositions, _configuration->SingleWildSymbol());
        SpawnStickyWilds(presented->DoubleStickyWildsPositions, _configuration->DoubleWildSymbol());
        SpawnStickyWilds(presented->TripleStickyWildsPositions, _configuration->TripleWildSymbol());
        platform::WaitUntil arrived{[self] { return !self || self->_flightsInProgress == 0; }};
        co_await arrived;
    }
    if (!self) co_return;
    // The counter shows the multiplier that pays this round, whatever the flights made of it.
    if (_shownMultiplier != presented->RoundMultiplier) {
        _shownMultiplier = presented->RoundMultiplier;
        if (multiplierText) multiplierText->SetText("x" + std::to_string(_shownMultiplier));
    }
    co_await ShowLineHitsOverStickyWilds(presented->LineHitResults);
    if (!self) co_return;
    co_await ShowScatterSymbolHits(presented->ScatterHitResults, SlotSymbol::KVPayoutType::COINS);
    if (!self) co_return;
    co_await ShowScatterFreeSpinHits(presented->ScatterHitResults);
    if (!self) co_return;
    // If the last free spin wins more, the overlays stay for the spins to come.
    if (freeSpinsCount == 1 && presented->WonFreeSpins() == 0) RemoveStickyWilds(true);
    SwitchReelsForFreeSpins(*presented, freeSpinsCount, controller->BonusGameSymbolsProvider(), controller->SymbolsProvider());
}

}  // namespace game
