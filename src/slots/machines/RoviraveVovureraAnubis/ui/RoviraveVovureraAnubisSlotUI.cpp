/*
 * Presents one finished round as a chain of coroutines. RoundSimulationResultAnimation drives it:
 * it stores the bet and the X cell, stops the reels, refreshes the displayed views, then awaits
 * line hits, cell flights, multiplier symbols and the jackpot in turn. The steps share the
 * counter's multiplier, which changes only through ShowCounter, so their order decides the values
 * shown. Routines that go on using the UI after a wait hold a reference to it and stop when it has
 * become empty.
 */
#include "slots/machines/RoviraveVovureraAnubis/ui/RoviraveVovureraAnubisSlotUI.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>

#include "foundation/sound/SoundsExtensions.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"
#include "slots/machines/RoviraveVovureraAnubis/RoviraveVovureraAnubisSlotController.h"
#include "slots/machines/RoviraveVovureraAnubis/ui/Symbols/RoviraveVovureraAnubisSymbolView.h"

namespace game {

using platform::Ref;
using platform::Routine;

// Pads to at least three digits and lets larger numbers grow: 7 gives "X007", 1234 gives "X1234".
// The longest int32 text takes 13 bytes with its terminator, so 16 are enough.
std::string RoviraveVovureraAnubisSlotUI::CounterText(std::int32_t multiplier) {
    char text[16];
    std::snprintf(text, sizeof text, "X%03d", multiplier);
    return text;
}

void RoviraveVovureraAnubisSlotUI::Awake() {
    BaseSlotUI::Awake();
    if (reelsAnimationController) reelsAnimationController->Initialize(*this);
    // Both fields may hold the same stop sequence, as the scene builder sets them; the comparison
    // keeps it from being initialised twice.
    if (bonusGameReelsAnimationController && bonusGameReelsAnimationController != reelsAnimationController)
        bonusGameReelsAnimationController->Initialize(*this);
    // Null when the configuration is of another type; the multiplier symbol step then returns at
    // once.
    _config = dynamic_cast<const RoviraveVovureraAnubisConfiguration*>(Configuration());
    // One rectangle is made here and reused for every cluster, inactive until a cluster needs it.
    if (clusterRectHitView && EffectsContainer()) {
        _clusterHitRect = clusterRectHitView.Instantiate(EffectsContainer()->gameObject().ref());
        if (_clusterHitRect) _clusterHitRect->gameObject().SetActive(false);
    }
    ShowCounter(1);
}

// The number is stored even without a label, so counting works the same when no text is set.
void RoviraveVovureraAnubisSlotUI::ShowCounter(std::int32_t multiplier) {
    _currentMultiplier = multiplier;
    if (multiplierText) multiplierText->SetText(CounterText(multiplier));
}

// Returns an empty reference for a cell off the screen, such as {-1, -1}. The reel is checked
// before it is used as an index, and the row against that reel's own length.
Ref<KVSlotSymbolView> RoviraveVovureraAnubisSlotUI::ViewAt(SlotPosition cell) const {
    const auto reel = static_cast<std::size_t>(cell.first);
    const auto row = static_cast<std::size_t>(cell.second);
    if (cell.first < 0 || cell.second < 0 || reel >= DisplayedSymbols.size() || row >= DisplayedSymbols[reel].size()) return {};
    return DisplayedSymbols[reel][row];
}

void RoviraveVovureraAnubisSlotUI::OnLineHit(const HitInfo& hitInfo) {
    BaseSlotUI::OnLineHit(hitInfo);
    const auto& cells = hitInfo.HitPositions();
    if (cells.empty()) return;
    // The distinct reels and rows give the cluster's bounding box, and the ordered sets put the
    // smallest first. Cells (0,1), (1,1) and (1,0) give two reels and two rows, so a box of 2 × 2
    // symbols with its corner at (0,0), a cell that is not itself in the cluster.
    std::set<std::int32_t> reels, rows;
    for (const auto& [reel, row] : cells) {
        reels.insert(reel);
        rows.insert(row);
    }
    const float lifetime = outlineDrawer ? outlineDrawer->OutlineLifeTime() : 0;
    const auto size = SymbolSize();
    if (_clusterHitRect)
        if (const auto corner = ViewAt({*reels.begin(), *rows.begin()})) {
            _clusterHitRect->gameObject().SetActive(true);
            // A symbol's position is the middle of its top edge, so half a width to the left is
            // the box's left side, and y is already its top.
            const auto position = corner->rectTransform().position();
            _clusterHitRect->Initialize(size.x * static_cast<float>(reels.size()), size.y * static_cast<float>(rows.size()),
                                        position.x - size.x / 2, position.y);
        }
    if (outlineDrawer) {
        outlineDrawer->ShowOutline(cells, DisplayedSymbols, size);
        ++_outlinesDrawn;
        // The callback runs after this method has returned, so it holds its own reference and
        // checks that the drawer still exists.
        const auto drawer = outlineDrawer;
        platform::Tweens::NewSequence().AppendInterval(lifetime).AppendCallback([drawer] {
            if (drawer) drawer->HideOutline();
        });
    }
    if (std::find(cells.begin(), cells.end(), _xSymbolPosition) == cells.end() || hitInfo.HitSymbol() == nullptr) return;
    SoundsExtensions::PlaySound(xSymbolHitSound);
    const std::int64_t payout = hitInfo.HitSymbol()->GetPayoutForChainHitLength(static_cast<std::int32_t>(cells.size()));
    // The bet is divided first, as the rectangle has always shown it.
    if (_clusterHitRect) _clusterHitRect->ShowValue(CheckedMul(payout, _currentBet / 100), _currentMultiplier, lifetime);
    ++_valuesShown;
}

// Works out from the elapsed time how many steps are due and runs those not yet done, so a slow
// frame catches up. With 100 steps in 0.5 seconds, 16 ms call for 3 steps. A total of zero or less
// runs them all at once, without waiting for a frame. The step function is taken by value so that
// the coroutine keeps its own copy across waits.
Routine RoviraveVovureraAnubisSlotUI::TimedSteps(std::int32_t n, double total, std::function<void(std::int32_t)> step) {
    const auto self = RefAs<RoviraveVovureraAnubisSlotUI>();
    const double start = platform::Time::time();
    std::int32_t done = 0;
    while (done < n) {
        std::int32_t due = n;
        if (total > 0) {
            co_await platform::NextFrame{};
            // Must precede the steps, because the callers' step functions capture the bare this
            // pointer.
            if (!self) co_return;
            const double elapsed = platform::Time::time() - start;
            // Once the time is up the count is set to n outright, so rounding cannot hold back the
            // last step.
            due = elapsed >= total ? n : std::min(n, static_cast<std::int32_t>(std::floor(elapsed / (total / n))));
        }
        for (; done < due; ++done) step(done);
    }
}

Routine RoviraveVovureraAnubisSlotUI::CountUpForMultiplier(std::int32_t value, MultiplierType type) {
    // The number of steps is fixed before counting starts, since each step changes the shown
    // multiplier. From 5, ADD 2 takes 2 steps to 7, and MULTIPLY 3 takes 5 × 2 = 10 steps to 15.
    const std::int64_t n = type == MultiplierType::ADD ? value : CheckedMul(_currentMultiplier, value - 1);
    // A negative count, as from multiplying by 0, becomes no steps, so the counter never goes down
    // here; a count too large for int32 is cut to its maximum.
    const auto steps = static_cast<std::int32_t>(std::clamp<std::int64_t>(n, 0, INT32_MAX));
    std::function<void(std::int32_t)> step = [this, steps](std::int32_t index) {
        ++_countUpSteps;
        ShowCounter(_currentMultiplier + 1);
        if (index + 1 == steps) SoundsExtensions::PlaySound(multiplierIncreaseSound);
    };
    auto counting = TimedSteps(steps, incrementationAnimationTime, step);
    co_await std::move(counting);
}

// From 5 it takes 4 steps, ending at 1, with the configured time divided by those 4. A counter
// already at 1 or below is left alone.
Routine RoviraveVovureraAnubisSlotUI::ResetMultiplierSteps() {
    if (_currentMultiplier < 2) co_return;
    std::function<void(std::int32_t)> step = [this](std::int32_t) {
        ++_countDownSteps;
        ShowCounter(_currentMultiplier - 1);
    };
    auto counting = TimedSteps(_currentMultiplier - 1, multiplierResetAnimTime, step);
    co_await std::move(counting);
}

// Starts one flight per cell of each winning cluster, 0.2 seconds apart, without waiting for the
// previous one to land. The round is held by reference, so the caller has to keep it alive until
// this ends.
Routine RoviraveVovureraAnubisSlotUI::SendCellsToCounter(const RoviraveVovureraAnubisRoundResult& round) {
    const auto self = RefAs<RoviraveVovureraAnubisSlotUI>();
    for (const auto& hit : round.LineHitResults) {
        for (const auto& cell : hit.HitPositions) {
            ++_flightsInProgress;
            ++_flightsStarted;
            co_await platform::WaitSeconds{CellFlightWait};
            if (!self) co_return;
            const auto view = ViewAt(cell);
            if (auto highlighted = view ? view->RefAs<RoviraveVovureraAnubisSymbolView>() : Ref<RoviraveVovureraAnubisSymbolView>())
                highlighted->StartRoutine(highlighted->OnClusterHitHighlight());
            SoundsExtensions::PlaySound(effectToMultiplierSound);
            // Runs when the particles land, perhaps after the UI is gone, hence the captured
            // reference. It adds 1 to the multiplier as it is at that moment, so overlapping
            // flights all count.
            auto arrived = [self] {
                if (!self) return;
                self->ShowCounter(self->_currentMultiplier + 1);
                SoundsExtensions::PlaySound(self->multiplierIncreaseSound);
                --self->_flightsInProgress;
            };
            const auto source = view ? view->gameObject().GetComponent<platform::RectTransform>() : Ref<platform::RectTransform>();
            // If the particles, the target or the cell's view is missing, the arrival runs at
            // once. The counter still rises, and the flight is still counted off, which the wait
            // below depends on.
            if (directionalParticles && multiplierPoint && source)
                directionalParticles->StartAnimation(source, multiplierPoint, EffectsContainer(), std::move(arrived));
            else
                arrived();
            co_await platform::WaitSeconds{CellFlightWait};
            if (!self) co_return;
        }
    }
    // Multiplier symbols are handled next and multiply the counter, so all the flights must have
    // landed first. The check on the UI ends the wait if it is destroyed meanwhile.
    platform::WaitUntil landed{[self] { return !self || self->_flightsInProgress == 0; }};
    co_await landed;
}

Routine RoviraveVovureraAnubisSlotUI::CreateAndSendMultiplierProjectile(Ref<platform::RectTransform> destination,
                                                                        Ref<platform::RectTransform> source, double duration,
                                                                        std::string text) {
    _projectileTexts.push_back(text);
    if (!projectileView || !EffectsContainer()) co_return;
    auto projectile = projectileView.Instantiate(EffectsContainer()->gameObject().ref());
    auto rect = projectile ? projectile->gameObject().GetComponent<platform::RectTransform>() : Ref<platform::RectTransform>();
    if (!rect) co_return;
    if (source) rect->SetPosition(source->position());
    projectile->SetContent(text);
    SoundsExtensions::PlaySound(effectToMultiplierSound);
    // The flag is shared by this routine and the completion callback, so it stays valid whichever
    // of them ends first.
    auto done = std::make_shared<bool>(false);
    // The fade-in and the move start together, and the fade-out follows the longer of the two.
    // With a duration of 0.7 the whole takes about 0.7 + 0.23 = 0.93 seconds.
    auto sequence = platform::Tweens::NewSequence().Append(projectile->Fade(1, duration / 3));
    if (destination) sequence = sequence.Join(platform::MoveTo(*rect, destination->position(), duration));
    sequence.Append(projectile->Fade(0, duration / 3)).OnComplete([projectile, done] {
        *done = true;
        if (projectile) platform::GameObject::Destroy(projectile->gameObject().ref());
    });
    platform::WaitUntil gone{[done] { return *done; }};
    co_await gone;
}

// Handles the symbols strictly one after another, because order changes the result: from 4, "+2"
// then "X3" gives 18, while the reverse gives 14.
Routine RoviraveVovureraAnubisSlotUI::ShowMultiplierSymbolScatterHits(const RoviraveVovureraAnubisRoundResult& round) {
    if (_config == nullptr) co_return;
    const auto self = RefAs<RoviraveVovureraAnubisSlotUI>();
    for (const auto& hit : round.ScatterHitResults) {
        if (hit.Symbol != _config->MultiplierSymbol().symbol) continue;
        for (const auto& instance : hit.HitSymbols) {
            // The serial number identifies this one instance among equal symbols; an instance with
            // no multiplier in the round is passed over.
            const auto* entry = round.MultiplierFor(instance.Serial());
            if (entry == nullptr) continue;
            Ref<KVSlotSymbolView> view;
            for (const auto& reel : DisplayedSymbols)
                for (const auto& shown : reel)
                    if (shown && shown->SymbolInstance().Serial() == instance.Serial()) view = shown;
            // The hit animation is not awaited, so it plays while the projectile is already
            // flying.
            if (view) view->StartScatterSymbolHitAnimation(static_cast<float>(MultiplierSymbolHitTime));
            const std::string text =
                (entry->MultiplierType() == MultiplierType::ADD ? "+" : "X") + std::to_string(entry->Value());
            // Named first: temporaries inside a co_await expression are not safe with every compiler.
            Ref<platform::RectTransform> source;
            // Without a view the source stays empty, and the projectile starts from where its
            // template puts it.
            if (view) source = view->gameObject().GetComponent<platform::RectTransform>();
            auto flight = CreateAndSendMultiplierProjectile(multiplierPoint, source, ProjectileFlightTime, text);
            co_await std::move(flight);
            if (!self) co_return;
            auto countUp = CountUpForMultiplier(entry->Value(), entry->MultiplierType());
            co_await std::move(countUp);
            if (!self) co_return;
        }
    }
}

// The sound and the wait take place even if no effect could be made. Nothing of the UI is used
// after the wait, so only the effect itself is checked.
Routine RoviraveVovureraAnubisSlotUI::ShowJackpot() {
    ++_jackpotEffects;
    Ref<platform::RectTransform> effect;
    if (jackpotEffectView && EffectsContainer()) effect = jackpotEffectView.Instantiate(EffectsContainer()->gameObject().ref());
    SoundsExtensions::PlaySound(jackpotSound);
    co_await platform::WaitSeconds{jackpotAnimationDuration};
    if (effect) platform::GameObject::Destroy(effect->gameObject().ref());
}

// A count of zero or less means a paid round, and 1 the last free spin. The shared pointer is
// taken by value and so keeps the round alive through every wait below.
Routine RoviraveVovureraAnubisSlotUI::RoundSimulationResultAnimation(std::shared_ptr<const BaseSlotRoundResult> round,
                                                                    std::int64_t freeSpinsCount) {
    const auto self = RefAs<RoviraveVovureraAnubisSlotUI>();
    const auto* presented = dynamic_cast<const RoviraveVovureraAnubisRoundResult*>(round.get());
    auto* controller = dynamic_cast<RoviraveVovureraAnubisSlotController*>(SlotController());
    // A round or controller of another type gets the plain presentation with the ordinary stops.
    if (presented == nullptr || controller == nullptr) {
        co_await PresentPlainRound(round, freeSpinsCount, reelsAnimationController.get(), true);
        co_return;
    }
    // A chain cut short never counted down.
    if (freeSpinsCount <= 0) ShowCounter(1);
    // Both are set before the line hits, because OnLineHit reads them to decide on and compute the
    // rectangle's value.
    _currentBet = presented->Bet();
    _xSymbolPosition = presented->XSymbolPosition;
    // Reports the spins left after this one: the last free spin reports 0 and a paid round with
    // count 0 reports -1.
    NotifyFreeSpinsCountUpdated(freeSpinsCount - 1);
    auto* stops = freeSpinsCount <= 0 || !bonusGameReelsAnimationController ? reelsAnimationController.get()
                                                                             : bonusGameReelsAnimationController.get();
    if (stops != nullptr) {
        co_await stops->ShowReelsAnimation(presented->FirstDraw, std::nullopt);
        if (!self) co_return;
    }
    // Only after the stop do the reels hold the round's symbols; the cell and serial lookups that
    // follow would otherwise search the previous screen.
    UpdateVisibleSymbols();
    for (const auto& reel : DisplayedSymbols)
        for (const auto& view : reel)
            if (auto multiplier = view ? view->RefAs<RoviraveVovureraAnubisMultiplierSymbolView>()
                                       : Ref<RoviraveVovureraAnubisMultiplierSymbolView>())
                if (const auto* entry = presented->MultiplierFor(multiplier->SymbolInstance().Serial()))
                    multiplier->SetMultiplierValue(entry->Value(), entry->MultiplierType());

    if (!presented->LineHitResults.empty() && screenHitAnimator) screenHitAnimator->SetTrigger(ScreenHitAnimationKey);
    co_await ShowLineHits(presented->LineHitResults);
    if (!self) co_return;
    // Cells raise the counter in free spins only, and after the line hits, so the cluster values
    // use the multiplier from before this round.
    if (freeSpinsCount > 0) {
        co_await SendCellsToCounter(*presented);
        if (!self) co_return;
    }
    co_await ShowScatterFreeSpinHits(presented->ScatterHitResults);
    if (!self) co_return;
    // Comes after the cell flights, so a multiplying symbol also multiplies what this round's
    // cells have added.
    co_await ShowMultiplierSymbolScatterHits(*presented);
    if (!self) co_return;
    co_await ShowScatterSymbolHits(presented->ScatterHitResults, SlotSymbol::KVPayoutType::COINS);
    if (!self) co_return;
    if (presented->IsJackpot) {
        co_await ShowJackpot();
        if (!self) co_return;
    }
    // Waits until every step that reads or raises the multiplier is done, then counts down before
    // the reels are switched.
    if (freeSpinsCount == 1) {
        co_await ResetMultiplierSteps();
        if (!self) co_return;
    }
    SwitchReelsForFreeSpins(*presented, freeSpinsCount, controller->BonusGameSymbolsProvider(), controller->SymbolsProvider());
}

}  // namespace game
