/*
 * Turns a finished round result into timed animation on the reels. RoundSimulationResultAnimation
 * stores the result in _round before the reels move, and the reel callbacks read it to give new
 * views their real values and to pulse or stick them as each reel stops. DisplayedSymbols, indexed
 * by reel and then row, is the grid the later steps look prizes up in, so it is refreshed whenever
 * the views on the reels change. The steps after the spin are coroutines awaited one after
 * another: line hits, payers, bonus entry, tally. Nothing here decides an outcome; the random
 * draws only fill passing symbols.
 */
#include "slots/machines/ZodiDovuVadozar/ui/ZodiDovuVadozarSlotUI.h"

#include <algorithm>

#include "foundation/random/WeightedRandom.h"
#include "foundation/sound/SoundController.h"
#include "foundation/sound/SoundsExtensions.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/UiTweens.h"
#include "platform/tween/WaitForTween.h"
#include "slots/machines/ZodiDovuVadozar/ZodiDovuVadozarSlotController.h"

namespace game {

using platform::Ref;
using platform::Routine;
using Direction = SlotZodiDovuVadozarBackgroundTransition::TransitionDirection;

namespace {

constexpr double kTallyPause = 0.5;
constexpr double kFade = 0.2;
// Seconds between two tally flights. ShowFinalBonusGameMultiplier also subtracts it from its
// closing wait, because its loop has already waited once after the last flight.
constexpr double kTallyFlightInterval = 0.2;
constexpr double kAfterPayers = 0.2;

// A decoration: the value a prize shows while the strips spin, drawn apart from the game's draws.
std::int32_t DecorationMultiplier(const std::vector<IntValueWeightPair>& table) {
    // With no table to draw from, the prize still shows a value, 1.
    if (table.empty()) return 1;
    return WeightedRandom::Draw(table, &IntValueWeightPair::Weight, true).value;
}

}  // namespace

void ZodiDovuVadozarSlotUI::Awake() {
    BaseSlotUI::Awake();
    if (reelsAnimationController) reelsAnimationController->Initialize(*this);
    _reels.clear();
    const auto& reels = Reels();
    for (std::size_t i = 0; i < reels.size(); ++i) {
        auto* sticky = dynamic_cast<StickyReel*>(reels[i].get());
        // A reel that is not sticky still gets an empty entry, so _reels[i] and Reels()[i] name
        // the same column.
        _reels.push_back(sticky != nullptr ? sticky->RefAs<StickyReel>() : Ref<StickyReel>{});
        if (!reels[i]) continue;
        // The callbacks hold a bare this, so the subscriptions are kept and disposed of in
        // OnDestroy.
        _reelSubscriptions.push_back(reels[i]->OnSymbolInstantiatedObservable().Subscribe(
            [this](const Ref<KVSlotSymbolView>& view) { OnSymbolInstantiated(view); }));
        // The reel's index is captured by value, since the event's own argument is ignored.
        _reelSubscriptions.push_back(
            reels[i]->OnReelAnimationCompletedObservable().Subscribe([this, i](std::int32_t) { OnReelStopped(i); }));
    }
}

void ZodiDovuVadozarSlotUI::Start() {
    BaseSlotUI::Start();
    // The grid has to be filled before the loop below, which walks it to reach the symbols
    // standing on the reels at the start.
    TakeDisplayedSymbolsFromReels();
    const auto* config = MachineConfig();
    if (config == nullptr) return;
    for (const auto& reel : DisplayedSymbols)
        for (const auto& view : reel) {
            auto* prize = dynamic_cast<ZodiDovuVadozarPrizeSymbolView*>(view.get());
            // Before the first spin no round exists, so ordinary prizes get a drawn value from the
            // paid-round table; jackpots are skipped because they show a label instead.
            if (prize != nullptr && IsPrize(prize->Symbol()) && config->PrizeJackpotSymbolConfigOf(prize->Symbol()) == nullptr)
                prize->SetBetMultiplier(DecorationMultiplier(config->normalPrizeSymbolsMultipliers));
        }
}

void ZodiDovuVadozarSlotUI::OnDestroy() {
    // The callbacks are cut before the base class tears down, so no reel event reaches a
    // half-destroyed UI.
    for (auto& subscription : _reelSubscriptions) subscription.Dispose();
    _reelSubscriptions.clear();
    BaseSlotUI::OnDestroy();
}

const ZodiDovuVadozarConfiguration* ZodiDovuVadozarSlotUI::MachineConfig() const {
    // Gives null when there is no configuration or it is of another type; callers test for that.
    return dynamic_cast<const ZodiDovuVadozarConfiguration*>(Configuration());
}

bool ZodiDovuVadozarSlotUI::IsPrize(const SlotSymbol* symbol) const {
    const auto* config = MachineConfig();
    if (config == nullptr || symbol == nullptr) return false;
    const auto& prizes = config->AllPrizeSymbols();
    // Prizes are matched by address, so the symbol has to be the configuration's own object and
    // not an equal copy.
    return std::find(prizes.begin(), prizes.end(), symbol) != prizes.end();
}

// Null stands for both a place outside the grid and a symbol that is not a prize. Callers cast
// signed positions to size_t, so a -1 becomes a huge index and fails the same bounds test. The
// pointer does not own the view; code that waits before using it takes a Ref first.
ZodiDovuVadozarPrizeSymbolView* ZodiDovuVadozarSlotUI::PrizeViewAt(std::size_t reel, std::size_t row) const {
    if (reel >= DisplayedSymbols.size() || row >= DisplayedSymbols[reel].size()) return nullptr;
    return dynamic_cast<ZodiDovuVadozarPrizeSymbolView*>(DisplayedSymbols[reel][row].get());
}

// Runs for each view a reel makes, including those that only pass by, and settles its look before
// it is seen to stop.
void ZodiDovuVadozarSlotUI::OnSymbolInstantiated(const Ref<KVSlotSymbolView>& view) {
    if (!view) return;
    auto* prize = dynamic_cast<ZodiDovuVadozarPrizeSymbolView*>(view.get());
    if (prize == nullptr || !IsPrize(view->Symbol())) {
        // During the respins ordinary symbols are drawn at half strength, so that the prizes stand
        // out.
        view->ChangeTransparencyInstant(DuringFreeSpins ? 0.5f : 1.0f);
        return;
    }
    view->ChangeTransparencyInstant(1);
    if (_round)
        if (const auto* landed = _round->NewPrizeOf(view->SymbolInstance())) {
            if (!landed->IsPrizeJackpotSymbol) prize->SetBetMultiplier(landed->BetMultiplier);
            return;
        }
    // No null test is needed: IsPrize gives false without a configuration, and the function would
    // have returned above.
    const auto* config = MachineConfig();
    if (config->PrizeJackpotSymbolConfigOf(view->Symbol()) != nullptr) return;
    prize->SetBetMultiplier(DecorationMultiplier(DuringFreeSpins ? config->bonusPrizeSymbolsMultipliers
                                                                 : config->normalPrizeSymbolsMultipliers));
}

void ZodiDovuVadozarSlotUI::OnReelStopped(std::size_t reel) {
    const auto& reels = Reels();
    if (reel >= reels.size() || !reels[reel]) return;
    if (DisplayedSymbols.size() < reels.size()) DisplayedSymbols.resize(reels.size());
    // The column is read again on each stop, because the spin has replaced its views; the lookups
    // below and the sticking depend on it.
    DisplayedSymbols[reel] = reels[reel]->VisibleSymbolViews();
    // Without a round there is nothing to match the views against, so only the grid is refreshed.
    if (!_round) return;
    if (DuringFreeSpins) {
        UpdateStickySymbols(reel, true);
        return;
    }
    bool any = false;
    for (const auto& view : DisplayedSymbols[reel]) {
        auto* prize = dynamic_cast<ZodiDovuVadozarPrizeSymbolView*>(view.get());
        if (prize == nullptr || _round->NewPrizeOf(prize->SymbolInstance()) == nullptr) continue;
        prize->ShowStopOnReelAnimation();
        any = true;
    }
    // One sound for the reel, however many prizes landed on it; in the respins UpdateStickySymbols
    // plays one for each prize.
    if (any) SoundsExtensions::PlaySound(prizeSymbolHitSound);
}

// Fixes this round's new prizes on one reel and puts the fixed copies into the grid. The animate
// flag adds the pulse and sound: a stopping reel passes true, the bonus entry false, because the
// trigger's prizes have already pulsed when they landed.
void ZodiDovuVadozarSlotUI::UpdateStickySymbols(std::size_t reel, bool animate) {
    if (reel >= _reels.size() || !_reels[reel] || !_round || reel >= DisplayedSymbols.size()) return;
    auto& column = DisplayedSymbols[reel];
    for (std::size_t row = 0; row < column.size(); ++row) {
        const auto& view = column[row];
        if (!view) continue;
        const auto* landed = _round->NewPrizeOf(view->SymbolInstance());
        // A row that is already held is passed over, so calling this again for the same reel makes
        // no second copy.
        if (landed == nullptr || _reels[reel]->HasStickySymbolAt(static_cast<std::int32_t>(row))) continue;
        auto copy = _reels[reel]->SetSymbolSticky(static_cast<std::int32_t>(row));
        auto* prize = dynamic_cast<ZodiDovuVadozarPrizeSymbolView*>(copy.get());
        // The value is set again on the copy, since from now on it is the view that represents the
        // prize.
        if (prize != nullptr && !landed->IsPrizeJackpotSymbol) prize->SetBetMultiplier(landed->BetMultiplier);
        // The grid has to point at the copy: payer flights and the tally find their prizes through
        // it, and would otherwise animate the view underneath.
        column[row] = copy;
        if (!animate) continue;
        if (prize != nullptr) prize->ShowStopOnReelAnimation();
        SoundsExtensions::PlaySound(prizeSymbolHitSound);
    }
}

Routine ZodiDovuVadozarSlotUI::RoundSimulationResultAnimation(std::shared_ptr<const BaseSlotRoundResult> round,
                                                             std::int64_t freeSpinsCount) {
    auto own = std::dynamic_pointer_cast<const ZodiDovuVadozarRoundResult>(round);
    if (!own) co_return;
    // Set before the reels start, because views made during the spin look up their values in it.
    _round = own;
    // The counter already treats this round as spent: a count of 5 is announced as 4.
    NotifyFreeSpinsCountUpdated(freeSpinsCount - 1);
    if (reelsAnimationController) co_await reelsAnimationController->ShowReelsAnimation(round->FirstDraw, std::nullopt);
    TakeDisplayedSymbolsFromReels();
    if (own->LastNewPrizeSymbolPosition) {
        const auto position = *own->LastNewPrizeSymbolPosition;
        if (auto* landing = PrizeViewAt(static_cast<std::size_t>(position.reel), static_cast<std::size_t>(position.row))) {
            ++_played.landingWaits;
            Ref<ZodiDovuVadozarPrizeSymbolView> view = landing->RefAs<ZodiDovuVadozarPrizeSymbolView>();
            // The reels can be at rest while the last prize is still pulsing, so line hits wait
            // for it. The Ref lets the wait end if the view is destroyed meanwhile.
            platform::WaitUntil landed{[view] { return !view || !view->DuringStopOnReelAnim(); }};
            co_await landed;
        }
    }
    co_await ShowLineHits(round->LineHitResults);
    if (!own->PayerRounds().empty()) co_await ShowPayerRounds(own);
    if (own->IsBonusGameHit) co_await SetupBonusGame();
    // The tally plays when the result breaks the bonus, or when this was the last free spin and it
    // won no more. With a count of 1, winning 3 spins carries on and winning 0 ends it. An unset
    // BreakBonusGame counts as false. The test follows the bonus entry, so one round can both
    // enter and finish.
    if (own->BreakBonusGame.value_or(false) || (freeSpinsCount == 1 && own->WonFreeSpins() == 0)) {
        if (own->IsBonusGameHit) ++_played.talliesInTheEntryRound;
        co_await ShowFinalTally(own);
    }
}

// The round is taken as a shared pointer by value, which keeps its data alive while the coroutine
// is suspended.
Routine ZodiDovuVadozarSlotUI::ShowPayerRounds(std::shared_ptr<const ZodiDovuVadozarRoundResult> round) {
    for (const auto& payerRound : round->PayerRounds()) {
        const auto& at = payerRound.PrizePayerSymbolPosition;
        auto* payer = PrizeViewAt(static_cast<std::size_t>(at.reel), static_cast<std::size_t>(at.row));
        if (payer == nullptr) continue;
        const auto& changes = payerRound.UpdatedPrizeSymbolsDataAfterPayment;
        for (std::size_t reel = 0; reel < changes.size(); ++reel)
            for (std::size_t row = 0; row < changes[reel].size(); ++row) {
                // An empty cell was not changed by this payer and gets no flight.
                if (!changes[reel][row]) continue;
                auto* target = PrizeViewAt(reel, row);
                if (target == nullptr) continue;
                _played.payerFlights.push_back(payer->ShownValue());
                // This is the prize's value after the payment, not the amount added: the target's
                // text is set to it when the flight lands.
                const std::int32_t raised = changes[reel][row]->BetMultiplier;
                const float update = prizeSymbolCoinsValueUpdateAnimationDuration;
                // The flight lands after this loop has moved on, so the callback holds a Ref and
                // checks that the target still exists.
                Ref<ZodiDovuVadozarPrizeSymbolView> targetRef = target->RefAs<ZodiDovuVadozarPrizeSymbolView>();
                payer->MovePayoutToDestination(target->CoinsValueTextPosition(), payerMultipliersMoveAnimContainer,
                                               payerMoveAnimationDuration, false, [targetRef, raised, update] {
                                                   if (targetRef) targetRef->UpdateMultiplierValueWithAnimation(raised, update);
                                               });
                co_await platform::WaitSeconds{payerPayoutsInterval};
            }
        // Lets the last flight land and its value finish updating before the next payer starts.
        // With three targets and the default times, flights leave at 0, 0.1 and 0.2 s, the last
        // update ends at 0.85 s, and the wait ends at 0.95 s.
        co_await platform::WaitSeconds{payerMoveAnimationDuration + prizeSymbolCoinsValueUpdateAnimationDuration};
    }
    co_await platform::WaitSeconds{kAfterPayers};
}

// Changes what the strips draw from and, with it, the draw effects, which are off during the
// bonus. With a controller of another type the providers stay as they are and only the effects
// change.
void ZodiDovuVadozarSlotUI::SwitchReelsProvider(bool bonus) {
    auto* controller = dynamic_cast<ZodiDovuVadozarSlotController*>(SlotController());
    if (controller != nullptr)
        OverrideSymbolsProviderForAllReels(bonus ? controller->BonusGameSymbolsProvider() : controller->SymbolsProvider());
    if (reelsAnimationController) reelsAnimationController->ChangeDrawEffectsEnabledState(!bonus);
}

Routine ZodiDovuVadozarSlotUI::SetupBonusGame() {
    ++_played.bonusEntries;
    SwitchReelsProvider(true);
    co_await TryToShowFreeSpinsEffect();
    if (SoundController::instanceExists()) SoundController::ChangeBackgroundMusic(bonusGameBackgroundMusic);
    co_await DoBonusTransition(Direction::BOTTOM);
    // Runs after the transition, over all reels, with _round still the round that triggered the
    // bonus, so its prizes are the ones held for the first respin.
    for (std::size_t reel = 0; reel < _reels.size(); ++reel) UpdateStickySymbols(reel, false);
    RestoreAutoSpinsTimeScale();
}

// Hides the machine, slides the background, then shows the machine again, each step waiting for
// the one before. The slide itself is not awaited, so a wait of the same length stands in for it.
// Entry goes to BOTTOM and the return to TOP.
Routine ZodiDovuVadozarSlotUI::DoBonusTransition(Direction direction) {
    if (defaultScreenTransition) {
        platform::Tween hide = defaultScreenTransition->Hide();
        co_await platform::WaitForTween(hide);
    }
    if (backgroundTransition) backgroundTransition->DoTransition(direction, backgroundTransitionDuration);
    co_await platform::WaitSeconds{backgroundTransitionDuration};
    if (defaultScreenTransition) {
        platform::Tween show = defaultScreenTransition->Show();
        co_await platform::WaitForTween(show);
    }
}

Routine ZodiDovuVadozarSlotUI::ShowFinalTally(std::shared_ptr<const ZodiDovuVadozarRoundResult> round) {
    ++_played.tallies;
    // The counter still holds the previous bonus's total, so it is set to 0 silently before the
    // overlay can be seen.
    if (bonusGameTotalMultiplier) bonusGameTotalMultiplier->UpdateMultiplierValue(0, false);
    LockAcceleration();
    co_await platform::WaitSeconds{kTallyPause};

    if (bonusGameTotalMultiplierEffect) bonusGameTotalMultiplierEffect->SetActive(true);
    // Undoes the move to the centre and the growth left by an earlier tally. The alphas are zeroed
    // in the same step, with no wait between, so the activated overlay does not flash up.
    if (bonusGameTotalMultiplier) bonusGameTotalMultiplier->SetOriginalPos();
    if (bonusGameTotalMultiplierEffectBackground) bonusGameTotalMultiplierEffectBackground->SetAlpha(0);
    if (bonusGameTotalMultiplierEffectCanvasGroup) bonusGameTotalMultiplierEffectCanvasGroup->SetAlpha(0);
    const auto& grid = round->AllPrizeSymbolsData();
    if (bonusGameFinishPrizeSymbolsContainer)
        for (std::size_t reel = 0; reel < grid.size(); ++reel)
            for (std::size_t row = 0; row < grid[reel].size(); ++row)
                if (grid[reel][row])
                    if (auto* view = PrizeViewAt(reel, row))
                        if (auto rect = view->gameObject().GetComponent<platform::RectTransform>()) {
                            // The world position is saved and put back around the change of
                            // parent, so that the prize stays where it was on screen while it
                            // moves above the dark background.
                            const auto world = rect->position();
                            view->gameObject().SetParent(bonusGameFinishPrizeSymbolsContainer->gameObject().ref());
                            rect->SetPosition(world);
                        }
    if (bonusGameTotalMultiplierEffectBackground) platform::FadeTo(*bonusGameTotalMultiplierEffectBackground, 1, kFade);
    if (bonusGameTotalMultiplierEffectCanvasGroup) platform::FadeTo(*bonusGameTotalMultiplierEffectCanvasGroup, 1, kFade);
    // The fades run on their own, so their length is waited out here before the pause.
    co_await platform::WaitSeconds{kFade};
    co_await platform::WaitSeconds{kTallyPause};

    co_await ShowFinalBonusGameMultiplier(round);
    co_await platform::WaitSeconds{kTallyPause};

    if (bonusGameTotalMultiplier) {
        bonusGameTotalMultiplier->DoAnchoredPosAnim({0, 0});
        // By default 1.5 s: half a second for the move to the centre and one second to read the
        // total.
        co_await platform::WaitSeconds{bonusGameTotalMultiplier->anchorPosAnimationDuration + 1.0};
    }
    if (bonusGameTotalMultiplierEffectBackground) platform::FadeTo(*bonusGameTotalMultiplierEffectBackground, 0, kFade);
    if (bonusGameTotalMultiplierEffectCanvasGroup) platform::FadeTo(*bonusGameTotalMultiplierEffectCanvasGroup, 0, kFade);
    co_await platform::WaitSeconds{kFade};
    co_await platform::WaitSeconds{kTallyPause};

    // Strips, music and held prizes are put back before the transition below.
    SwitchReelsProvider(false);
    if (SoundController::instanceExists()) SoundController::ChangeBackgroundMusicToSceneDefault();
    for (const auto& reel : _reels)
        if (reel) reel->UnsetAllSymbolsSticky();
    co_await DoBonusTransition(Direction::TOP);
    if (bonusGameTotalMultiplierEffect) bonusGameTotalMultiplierEffect->SetActive(false);
    // The grid still refers to the tallied views, so it is read again from the reels for the next
    // round.
    TakeDisplayedSymbolsFromReels();
}

// Walks the prizes reel by reel from the top index, launching one flight each and raising the
// total as each lands. The display is copied into a Ref that the callbacks share and test.
Routine ZodiDovuVadozarSlotUI::ShowFinalBonusGameMultiplier(std::shared_ptr<const ZodiDovuVadozarRoundResult> round) {
    std::int64_t total = 0;
    const auto& grid = round->AllPrizeSymbolsData();
    Ref<ZodiDovuVadozarTotalBonusGameMultiplier> display = bonusGameTotalMultiplier;
    platform::Vector3 target{};
    if (display)
        if (auto rect = display->gameObject().GetComponent<platform::RectTransform>()) target = rect->position();
    for (std::size_t reel = 0; reel < grid.size(); ++reel)
        for (std::size_t row = 0; row < grid[reel].size(); ++row) {
            if (!grid[reel][row]) continue;
            // As long as the interval between flights, so one shake is over when the next value
            // lands.
            if (display) display->shakeAnimationDuration = 0.2f;
            total += grid[reel][row]->BetMultiplier;
            _played.tallyFlights.emplace_back(grid[reel][row]->BetMultiplier, grid[reel][row]->IsPrizeJackpotSymbol);
            if (auto* view = PrizeViewAt(reel, row)) {
                // Each flight carries its own running total, because total has grown again by the
                // time it lands: prizes of 5, 10 and 2 show 5, 15 and 17.
                const std::int64_t shown = total;
                view->MovePayoutToDestination(target, bonusGameMultipliersMoveAnimContainer, payerMoveAnimationDuration,
                                              true, [display, shown] {
                                                  if (!display) return;
                                                  display->ShowShakeAnimation();
                                                  display->UpdateMultiplierValue(shown, true);
                                              });
                view->HidePayoutValueObject();
                view->DimSymbol();
            } else if (display) {
                // With no view to fly from, the value is still counted and shown at once, so the
                // final total stays right.
                display->UpdateMultiplierValue(total, false);
            }
            co_await platform::WaitSeconds{kTallyFlightInterval};
        }
    const double counter = display ? display->ValueUpdateAnimDuration() : 0.0;
    // The loop has already waited one interval after the last flight. With the scene's times, 0.5
    // - 0.2 + 0.3 gives 0.6 s: the rest of that flight and then the full count.
    co_await platform::WaitSeconds{payerMoveAnimationDuration - kTallyFlightInterval + counter};
}

}  // namespace game
