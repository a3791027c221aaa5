/*
 * Plays a round as coroutines that await one another, so a step starts once the one before it has
 * ended. The pre-results routine can play the first fall ahead of time and leaves the round's
 * address in _fallShownFor; the main routine then walks the passes, and ShowRespinRound uses that
 * address to skip a fall already seen. The lit-screen index starts over with a round, while the
 * won sum and the free-spin flag live on between rounds until the free-spin chain ends.
 */
#include "slots/machines/DuzuzuzEzazav/ui/DuzuzuzEzazavSlotUI.h"

#include <algorithm>

#include "foundation/sound/SoundController.h"
#include "foundation/sound/SoundsExtensions.h"
#include "platform/tween/WaitForTween.h"

namespace game {

void DuzuzuzEzazavSlotUI::Awake() {
    BaseSlotUI::Awake();
    if (reelsAnimationController) reelsAnimationController->Initialize(*this);
}

void DuzuzuzEzazavSlotUI::Start() {
    BaseSlotUI::Start();
    UpdateMultipliersValuesOnScreens(false);
    // Screen 0 is lit once here, without the change sound; the turn-off loop starts at 1, so
    // rounds need not light it again.
    LightUpMultiplier(0);
}

// Null when the configuration is of another type, so a caller must test the result before using
// it.
const DuzuzuzEzazavConfiguration* DuzuzuzEzazavSlotUI::MachineConfig() const {
    return dynamic_cast<const DuzuzuzEzazavConfiguration*>(Configuration());
}

void DuzuzuzEzazavSlotUI::UpdateVisibleSymbols() { TakeDisplayedSymbolsFromReels(); }

void DuzuzuzEzazavSlotUI::UpdateMultipliersValuesOnScreens(bool bonusLadder) {
    const auto* config = MachineConfig();
    if (config == nullptr) return;
    const auto& ladder = config->Multipliers(bonusLadder);
    // With an empty ladder, ladder.size() - 1 below would wrap around and the lookup would read
    // past the end.
    if (ladder.empty()) return;
    // A ladder of 3 steps gives the four screens steps 0, 1, 2 and 2.
    for (std::size_t i = 0; i < multipliersScreens.size(); ++i)
        if (multipliersScreens[i]) multipliersScreens[i]->SetMultiplier(ladder[std::min(i, ladder.size() - 1)].multiplier);
}

platform::Tween DuzuzuzEzazavSlotUI::LightUpMultiplier(std::size_t index) {
    if (index >= multipliersScreens.size() || !multipliersScreens[index]) return {};
    if (index != 0) SoundsExtensions::PlaySound(multiplierChangeSound);
    return multipliersScreens[index]->LightUp();
}

// Steps on from the current index and holds the lit screen at the last one: from index 0 it lights
// screen 1, from index 3 screen 3 again.
platform::Tween DuzuzuzEzazavSlotUI::LightUpNextMultiplier() {
    const std::size_t old = _currentMultiplierScreenIndex++;
    return LightUpMultiplier(std::min<std::size_t>(old + 1, MultipliersScreensCount - 1));
}

void DuzuzuzEzazavSlotUI::TurnOffAllMultipliersScreensExceptFirst(bool instant) {
    // Reset together with the screens, since the next passes count their screens up from this
    // index.
    _currentMultiplierScreenIndex = 0;
    for (std::size_t i = 1; i < multipliersScreens.size(); ++i) {
        if (!multipliersScreens[i]) continue;
        if (instant)
            multipliersScreens[i]->InstantTurnOff();
        else
            multipliersScreens[i]->TurnOff();
    }
}

bool DuzuzuzEzazavSlotUI::HasPreResultsFall(const BaseSlotRoundResult& firstRound) const {
    return dynamic_cast<const DuzuzuzEzazavRoundResult*>(&firstRound) != nullptr;
}

// Groups run strictly one after another. The displayed symbols are taken again after each group,
// because a group can change which views stand on the reels and the next step must work on the
// present ones. The span does not own the groups, so the round behind it must outlive this
// routine.
platform::Routine DuzuzuzEzazavSlotUI::PlayGroups(std::span<const FallingSymbolsActionGroup> groups) {
    for (const auto& group : groups) {
        if (reelsAnimationController) co_await reelsAnimationController->ShowActionGroupAnimation(group);
        UpdateVisibleSymbols();
    }
}

// The shared pointer is taken by value so that the round stays alive while the routine is
// suspended.
platform::Routine DuzuzuzEzazavSlotUI::RunPreResultsAnimationFallingReels(std::shared_ptr<const BaseSlotRoundResult> firstRound) {
    const auto* round = dynamic_cast<const DuzuzuzEzazavRoundResult*>(firstRound.get());
    if (round == nullptr) co_return;
    // Kept only as an identity to compare with, not to read through.
    _fallShownFor = firstRound.get();
    const auto passes = round->FallingSymbolsRoundResult.Respins();
    if (!passes.empty()) co_await PlayGroups(passes.front().PreHitResultsActions());
}

platform::Routine DuzuzuzEzazavSlotUI::RoundSimulationResultAnimation(std::shared_ptr<const BaseSlotRoundResult> presented,
                                                                     std::int64_t freeSpinsCount) {
    const auto* round = dynamic_cast<const DuzuzuzEzazavRoundResult*>(presented.get());
    if (round == nullptr) co_return;
    // Added before any animation, so the sum already includes this round when the closing
    // transition reads it.
    _sumOfWonCoins = CheckedAdd(_sumOfWonCoins, round->WonCoins());
    TurnOffAllMultipliersScreensExceptFirst(false);
    NotifyFreeSpinsCountUpdated(freeSpinsCount - 1);
    UpdateVisibleSymbols();
    const std::size_t passes = round->FallingSymbolsRoundResult.Respins().size();
    for (std::size_t i = 0; i < passes; ++i) {
        CanChangeTimeScale = true;
        // Pass 0 is paid with the first screen. Passes 1, 2 and 3 light screens 1, 2 and 3; from
        // pass 4 on the index stays at 3 and nothing new lights. A missing screen yields an
        // inactive tween, which is not awaited.
        if (i > 0 && _currentMultiplierScreenIndex + 1 < MultipliersScreensCount) {
            const auto tween = LightUpMultiplier(++_currentMultiplierScreenIndex);
            if (tween.IsActive()) co_await platform::WaitForTween(tween);
        }
        co_await ShowRespinRound(*round, i);
    }
    // Cleared once the passes are over, since a later result could be placed at the same address
    // and would then lose its first fall.
    _fallShownFor = nullptr;
    co_await ShowScatterFreeSpinHits(round->ScatterHitResults);
    LockAcceleration();
    const bool wonFreeSpins = round->WonFreeSpins() > 0;
    if (wonFreeSpins && !_isInFreeSpinsState) {
        _isInFreeSpinsState = true;
        co_await MakeBonusGameTransition(true, std::nullopt, std::nullopt);
    }
    // A count of 1 marks the last free spin, unless this round has won more. The sum is passed on
    // here and reset only afterwards: a paid round winning 50 with free spins, then spins winning
    // 20 and 0, hand 70 to the transition.
    if (freeSpinsCount == 1 && !wonFreeSpins) {
        _isInFreeSpinsState = false;
        co_await MakeBonusGameTransition(false, _sumOfWonCoins, round->Bet());
    }
    if (freeSpinsCount <= 1 && !wonFreeSpins) _sumOfWonCoins = 0;
}

platform::Routine DuzuzuzEzazavSlotUI::ShowRespinRound(const DuzuzuzEzazavRoundResult& round, std::size_t index) {
    const auto& pass = round.FallingSymbolsRoundResult.Respins()[index];
    // The paid round's first fall already played while the answer was awaited.
    const bool fallShown = index == 0 && _fallShownFor == &round;
    if (!fallShown) co_await PlayGroups(pass.PreHitResultsActions());
    UpdateVisibleSymbols();
    // Line hits come between the two sets of groups: after the fall has brought the symbols in,
    // and before the after-hit groups change the grid they refer to.
    if (!pass.LineHitResults().empty()) co_await ShowLineHits(pass.LineHitResults());
    co_await PlayGroups(pass.AfterHitResultsActions());
}

platform::Routine DuzuzuzEzazavSlotUI::MakeBonusGameTransition(bool toBonusGame, std::optional<std::int64_t> wonCoins,
                                                              std::optional<std::int64_t> bet) {
    // Hiding is awaited first so that the screens, ladder values, music and background change out
    // of sight; Show comes last, after the background's own transition time has passed.
    if (defaultScreenTransition)
        co_await platform::WaitForTween(defaultScreenTransition->Hide(defaultScreenTransition->TransitionDuration()));
    TurnOffAllMultipliersScreensExceptFirst(true);
    UpdateMultipliersValuesOnScreens(toBonusGame);
    if (toBonusGame) {
        // The music belongs to the running game; a scene without it has none to change.
        if (SoundController::instanceExists()) SoundController::ChangeBackgroundMusic(bonusGameBackgroundSound);
        if (backgroundController) co_await platform::WaitSeconds{backgroundController->ToBonusGameTransition()};
    } else {
        if (SoundController::instanceExists()) SoundController::ChangeBackgroundMusicToSceneDefault();
        // The way back needs both amounts, as they are dereferenced here; without either one the
        // background keeps its state.
        if (backgroundController && wonCoins && bet)
            co_await platform::WaitSeconds{backgroundController->ToStandardGameTransition(*wonCoins, *bet)};
    }
    if (defaultScreenTransition) co_await platform::WaitForTween(defaultScreenTransition->Show());
}

}  // namespace game
