/*
 * Presents a finished round step by step: RoundSimulationResultAnimation runs the reels, wild
 * merges, hits, jackpot and bonus passages in a fixed order and waits for each before the next.
 * Outcomes are read from the round result; chance is used here just to pick which closed shield
 * opens by itself or gets the hand. The shield stage is driven from two sides, reel stops and taps
 * on one and a per-frame timer on the other, which meet in the shield queue, the list of closed
 * shields and _shieldPhase. Sticky wilds live across rounds in _stickyWildsByColumn until the exit
 * passage clears them. Routines hold a Ref to the UI and test it after a wait before going on,
 * because the UI can be destroyed meanwhile.
 */
#include "slots/machines/RovudoraDirOrezader/ui/RovudoraDirOrezaderSlotUI.h"

#include <algorithm>
#include <string>

#include "foundation/sound/SoundController.h"
#include "foundation/sound/SoundsExtensions.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/services/Random.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"
#include "platform/tween/WaitForTween.h"
#include "slots/machines/RovudoraDirOrezader/RovudoraDirOrezaderSlotController.h"
#include "slots/presentation/symbols/SymbolViewTemplates.h"

namespace game {

using platform::Ref;
using platform::Routine;
using ShieldView = RovudoraDirOrezaderSlotFreeSpinsShieldSymbolView;

namespace {

// The result is used directly as a vector index, so count must not be 0; both callers test the
// list for emptiness first.
int PickUniformly(std::size_t count) {
    return platform::Engine::Current().Service<platform::Random>().Range(0, static_cast<int>(count));
}

}  // namespace

void RovudoraDirOrezaderSlotUI::Awake() {
    BaseSlotUI::Awake();
    if (reelsAnimationController) reelsAnimationController->Initialize(*this);
    // Stays null when the configuration is of another type. The methods that use it test for that
    // and then skip their work or take a bonus of 0.
    _configuration = dynamic_cast<const RovudoraDirOrezaderConfiguration*>(Configuration());
    const auto* controller = SlotController();
    const auto* checker = controller != nullptr ? controller->HitChecker() : nullptr;
    // Without a controller, checker or lines manager the labels show 0.
    const auto lines = checker != nullptr && checker->LinesManager() != nullptr ? checker->LinesManager()->Lines().size() : 0;
    for (const auto& text : {linesAmountLeft, linesAmountRight, linesAmountBonusGame})
        if (text) text->SetText(std::to_string(lines));
    FillWildsByColumn();
    UpdateRoundMultiplier(1);
    const auto& reels = Reels();
    // The index i is kept in each subscription, so a missing reel leaves a gap and does not shift
    // the numbers of the reels after it.
    for (std::size_t i = 0; i < reels.size(); ++i)
        if (reels[i])
            _reelSubscriptions.push_back(
                reels[i]->OnReelAnimationCompletedObservable().Subscribe([this, i](std::int32_t) { OnReelStopped(i); }));
}

// The reel callbacks capture a raw this, so they must be disposed before the object goes away.
void RovudoraDirOrezaderSlotUI::OnDestroy() {
    for (auto& subscription : _reelSubscriptions) subscription.Dispose();
    _reelSubscriptions.clear();
    BaseSlotUI::OnDestroy();
}

void RovudoraDirOrezaderSlotUI::UpdateRoundMultiplier(std::int32_t value) {
    // The counter is stored even when there is no text to show it, since MultiplierStep adds to it
    // and ShownMultiplier reports it.
    _multiplierViewCounter = value;
    if (roundMultiplier) roundMultiplier->SetText("x" + std::to_string(value));
}

Ref<platform::RectTransform> RovudoraDirOrezaderSlotUI::MultiplierRect() const {
    return roundMultiplier ? roundMultiplier->gameObject().GetComponent<platform::RectTransform>() : Ref<platform::RectTransform>();
}

// Adds to the multiplier now on screen, so wilds that arrive one after another add up: from x1,
// two steps with a bonus of 1 show x2 and then x3. The text changes at once, while the pulse takes
// 0.3 s up, 0.2 s held and 0.3 s back.
void RovudoraDirOrezaderSlotUI::MultiplierStep(std::int32_t bonus, float pulse) {
    UpdateRoundMultiplier(_multiplierViewCounter + bonus);
    if (auto rect = MultiplierRect())
        platform::Tweens::NewSequence()
            .Append(platform::ScaleTo(*rect, pulse, PulseDuration))
            .AppendInterval(PulseHold)
            .Append(platform::ScaleTo(*rect, 1.0f, PulseDuration))
            .SetTarget(*rect);
}

// Empties the references only; the views themselves are destroyed in ClearStickyWilds.
void RovudoraDirOrezaderSlotUI::FillWildsByColumn() {
    for (auto& column : _stickyWildsByColumn) column.fill({});
}

// Resets all three stages of the wilds: single views are destroyed, while the columns and the
// large wild are scene objects that get reused, so they are only faded out. The slots must be
// emptied too, or the next free spins would start with columns that count as full.
void RovudoraDirOrezaderSlotUI::ClearStickyWilds() {
    for (const auto& view : _stickyWildsOnScreen)
        if (view) platform::GameObject::Destroy(view->gameObject().ref());
    _stickyWildsOnScreen.clear();
    FillWildsByColumn();
    if (largeStickyWildSymbol && largeStickyWildSymbol->gameObject().activeSelf()) largeStickyWildSymbol->FadeOut(ClearFadeDelay);
    for (const auto& entry : stickyWildsColumns)
        if (entry.column && entry.column->gameObject().activeSelf()) entry.column->FadeOut(ClearFadeDelay);
}

// Puts one wild view on the sticky layer for each position and files those on the middle reels for
// merging. When there is nothing to place it returns before the wait, so the round is not held up.
Routine RovudoraDirOrezaderSlotUI::SpawnStickyWilds(const std::vector<SlotPosition>& positions) {
    if (positions.empty() || !stickyLayer || _configuration == nullptr || _configuration->WildSymbol() == nullptr) co_return;
    const auto* wild = _configuration->WildSymbol();
    // The wild's own view template is preferred; the general symbol view is used when none is
    // found.
    const auto* found = SymbolViewTemplates::Current().Find(wild->overrideSymbolView);
    const auto& viewTemplate = found != nullptr ? *found : SymbolView();
    const auto size = SymbolSize();
    const auto self = RefAs<RovudoraDirOrezaderSlotUI>();
    const std::int32_t bonus = _configuration->SingleWildMultiplierBonus();
    for (const auto& position : positions) {
        const auto [x, y] = position;
        auto made = viewTemplate.Instantiate(stickyLayer->gameObject().ref());
        auto view = made ? made->RefAs<RovudoraDirOrezaderSlotWildSymbolView>() : Ref<RovudoraDirOrezaderSlotWildSymbolView>();
        if (!view) {
            // An instance without the wild view component cannot take part in merging, so it is
            // removed again and its position skipped.
            if (made) platform::GameObject::Destroy(made->gameObject().ref());
            continue;
        }
        view->Init(wild);
        view->gameObject().SetName("StickyWild" + std::to_string(x) + std::to_string(y));
        view->InitializeStickyWildSymbol(position, size);
        // The multiplier rises when this callback runs, not when the view is created. The callback
        // may outlive the UI, hence the test of self.
        view->EnterWithAnimation(MultiplierRect(), diceParticles, [self, bonus] {
            if (self) self->MultiplierStep(bonus, StickyWildPulse);
        });
        // Reel 2, row 1 is the layer's centre and rows count downwards. With symbols of 100 by
        // 100, position (3, 0) lands at (100, 100) and (1, 2) at (-100, -100).
        view->rectTransform().SetAnchoredPosition({size.x * static_cast<float>(x - 2), size.y * static_cast<float>(1 - y)});
        _stickyWildsOnScreen.push_back(view);
        // Only reels 1 to 3 and rows 0 to 2 have a slot: reel 3, row 0 goes to [2][0]. A wild on
        // another reel stays a single view and never merges.
        if (x >= 1 && x <= 3 && y >= 0 && y < 3)
            _stickyWildsByColumn[static_cast<std::size_t>(x - 1)][static_cast<std::size_t>(y)] = view;
    }
    // One wait covers all the wilds, since they enter side by side.
    co_await platform::WaitSeconds{StickyWildsWait};
}

Routine RovudoraDirOrezaderSlotUI::MergeStickyWildsToColumn() {
    // The slots stay filled after a merge, so without this test the columns hidden behind the
    // large wild would be merged again in the next free round.
    if (largeStickyWildSymbol && largeStickyWildSymbol->gameObject().activeSelf()) co_return;
    const auto self = RefAs<RovudoraDirOrezaderSlotUI>();
    const std::int32_t bonus = _configuration != nullptr ? _configuration->ColumnWildMultiplierBonus() : 0;
    for (std::size_t c = 0; c < _stickyWildsByColumn.size(); ++c) {
        const auto& slots = _stickyWildsByColumn[c];
        // A column merges only when all three of its slots are filled. Slots can fill over several
        // rounds, as they are kept between them.
        if (std::any_of(slots.begin(), slots.end(), [](const auto& slot) { return !slot; })) continue;
        // Slot column c stands for reel c + 1, so c = 0 looks for the entry with columnIndex 1.
        // The order of the entries in the editor does not matter.
        const auto entry = std::find_if(stickyWildsColumns.begin(), stickyWildsColumns.end(),
                                        [c](const StickyWildColumn& e) { return e.columnIndex == static_cast<std::int32_t>(c) + 1; });
        // A column already on screen was merged in an earlier round; skipping it keeps its bonus
        // from being added twice.
        if (entry == stickyWildsColumns.end() || !entry->column || entry->column->gameObject().activeSelf()) continue;
        const auto column = entry->column;
        for (const auto& wild : slots) wild->ExitWithAnimation();
        // The single wilds play their exit first, and the column appears only after 0.6 s.
        co_await platform::WaitSeconds{ColumnExitWait};
        if (!self || !column) co_return;
        ++_columnMerges;
        column->gameObject().SetActive(true);
        column->EnterWithAnimation(MultiplierRect(), diceParticles, [self, bonus] {
            if (self) self->MultiplierStep(bonus, ColumnPulse);
        });
        co_await platform::WaitSeconds{ColumnEntryWait};
        if (!self) co_return;
        // The single wilds are hidden, not destroyed: their references must stay in the slots,
        // because the large merge reads them to see that the column is full.
        for (const auto& wild : _stickyWildsByColumn[c])
            if (wild) wild->gameObject().SetActive(false);
    }
}

Routine RovudoraDirOrezaderSlotUI::MergeStickyWildsColumnsToLargeWild() {
    if (!largeStickyWildSymbol || largeStickyWildSymbol->gameObject().activeSelf()) co_return;
    // All nine slots must be filled. The slots are checked, not the column views, so this has to
    // run after MergeStickyWildsToColumn has shown the columns.
    for (const auto& column : _stickyWildsByColumn)
        if (std::any_of(column.begin(), column.end(), [](const auto& slot) { return !slot; })) co_return;
    const auto self = RefAs<RovudoraDirOrezaderSlotUI>();
    for (const auto& entry : stickyWildsColumns)
        if (entry.column) entry.column->ExitWithAnimation();
    co_await platform::WaitSeconds{LargeExitWait};
    if (!self || !largeStickyWildSymbol) co_return;
    ++_largeWildMerges;
    const std::int32_t bonus = _configuration != nullptr ? _configuration->LargeWildMultiplierBonus() : 0;
    largeStickyWildSymbol->gameObject().SetActive(true);
    largeStickyWildSymbol->EnterWithAnimation(MultiplierRect(), diceParticles, [self, bonus] {
        if (self) self->MultiplierStep(bonus, LargeWildPulse);
    });
    // The columns are switched off only after the large wild is active, so the reels are not left
    // bare between the two.
    for (const auto& entry : stickyWildsColumns)
        if (entry.column) entry.column->gameObject().SetActive(false);
    co_await platform::WaitSeconds{LargeEntryWait};
    if (!self || !screenTransition) co_return;
    // The treasury passage follows the merge itself, so it plays once, in the round that completes
    // the large wild, and not in later rounds that find it already shown.
    auto treasury = screenTransition->RunBonusGameTreasuryEntryScreenTransition();
    co_await std::move(treasury);
}

void RovudoraDirOrezaderSlotUI::OnLineHit(const HitInfo& hitInfo) {
    BaseSlotUI::OnLineHit(hitInfo);
    ProcessLineHit(hitInfo);
}

void RovudoraDirOrezaderSlotUI::ProcessLineHit(const HitInfo& hit) {
    // _roundResults is set only while a round is being presented, so a line hit outside that time
    // gets no wild animation here.
    if (!_roundResults || _configuration == nullptr || _configuration->WildSymbol() == nullptr) return;
    const auto& draw = _roundResults->FirstDraw;
    const auto& wildName = _configuration->WildSymbol()->symbolName;
    std::vector<std::int32_t> wildReels;
    for (const auto& [reel, row] : hit.HitPositions()) {
        // Positions outside the drawn grid are passed over, which also keeps the casts to an
        // unsigned index from wrapping on negative numbers.
        if (reel < 0 || static_cast<std::size_t>(reel) >= draw.size() || row < 0 ||
            static_cast<std::size_t>(row) >= draw[static_cast<std::size_t>(reel)].size())
            continue;
        const auto* symbol = draw[static_cast<std::size_t>(reel)][static_cast<std::size_t>(row)].Symbol();
        if (symbol != nullptr && symbol->symbolName == wildName) wildReels.push_back(reel);
    }
    // A line without a wild in the draw leaves the columns and the large wild still.
    if (wildReels.empty()) return;
    const bool largeShown = largeStickyWildSymbol && largeStickyWildSymbol->gameObject().activeSelf();
    const bool anyColumn = std::any_of(stickyWildsColumns.begin(), stickyWildsColumns.end(),
                                       [](const StickyWildColumn& e) { return e.column && e.column->gameObject().activeSelf(); });
    for (const auto& entry : stickyWildsColumns) {
        const bool onReel = std::find(wildReels.begin(), wildReels.end(), entry.columnIndex) != wildReels.end();
        if (!onReel) continue;
        // The large wild covers the columns, so it takes the pulse in their place. For a line with
        // a wild on reel 2, it pulses if shown; otherwise the column with columnIndex 2 does,
        // provided it is active.
        if (largeShown) {
            largeStickyWildSymbol->StartSymbolHitAnimation(hit.AnimationDuration());
            continue;
        }
        if (anyColumn && entry.column && entry.column->gameObject().activeSelf())
            entry.column->StartSymbolHitAnimation(hit.AnimationDuration());
    }
}

// Without a transition component the celebration and its sound are both left out, and the round
// goes on to the line hits.
Routine RovudoraDirOrezaderSlotUI::ReactToJackpot(std::int64_t jackpotValue) {
    if (!screenTransition) co_return;
    auto jackpot = screenTransition->RunJackpotHitAnimation([sound = jackpotHitSound] { SoundsExtensions::PlaySound(sound); },
                                                           jackpotValue);
    co_await std::move(jackpot);
}

// The local presented shares ownership of the round, so the references handed to the steps below
// stay valid through all the waits.
Routine RovudoraDirOrezaderSlotUI::RoundSimulationResultAnimation(std::shared_ptr<const BaseSlotRoundResult> round,
                                                                 std::int64_t freeSpinsCount) {
    const auto self = RefAs<RovudoraDirOrezaderSlotUI>();
    auto presented = std::dynamic_pointer_cast<const RovudoraDirOrezaderRoundResult>(round);
    auto* controller = dynamic_cast<RovudoraDirOrezaderSlotController*>(SlotController());
    // A round or controller of another type has none of this machine's data, so it gets the plain
    // presentation.
    if (!presented || controller == nullptr) {
        co_await PresentPlainRound(round, freeSpinsCount, reelsAnimationController.get(), true);
        co_return;
    }
    _roundResults = presented;
    // The count passed on leaves out the round now playing: with 5 free spins it is 4.
    NotifyFreeSpinsCountUpdated(freeSpinsCount - 1);
    if (reelsAnimationController) {
        co_await reelsAnimationController->ShowReelsAnimation(presented->FirstDraw, std::nullopt);
        if (!self) co_return;
    }
    // The order matters: wilds must be in their slots before columns can form, and columns must be
    // shown before the large wild replaces them. A freeSpinsCount of 0 means a normal round, which
    // skips all three.
    if (freeSpinsCount >= 1) {
        auto spawn = SpawnStickyWilds(presented->StickyWildsPositions);
        co_await std::move(spawn);
        if (!self) co_return;
        UpdateVisibleSymbols();
        auto columns = MergeStickyWildsToColumn();
        co_await std::move(columns);
        if (!self) co_return;
        auto large = MergeStickyWildsColumnsToLargeWild();
        co_await std::move(large);
        if (!self) co_return;
    } else {
        UpdateVisibleSymbols();
    }
    co_await ShowScatterSymbolHits(presented->ScatterHitResults, SlotSymbol::KVPayoutType::COINS);
    if (!self) co_return;
    if (presented->IsJackpot) {
        auto jackpot = ReactToJackpot(presented->JackpotValue);
        co_await std::move(jackpot);
        if (!self) co_return;
    }
    co_await ShowLineHits(presented->LineHitResults);
    if (!self) co_return;
    co_await ShowScatterFreeSpinHits(presented->ScatterHitResults);
    if (!self) co_return;
    auto bonus = ServeBonusGame(*presented, freeSpinsCount);
    co_await std::move(bonus);
    if (!self) co_return;
    // Line hits are over, so ProcessLineHit is closed off before the reels are prepared for what
    // comes next.
    _roundResults.reset();
    SwitchReelsForFreeSpins(*presented, freeSpinsCount, controller->BonusGameSymbolsProvider(), controller->SymbolsProvider());
}

// Handles two turning points and does nothing in other rounds: the opening of the shield stage,
// and the last free round. If that last round (freeSpins of 1) wins more spins, the exit is not
// played and the sticky wilds stay.
Routine RovudoraDirOrezaderSlotUI::ServeBonusGame(const RovudoraDirOrezaderRoundResult& round, std::int64_t freeSpins) {
    const auto self = RefAs<RovudoraDirOrezaderSlotUI>();
    const auto* stage = round.BonusGameResult();
    if (stage != nullptr && round.WonFreeSpins() > 0) {
        LockAcceleration();
        if (screenTransition) {
            // Runs in the middle of the passage, while the reels area and the board are hidden, so
            // the change of screens is not seen.
            auto entry = screenTransition->RunBonusGameTotemEntryScreenTransition([self] {
                if (!self) return;
                if (self->screenSpinButton) self->screenSpinButton->SetActive(false);
                if (self->normalGameScreen) self->normalGameScreen->SetActive(false);
                if (self->bonusGameScreen) self->bonusGameScreen->SetActive(true);
                self->UpdateRoundMultiplier(1);
            });
            co_await std::move(entry);
            if (!self) co_return;
        }
        if (bonusGameSoundtrack && SoundController::instanceExists()) SoundController::ChangeBackgroundMusic(bonusGameSoundtrack);
        if (screenSpinButton) screenSpinButton->SetActive(false);
        // The count starts without the spins the shields will add, less one. With 15 won, 5 of
        // them as bonus, it shows 9; number shields of 2 and 3 then raise it to 14.
        _freeSpinsViewCounter = round.WonFreeSpins() - round.BonusFreeSpins - 1;
        NotifyFreeSpinsCountUpdated(_freeSpinsViewCounter);
        auto shields = PlayFreeSpinsShieldRound(*stage);
        co_await std::move(shields);
        if (!self) co_return;
        // PlayFreeSpinsShieldRound can return while shields are still closed, as its timer ends
        // after one reveal. The stage is over only when the finishing shield lowers _shieldPhase;
        // the test of self ends the wait if the UI is destroyed.
        platform::WaitUntil closed{[self] { return !self || !self->_shieldPhase; }};
        co_await closed;
        if (!self) co_return;
        CanChangeTimeScale = true;
    } else if (freeSpins == 1 && round.WonFreeSpins() == 0) {
        LockAcceleration();
        // Shared by both ways out, so that the screens, wilds and multiplier are reset whether or
        // not there is a transition to play.
        auto clear = [self] {
            if (!self) return;
            self->ClearStickyWilds();
            self->UpdateRoundMultiplier(1);
            if (self->normalGameScreen) self->normalGameScreen->SetActive(true);
            if (self->bonusGameScreen) self->bonusGameScreen->SetActive(false);
        };
        if (screenTransition) {
            auto exit = screenTransition->RunBonusGameExitTransition(clear);
            co_await std::move(exit);
            if (!self) co_return;
        } else {
            clear();
        }
        if (SoundController::instanceExists()) SoundController::ChangeBackgroundMusicToSceneDefault();
        // PlayFreeSpinsShieldRound switched these on; they are switched off here so that the
        // normal game starts without them.
        for (const auto& chain : reelsChains)
            if (chain) chain->gameObject().SetActive(false);
        CanChangeTimeScale = true;
    }
}

// Sets up the stage and spins the shield reels in. The stage data must be in place before the
// first reel starts, because OnReelStopped reads _shieldPhase and _premiumReels to decide which
// shields can be pressed.
Routine RovudoraDirOrezaderSlotUI::PlayFreeSpinsShieldRound(const RovudoraDirOrezaderBonusGameResult& stage) {
    const auto self = RefAs<RovudoraDirOrezaderSlotUI>();
    _shieldPhase = true;
    _queuedShields.assign(stage.FreeSpinsShieldResults.begin(), stage.FreeSpinsShieldResults.end());
    _premiumReels = stage.ShieldsPartPremiumReels;
    _freeSpinsShieldPhaseSymbols.clear();
    _shieldsOffered = 0;
    _timeElapsedTillNextAutoShieldReveal = 0;
    const auto& locked = stage.ShieldsPartLockedReels;
    const auto& reels = Reels();
    // Reels start 0.1 s apart, so reel 3 starts about 0.3 s after reel 0. The loop ends at the
    // shorter of the two lists.
    for (std::size_t i = 0; i < reels.size() && i < stage.FreeSpinsShieldsSymbolsDraw.size(); ++i) {
        if (reels[i])
            reels[i]->StartReelAnimation(stage.FreeSpinsShieldsSymbolsDraw[i], static_cast<float>(ShieldReelDelay),
                                         freeSpinsShieldReelsAnimationTime);
        co_await platform::WaitSeconds{ShieldReelStep};
        if (!self) co_return;
        // Chains are matched to reels by index; a locked reel with no chain in the list just goes
        // without.
        if (std::find(locked.begin(), locked.end(), static_cast<std::int32_t>(i)) != locked.end() && i < reelsChains.size() &&
            reelsChains[i]) {
            reelsChains[i]->gameObject().SetActive(true);
            reelsChains[i]->PlaceChains();
        }
    }
    if (_shieldPhase) {
        auto reveal = AutoFreeSpinsShieldReveal();
        co_await std::move(reveal);
    }
}

void RovudoraDirOrezaderSlotUI::OnReelStopped(std::size_t reel) {
    // Reels also stop in ordinary rounds, and those stops are ignored here.
    if (!_shieldPhase || _configuration == nullptr) return;
    const auto& reels = Reels();
    if (reel >= reels.size() || !reels[reel]) return;
    const bool premium = std::find(_premiumReels.begin(), _premiumReels.end(), static_cast<std::int32_t>(reel)) != _premiumReels.end();
    for (const auto& view : reels[reel]->VisibleSymbolViews()) {
        auto shield = view ? view->RefAs<ShieldView>() : Ref<ShieldView>();
        // Symbols are compared by address, so the view must hold the very symbol object the
        // configuration gives.
        if (!shield || shield->Symbol() != _configuration->FreeSpinsShieldSymbol()) continue;
        // A locked reel's shields hold nothing: they cannot be pressed.
        if (!premium) {
            shield->DisableButton();
            continue;
        }
        // Named in the order they are offered, so that a player can pick one: Shield1, Shield2...
        shield->gameObject().SetName("Shield" + std::to_string(++_shieldsOffered));
        // Only shields that can be pressed enter this list, so neither the timer nor the hand can
        // pick one on a locked reel.
        _freeSpinsShieldPhaseSymbols.push_back(shield);
        shield->OnShieldClickedSubscribe([this, shield] { return OnShieldTapped(shield); });
    }
}

// The result is taken off the queue before the reveal starts, so two quick taps get two different
// results in the decided order. With an empty queue it returns false and changes nothing.
bool RovudoraDirOrezaderSlotUI::OnShieldTapped(const Ref<ShieldView>& view) {
    if (_queuedShields.empty()) return false;
    const auto shield = _queuedShields.front();
    _queuedShields.pop_front();
    // Each accepted tap restarts the waiting time for the automatic reveal.
    _timeElapsedTillNextAutoShieldReveal = 0;
    StartRoutine(ShowTutorialHandHelp(false));
    StartRoutine(OnFreeSpinsShieldClick(view, shield));
    return true;
}

// Both parameters are taken by value because the routine runs on after its caller has returned;
// references would dangle after the first wait.
Routine RovudoraDirOrezaderSlotUI::OnFreeSpinsShieldClick(Ref<ShieldView> view, FreeSpinsShield shield) {
    if (!_shieldPhase || !view) co_return;
    const auto self = RefAs<RovudoraDirOrezaderSlotUI>();
    ++_shieldsOpened;
    view->ShowUnderneath(std::string(shield.underneathSprite));
    // Leaves the closed list before any wait, so the timer and the hand cannot choose a shield
    // that is already opening.
    std::erase(_freeSpinsShieldPhaseSymbols, view);
    if (shield.isFinishing) {
        // The other shields are disabled at once, not after the 2 s of reveal, so no tap can come
        // in while the stage is closing.
        for (const auto& closed : _freeSpinsShieldPhaseSymbols)
            if (closed) closed->DisableButton();
        co_await platform::WaitSeconds{RevealLead};
        if (!self) co_return;
        SoundsExtensions::PlaySound(freeSpinsShieldCollectRevealSound);
        co_await platform::WaitSeconds{CollectRevealHold};
        if (!self) co_return;
        NotifyFreeSpinsCountUpdated(_freeSpinsViewCounter);
        if (screenSpinButton) screenSpinButton->SetActive(true);
        if (_helpHandObject) {
            const auto hand = _helpHandObject;
            // The field is emptied before the tween starts, so ShowTutorialHandHelp cannot pick up
            // the same hand and destroy it a second time.
            _helpHandObject = {};
            platform::ScaleTo(*hand, 0.0f, HandScaleDuration).OnComplete([hand] {
                if (hand) platform::GameObject::Destroy(hand->gameObject().ref());
            });
        }
        for (const auto& chain : reelsChains)
            if (chain && chain->gameObject().activeSelf()) chain->BreakChains();
        // Lowering the flag releases the wait in ServeBonusGame and ends the timer loop, since
        // both watch it.
        _shieldPhase = false;
        _freeSpinsShieldPhaseSymbols.clear();
        _queuedShields.clear();
        co_return;
    }
    co_await platform::WaitSeconds{RevealLead};
    if (!self) co_return;
    SoundsExtensions::PlaySound(freeSpinsShieldNumberRevealSound);
    co_await platform::WaitSeconds{NumberRevealHold};
    if (!self) co_return;
    const std::int32_t added = shield.freeSpins;
    // The number is added when the particles arrive: a count of 9 and a shield of 3 give 12 at
    // that moment. Particles still flying when the stage closes add theirs on arrival.
    auto arrived = [self, added] {
        if (!self) return;
        self->_freeSpinsViewCounter += added;
        self->NotifyFreeSpinsCountUpdated(self->_freeSpinsViewCounter);
    };
    // If the particles, their target or the view is missing, the spins are counted at once, so
    // they are not lost from the display.
    if (diceParticles && diceParticlesDestination && view)
        diceParticles->StartAnimation(view->ParticlesSourcePoint(), diceParticlesDestination, {}, std::move(arrived));
    else
        arrived();
}

// Adds up frame time until timeForAutoShieldReveal is reached, then opens one shield and ends, so
// a stage has at most one automatic reveal.
Routine RovudoraDirOrezaderSlotUI::AutoFreeSpinsShieldReveal() {
    const auto self = RefAs<RovudoraDirOrezaderSlotUI>();
    while (self && _shieldPhase) {
        _timeElapsedTillNextAutoShieldReveal += platform::Time::deltaTime();
        // The time goes on adding up while no shield is offered yet, so one opens as soon as both
        // lists have an entry and the limit is passed.
        if (_timeElapsedTillNextAutoShieldReveal >= timeForAutoShieldReveal && !_queuedShields.empty() &&
            !_freeSpinsShieldPhaseSymbols.empty()) {
            // Copied, not referenced, because the reveal erases this entry from the list.
            const auto view = _freeSpinsShieldPhaseSymbols[static_cast<std::size_t>(PickUniformly(_freeSpinsShieldPhaseSymbols.size()))];
            const auto shield = _queuedShields.front();
            _queuedShields.pop_front();
            _timeElapsedTillNextAutoShieldReveal = 0;
            ++_autoReveals;
            StartRoutine(OnFreeSpinsShieldClick(view, shield));
            view->AutoRevealShield();
            StartRoutine(ShowTutorialHandHelp(true));
            co_return;
        }
        co_await platform::NextFrame{};
    }
}

// Removes the hand on screen, if any, and with show set puts a new one at a randomly picked closed
// shield.
Routine RovudoraDirOrezaderSlotUI::ShowTutorialHandHelp(bool show) {
    const auto self = RefAs<RovudoraDirOrezaderSlotUI>();
    if (_helpHandObject) {
        const auto hand = _helpHandObject;
        _helpHandObject = {};
        auto shrink = platform::WaitForTween(platform::ScaleTo(*hand, 0.0f, HandScaleDuration));
        co_await shrink;
        // Done before the test of self, so the old hand is destroyed even if the UI has gone
        // during the shrink.
        if (hand) platform::GameObject::Destroy(hand->gameObject().ref());
        if (!self) co_return;
    }
    // Tested after the wait, since the stage may have closed or the last shield opened in that
    // half second.
    if (!show || _freeSpinsShieldPhaseSymbols.empty() || !stickyLayer || !_shieldPhase) co_return;
    const auto target = _freeSpinsShieldPhaseSymbols[static_cast<std::size_t>(PickUniformly(_freeSpinsShieldPhaseSymbols.size()))];
    auto hand = helpHandTemplate.Instantiate(stickyLayer->gameObject().ref());
    if (!hand) co_return;
    if (target) {
        auto at = target->rectTransform().WorldRect().center();
        // A shield centred at a height of 300 gets the hand at 200.
        at.y -= HandBelowShield;
        hand->SetPosition({at.x, at.y, 0});
    }
    // Starts at zero size so that the tween below can grow it into view.
    hand->SetLocalScale({0, 0, 1});
    _helpHandObject = hand;
    platform::ScaleTo(*hand, 1.0f, HandScaleDuration);
}

}  // namespace game
