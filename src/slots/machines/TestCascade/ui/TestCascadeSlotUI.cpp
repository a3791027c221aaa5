/*
 * Plays a cascade round as coroutines over a result that is already complete. The first fall may
 * run ahead of the round animation, and a remembered round pointer keeps it from being played
 * twice. The round animation then walks the steps in order, showing each one's hits before the
 * groups that follow them, and ends with the scatters and the card-flip game. Rounds that are not
 * cascades are skipped after the free-spin notice.
 */
#include "slots/machines/TestCascade/ui/TestCascadeSlotUI.h"

#include "slots/engine/cascade/FallingSymbolsSlotRoundResult.h"
#include "slots/machines/TestCascade/TestCascadeRoundResult.h"

namespace game {

void TestCascadeSlotUI::Awake() {
    BaseSlotUI::Awake();
    if (reelsAnimationController) reelsAnimationController->Initialize(*this);
}

// Only the type is tested: a cascade round without steps still answers true, and its fall then
// plays nothing.
bool TestCascadeSlotUI::HasPreResultsFall(const BaseSlotRoundResult& firstRound) const {
    return dynamic_cast<const FallingSymbolsSlotRoundResult*>(&firstRound) != nullptr;
}

// Groups run one after another, each finished before the next starts. The span owns nothing, so
// the caller must keep the round alive until this ends; both callers do so with their own shared
// pointer.
platform::Routine TestCascadeSlotUI::PlayGroups(std::span<const FallingSymbolsActionGroup> groups) {
    if (!reelsAnimationController) co_return;
    for (const auto& group : groups) co_await reelsAnimationController->ShowActionGroupAnimation(group);
}

platform::Routine TestCascadeSlotUI::RunPreResultsAnimationFallingReels(std::shared_ptr<const BaseSlotRoundResult> firstRound) {
    const auto* cascade = dynamic_cast<const FallingSymbolsSlotRoundResult*>(firstRound.get());
    if (cascade == nullptr) co_return;
    // Marked before the fall plays, so the round animation skips the groups shown here.
    _fallShownFor = firstRound.get();
    const auto steps = cascade->FallingSymbolsRoundResult.Respins();
    if (!steps.empty()) co_await PlayGroups(steps.front().PreHitResultsActions());
}

platform::Routine TestCascadeSlotUI::RoundSimulationResultAnimation(std::shared_ptr<const BaseSlotRoundResult> round,
                                                                   std::int64_t freeSpinsCount) {
    NotifyFreeSpinsCountUpdated(freeSpinsCount - 1);
    const auto* cascade = dynamic_cast<const FallingSymbolsSlotRoundResult*>(round.get());
    if (cascade == nullptr) co_return;
    const auto steps = cascade->FallingSymbolsRoundResult.Respins();
    for (const auto& step : steps) {
        // A round without the pre-result step (the tutorial's, or a later round) falls in here.
        if (!step.PreHitResultsActions().empty() && _fallShownFor != round.get()) co_await PlayGroups(step.PreHitResultsActions());
        // The falls change which views stand on the reels, so the views are taken again before the
        // step's hits are shown on them.
        TakeDisplayedSymbolsFromReels();
        if (!step.LineHitResults().empty()) co_await ShowLineHits(step.LineHitResults());
        co_await PlayGroups(step.AfterHitResultsActions());
    }
    // Cleared because the pointer is only compared by address, and a later round could occupy the
    // same one.
    _fallShownFor = nullptr;
    TakeDisplayedSymbolsFromReels();
    co_await ShowScatterSymbolHits(round->ScatterHitResults, SlotSymbol::KVPayoutType::BONUS_GAME);
    const auto* machineRound = dynamic_cast<const TestCascadeRoundResult*>(round.get());
    if (machineRound != nullptr && machineRound->HasBonusGameResult() && cardFlipBonusGame) {
        LockAcceleration();
        cardFlipBonusGame->StartBonusGame(machineRound->BonusGame.DrawnMultiplierValues, machineRound->BonusGameReward());
        // A view that is gone counts as hidden, so the round cannot wait forever on it.
        auto hidden = platform::WaitUntil{[view = cardFlipBonusGame] { return !view || !view->IsShowing(); }};
        co_await hidden;
    }
}

}  // namespace game
