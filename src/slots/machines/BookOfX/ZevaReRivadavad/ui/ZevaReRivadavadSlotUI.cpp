/*
 * Shows the bonus game's progress around the reels: line count, reel frames, lit previews and the
 * transitions in and out. ServeBonusGame decides from the round and the remaining free spins
 * whether a chain starts, continues or ends, and StartBonusGameTransitionAnimation plays the
 * change. Both are coroutines that can outlast the UI object, so they test their own reference
 * after waiting and before touching members again.
 */
#include "slots/machines/BookOfX/ZevaReRivadavad/ui/ZevaReRivadavadSlotUI.h"

#include <string>

#include "foundation/sound/SoundController.h"
#include "platform/tween/WaitForTween.h"
#include "slots/machines/BookOfX/BookOfXSlotController.h"

namespace game {

using platform::Routine;

void ZevaReRivadavadSlotUI::Awake() {
    BookOfXSlotUI::Awake();
    SetLinesAmount(0);
}

// Repeated after the base Start because the call in Awake changes nothing when no configuration is
// available yet.
void ZevaReRivadavadSlotUI::Start() {
    BookOfXSlotUI::Start();
    SetLinesAmount(0);
}

// Levels below 4, including the 0 used outside the bonus game, show the first tier's count; 4
// shows the second and 5 or more the third.
void ZevaReRivadavadSlotUI::SetLinesAmount(std::int32_t bonusGameLevel) {
    const auto* config = BookOfXConfig();
    if (config == nullptr) return;
    const std::int32_t lines = bonusGameLevel == 4  ? config->Tier2BonusGameLines()
                               : bonusGameLevel > 4 ? config->Tier3BonusGameLines()
                                                    : config->Tier1BonusGameLines();
    for (const auto& text : linesAmountTexts)
        if (text) text->SetText(std::to_string(lines));
}

void ZevaReRivadavadSlotUI::SetDrawReelFrameSize(std::int32_t bonusGameLevel) {
    for (const auto& view : reelDrawViews)
        if (view) view->SetFrameSize(bonusGameLevel);
}

// Matches by name rather than by pointer and lights the first preview found for each symbol. A
// symbol without a preview is passed over.
void ZevaReRivadavadSlotUI::HighlightBonusGameSymbolsPreview(const std::vector<const SlotSymbol*>& addedBonusSymbols) {
    for (const auto* symbol : addedBonusSymbols) {
        if (symbol == nullptr) continue;
        for (const auto& preview : previewBonusSymbols)
            if (preview && preview->MatchingNameAlias() == symbol->MatchingName()) {
                preview->Highlight();
                break;
            }
    }
}

void ZevaReRivadavadSlotUI::DarkenBonusGameSymbolsPreview() {
    for (const auto& preview : previewBonusSymbols)
        if (preview) preview->Darken();
}

// The result is taken by value so that it, and the bonus part pointed into, stay alive across the
// waits.
Routine ZevaReRivadavadSlotUI::ServeBonusGame(std::shared_ptr<const BookOfXRoundResult> result, std::int64_t freeSpins) {
    const auto self = RefAs<ZevaReRivadavadSlotUI>();
    const auto* bonus = result->BonusGameResult();
    auto* controller = BookController();
    const bool won = result->WonFreeSpins() > 0;
    co_await ShowWonBookAnimation(result);
    if (!self) co_return;
    if (bonus != nullptr && won) {
        // The reels change to the free-spin symbols as soon as a paid round wins, ahead of the
        // transition. A win during free spins has no transition, so its new symbols are lit at
        // once.
        if (freeSpins <= 0 && controller) OverrideSymbolsProviderForAllReels(controller->BonusGameSymbolsProvider());
        if (freeSpins > 0) HighlightBonusGameSymbolsPreview(bonus->AddedBonusSymbols);
    }
    // The transition lights the added symbols itself, and the return keeps a starting round out of
    // the ending case below.
    if (bonus != nullptr && !bonus->AddedBonusSymbols.empty() && freeSpins <= 0) {
        co_await StartBonusGameTransitionAnimation(true, result);
        co_return;
    }
    // A count of 1 marks the last free spin. If it won more spins the chain goes on, so the base
    // symbols return only when it won none.
    if (bonus != nullptr && freeSpins == 1 && !won) {
        if (controller) OverrideSymbolsProviderForAllReels(controller->SymbolsProvider());
        DarkenBonusGameSymbolsPreview();
        if (bookLineDrawer) bookLineDrawer->ClearLines();
        co_await StartBonusGameTransitionAnimation(false, result);
    }
}

Routine ZevaReRivadavadSlotUI::StartBonusGameTransitionAnimation(bool transitionToBonus,
                                                                 std::shared_ptr<const BookOfXRoundResult> result) {
    const auto self = RefAs<ZevaReRivadavadSlotUI>();
    if (defaultScreenTransition) {
        // The state is changed between Hide and Show, so that the new line count and background
        // are in place when the machine reappears.
        co_await platform::WaitForTween(defaultScreenTransition->Hide());
        if (!self) co_return;
    }
    const auto* bonus = result ? result->BonusGameResult() : nullptr;
    const std::vector<const SlotSymbol*> added = bonus != nullptr ? bonus->AddedBonusSymbols : std::vector<const SlotSymbol*>{};
    // The level is counted from the wilds bound to the visible cells, not asked of the controller,
    // so the reels must still show this round's screen.
    std::int32_t level = 0;
    for (const auto& reel : BookOfXVisibleSymbols())
        for (const auto& view : reel)
            if (view && view->BoundSymbol != nullptr && view->BoundSymbol->IsWild()) ++level;
    SetLinesAmount(level);
    if (SoundController::instanceExists()) {
        if (transitionToBonus)
            SoundController::ChangeBackgroundMusic(bonusGameSoundtrack);
        else
            SoundController::ChangeBackgroundMusicToSceneDefault();
    }
    RecordTransition(transitionToBonus, transitionToBonus ? "Bonus_ON" : "Bonus_OFF", "");
    if (slotAnimator) {
        co_await slotAnimator->TransitionBonusGame(transitionToBonus);
        if (!self) co_return;
    }
    if (defaultScreenTransition) {
        co_await platform::WaitForTween(defaultScreenTransition->Show());
        if (!self) co_return;
    }
    // Frames and previews change after Show, so the player sees them happen. Leaving resets the
    // frames to level 0 whatever was counted.
    if (transitionToBonus) {
        SetDrawReelFrameSize(level);
        HighlightBonusGameSymbolsPreview(added);
    } else {
        SetDrawReelFrameSize(0);
    }
    if (slotAnimator) slotAnimator->SetRowAmountBasedOnBonusGameLevel(level, transitionToBonus);
    // Level 3 opens no extra row and waits the fixed time; from 4 up the wait follows the
    // animator's reveal, or the fixed time when there is no animator.
    const double wait = level < 4 || !slotAnimator ? RowsWaitBelowLevel4 : slotAnimator->RowRevealAnimationDuration();
    // Records the transition with the line count as displayed, or an empty text when there is no
    // first label.
    _levelTransitions.push_back(
        {transitionToBonus, level, wait, !linesAmountTexts.empty() && linesAmountTexts.front() ? linesAmountTexts.front()->text() : ""});
    co_await platform::WaitSeconds{wait};
}

}  // namespace game
