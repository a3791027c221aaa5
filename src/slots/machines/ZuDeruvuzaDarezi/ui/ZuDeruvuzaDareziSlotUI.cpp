/*
 * Presents a round's result as a chain of coroutines. RoundSimulationResultAnimation sets the
 * order: reels, line and scatter hits, the start of the bonus game, the collecting of wilds, the
 * gnome's growth and, after the last free spin, the return to the base game. Each awaited routine
 * waits out its own animations, so the next step starts from a settled screen. The steps share the
 * growing gnome's view, which stays from the bonus hit until FinishBonusGameSequence, and the
 * number of free spins on display. The result is held in roundResults for the duration of the
 * round, so that OnLineHit can consult it.
 */
#include "slots/machines/ZuDeruvuzaDarezi/ui/ZuDeruvuzaDareziSlotUI.h"

#include <algorithm>
#include <stdexcept>

#include "foundation/ExceptionExtensions.h"
#include "foundation/extensions/RectTransformExtensions.h"
#include "foundation/sound/SoundsExtensions.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/WaitForTween.h"
#include "slots/machines/ZuDeruvuzaDarezi/ZuDeruvuzaDareziSlotController.h"
#include "slots/presentation/symbols/SymbolViewTemplates.h"

namespace game {

namespace {

// The grid is indexed by reel, then row. Negative coordinates are refused before the cast, which
// would turn them into huge indices. Symbols are compared by matching name rather than by address,
// so different objects for the same symbol agree.
bool Holds(const SlotGrid& grid, SlotPosition cell, const SlotSymbol* symbol) {
    if (symbol == nullptr || cell.first < 0 || cell.second < 0) return false;
    const auto x = static_cast<std::size_t>(cell.first);
    const auto y = static_cast<std::size_t>(cell.second);
    if (x >= grid.size() || y >= grid[x].size() || grid[x][y].IsEmpty()) return false;
    return grid[x][y].Symbol()->MatchingName() == symbol->MatchingName();
}

}  // namespace

void ZuDeruvuzaDareziSlotUI::Awake() {
    BaseSlotUI::Awake();
    if (reelsAnimationController) reelsAnimationController->Initialize(*this);
}

void ZuDeruvuzaDareziSlotUI::Start() {
    BaseSlotUI::Start();
    SetupCollectedWildsScreen();
}

const ZuDeruvuzaDareziConfiguration* ZuDeruvuzaDareziSlotUI::MachineConfiguration() const {
    // Gives null when the configuration is absent or of another machine's type, so callers test
    // the result before using it.
    return dynamic_cast<const ZuDeruvuzaDareziConfiguration*>(Configuration());
}

void ZuDeruvuzaDareziSlotUI::UpdateVisibleSymbols() { TakeDisplayedSymbolsFromReels(); }

platform::Vector2 ZuDeruvuzaDareziSlotUI::CellPosition(SlotPosition cell) const {
    const auto size = SymbolSize();
    // The offset from the container's top-left corner, with rows going down as negative y: for
    // symbols of 150 by 150, reel 2 and row 1 give (300, -150).
    return {size.x * static_cast<float>(cell.first), -size.y * static_cast<float>(cell.second)};
}

void ZuDeruvuzaDareziSlotUI::SetupCollectedWildsScreen() {
    const auto* config = MachineConfiguration();
    if (!collectedWildsScreen || config == nullptr || config->BonusGameStagesConfiguration().empty()) return;
    // The row gets as many lights as the most demanding stage needs, since later stages only
    // change the active block within it. Stages that require 3, 5 and 4 wilds give 5 lights, of
    // which 3 start active.
    std::int32_t lights = 0;
    for (const auto& stage : config->BonusGameStagesConfiguration())
        lights = std::max(lights, stage.NumberOfRequiredWildsToReachStage());
    collectedWildsScreen->Init(lights, config->BonusGameStagesConfiguration().front().NumberOfRequiredWildsToReachStage());
}

void ZuDeruvuzaDareziSlotUI::SpawnGrowingGnomeSymbolView(SlotPosition position) {
    const auto* config = MachineConfiguration();
    if (!growingGnomeSymbolContainer || config == nullptr || config->GnomeSymbol() == nullptr) return;
    // A second hit in the same bonus game replaces the gnome it grew so far.
    if (currentGrowingGnomeSymbolView) platform::GameObject::Destroy(currentGrowingGnomeSymbolView->gameObject().ref());
    // Cleared right away, so that a failed spawn below leaves no reference to the gnome just
    // destroyed.
    currentGrowingGnomeSymbolView = {};
    const auto* gnome = config->GnomeSymbol();
    const auto* found = SymbolViewTemplates::Current().Find(gnome->overrideSymbolView);
    const auto& viewTemplate = found != nullptr ? *found : SymbolView();
    auto view = viewTemplate.Instantiate(growingGnomeSymbolContainer->gameObject().ref());
    auto growing = platform::Ref<SlotZuDeruvuzaDareziGrowingGnomeSymbolView>(
        std::dynamic_pointer_cast<SlotZuDeruvuzaDareziGrowingGnomeSymbolView>(view.weak().lock()));
    // Another kind of view cannot grow, so the object just made is destroyed rather than left
    // lying over the reels.
    if (!growing) {
        if (view) platform::GameObject::Destroy(view->gameObject().ref());
        return;
    }
    growing->Init(gnome);
    auto& rect = growing->rectTransform();
    // Pivot and anchors all sit in the top-left corner, which makes the anchored position equal to
    // the cell's offset. With the template's pivot in the middle of the top edge, the gnome would
    // stand half a symbol too far left.
    rect.SetPivot({0, 1});
    growing->UpdateAnchor({0, 1}, {0, 1});
    rect.SetSizeDelta(SymbolSize());
    rect.SetAnchoredPosition(CellPosition(position));
    currentGrowingGnomeSymbolView = growing;
}

platform::Routine ZuDeruvuzaDareziSlotUI::MoveGrowingGnomeSymbol(SlotPosition position) {
    auto view = currentGrowingGnomeSymbolView;
    if (!view) co_return;
    // Growing may have left the pivot at another corner. It goes back to the top-left one without
    // moving the picture, because the target below is the place of that corner.
    RectTransformExtensions::SetPivotInPlace(&view->rectTransform(), {0, 1});
    const auto target = CellPosition(position);
    view->ChangeAnchorPos(target.x, target.y, gnomeSymbolMoveAnimationDuration);
    co_await platform::WaitSeconds{gnomeSymbolMoveAnimationDuration + 0.1f};
}

// Holds the caller until the effect's object is gone; without a template or a container it ends
// immediately.
platform::Routine ZuDeruvuzaDareziSlotUI::ShowBonusGameHitEffect() {
    auto container = EffectsContainer();
    if (!bonusGameHitEffect || !container) co_return;
    auto effect = bonusGameHitEffect.Instantiate(container->gameObject().ref());
    // Awaited as a named object: a temporary's captures would not outlive the suspension.
    auto gone = platform::WaitUntil{[effect] { return !effect; }};
    co_await gone;
}

platform::Routine ZuDeruvuzaDareziSlotUI::StartBonusGameHitSequence(std::optional<SlotPosition> position) {
    // From here the reels draw from the bonus game's symbols; FinishBonusGameSequence gives them
    // the base provider back.
    if (auto* controller = dynamic_cast<ZuDeruvuzaDareziSlotController*>(SlotController()))
        OverrideSymbolsProviderForAllReels(controller->BonusGameSymbolsProvider());
    if (reelsAnimationController) reelsAnimationController->ChangeDrawEffectsEnabledState(false);
    // Without a position no gnome is made, and the later routines for moving and growing it find
    // no view and end.
    if (position) SpawnGrowingGnomeSymbolView(*position);
    LockAcceleration();
    co_await ShowBonusGameHitEffect();
    // Allowed again only when the effect is over, so an early exit added before this line would
    // have to set it too.
    CanChangeTimeScale = true;
}

// The round is taken by reference and used after each suspension, so the caller has to keep it
// alive until the routine ends, as RoundSimulationResultAnimation does by awaiting it.
platform::Routine ZuDeruvuzaDareziSlotUI::StartWildCollectingSequence(const ZuDeruvuzaDareziRoundResult& round) {
    // Runs on across the steps, because the wilds' positions form a single list: steps of 2 and 1
    // wilds take positions 0 and 1, then 2.
    std::size_t k = 0;
    for (const auto& step : round.WildsCollections) {
        for (std::int32_t i = 0; i < step.CollectedWilds && k < round.WildPositionsInBonusGameRound.size(); ++i) {
            const auto [x, y] = round.WildPositionsInBonusGameRound[k];
            ZuDeruvuzaDareziWildSymbolView* wild = nullptr;
            if (x >= 0 && static_cast<std::size_t>(x) < DisplayedSymbols.size()) {
                const auto& reel = DisplayedSymbols[static_cast<std::size_t>(x)];
                if (y >= 0 && static_cast<std::size_t>(y) < reel.size())
                    wild = dynamic_cast<ZuDeruvuzaDareziWildSymbolView*>(reel[static_cast<std::size_t>(y)].get());
            }
            // A wild that is not shown as a wild is skipped, and the next wild is taken from the next
            // position: staying on this one would leave every later light dark.
            ++k;
            if (wild == nullptr) {
                ExceptionExtensions::LogException(std::runtime_error(BadWildPositionError));
                continue;
            }
            wild->ShowCoinCollectionAnim(wildSymbolCollectingAnimationDuration);
            // The light comes on over the same time as the coin's animation, so one wait covers
            // both.
            if (collectedWildsScreen) collectedWildsScreen->Increment(wildSymbolCollectingAnimationDuration);
            co_await platform::WaitSeconds{wildSymbolCollectingAnimationDuration + 0.1f};
        }
        co_await platform::WaitSeconds{0.1};
        if (step.IncreaseGnomeSymbolSize) {
            // The lights finish flashing and are set for the next stage before the size picture
            // changes.
            co_await UpdateCollectedWildsScreen(step.IsMaxSymbolSize, step.RequiredSumOfCollectedWildsInCurrentStageToReachNextStage);
            if (gnomeSymbolSizeScreen)
                gnomeSymbolSizeScreen->UpdateScreen(step.GnomeSymbolSizeAfterWildsCollection, step.IsMaxSymbolSize,
                                                    gnomeSymbolSizeScreenIncrementationDuration);
            co_await platform::WaitSeconds{gnomeSymbolSizeScreenIncrementationDuration};
        }
        if (step.AdditionalFreeSpins != 0) {
            co_await ShowExtraFreeSpinsEffect(step.AdditionalFreeSpins);
            // Raised only after the effect has ended, so the counter does not run ahead of what
            // the player sees.
            currentlyDisplayedFreeSpinsCount += step.AdditionalFreeSpins;
            NotifyFreeSpinsCountUpdated(currentlyDisplayedFreeSpinsCount);
        }
    }
}

platform::Routine ZuDeruvuzaDareziSlotUI::UpdateCollectedWildsScreen(bool isMax, std::optional<std::int32_t> requirement) {
    if (!collectedWildsScreen) co_return;
    collectedWildsScreen->ShowFlashingAnimation(3, wildsScreenFlashingAnimationDuration);
    // Waits a second beyond the flashing, so the full row can be seen before it goes dark.
    co_await platform::WaitSeconds{wildsScreenFlashingAnimationDuration + 1.0f};
    // At full size the lights stay on.
    if (!isMax) {
        collectedWildsScreen->ResetScreen(0.2f);
        // Matches ResetScreen, which puts out one active light per 0.2 seconds: 5 lights need 1
        // second. The wait has to come before the block changes below, as both depend on the
        // current count.
        co_await platform::WaitSeconds{static_cast<float>(collectedWildsScreen->CurrentCheckpointsCount()) * 0.2f};
    }
    if (requirement && *requirement != collectedWildsScreen->CurrentCheckpointsCount()) {
        collectedWildsScreen->ChangeCheckpointsCount(*requirement, 0.3f);
        co_await platform::WaitSeconds{0.3};
    }
}

platform::Routine ZuDeruvuzaDareziSlotUI::UpdateGrowingGnomeSymbolSize(std::int32_t from, std::int32_t to,
                                                                      std::optional<SlotPosition> position) {
    const auto* config = MachineConfiguration();
    if (!currentGrowingGnomeSymbolView || !position || config == nullptr) co_return;
    const auto size = SymbolSize();
    // Grows one size at a time, so going from 2 to 4 shows 3 on the way; equal sizes do nothing.
    for (auto s = from + 1; s <= to; ++s) {
        // Read again for each size, since the gnome may have been removed during a wait.
        auto view = currentGrowingGnomeSymbolView;
        if (!view) co_return;
        // The square grows right and down, or left and up where it would leave the screen.
        const float pivotX = s + position->first > config->ReelsCount() ? 1.0f : 0.0f;
        // Positions count from 0. With five rows, a gnome starting in row 3 reaches size 2
        // downwards, as 2 + 3 does not exceed 5, but at size 3 its bottom edge is held and it
        // grows upwards.
        const float pivotY = s + position->second > config->RowsCount() ? 0.0f : 1.0f;
        RectTransformExtensions::SetPivotInPlace(&view->rectTransform(), {pivotX, pivotY});
        if (s < ZuDeruvuzaDareziConfiguration::MaxGnomeSymbolSize) {
            view->ChangeSize(s, size.x * static_cast<float>(s), size.y * static_cast<float>(s),
                             gnomeSymbolGrowingAnimationDuration);
            co_await platform::WaitSeconds{gnomeSymbolGrowingAnimationDuration};
        } else {
            // The last size is not animated but set in one jump behind the gate. The wait for the
            // closing is what hides the jump, and the gate opens a second later.
            LockAcceleration();
            if (screenGate) screenGate->CloseGate(gateOpenCloseAnimationDuration);
            co_await platform::WaitSeconds{gateOpenCloseAnimationDuration};
            const auto full = static_cast<float>(ZuDeruvuzaDareziConfiguration::MaxGnomeSymbolSize);
            // Tested again because the view may have gone while the gate was closing.
            if (view) view->SetMaxSize(size.x * full, size.y * full);
            co_await platform::WaitSeconds{1.0};
            if (screenGate) screenGate->OpenGate(gateOpenCloseAnimationDuration);
            co_await platform::WaitSeconds{gateOpenCloseAnimationDuration};
        }
        // A pause between sizes, needed only when more than one is gained.
        if (to - from > 1) co_await platform::WaitSeconds{0.3};
    }
}

platform::Routine ZuDeruvuzaDareziSlotUI::ShowExtraFreeSpinsEffect(std::int32_t count) {
    auto container = EffectsContainer();
    if (!extraFreeSpinsEffect || !container) co_return;
    auto effect = extraFreeSpinsEffect.Instantiate(container->gameObject().ref());
    co_await effect->ShowEffect(count);
}

// Takes back what StartBonusGameHitSequence set up. It is no routine and waits for nothing, so the
// fades and movements it starts continue after it returns.
void ZuDeruvuzaDareziSlotUI::FinishBonusGameSequence() {
    const auto* config = MachineConfiguration();
    if (collectedWildsScreen) {
        // Comes before the change of the block, because only lights active at this moment fade one
        // by one; the others are put out at once.
        collectedWildsScreen->ResetScreen(0.1f);
        if (config != nullptr && !config->BonusGameStagesConfiguration().empty())
            collectedWildsScreen->ChangeCheckpointsCount(
                config->BonusGameStagesConfiguration().front().NumberOfRequiredWildsToReachStage(), 0.3f);
    }
    if (gnomeSymbolSizeScreen) gnomeSymbolSizeScreen->ResetScreen(0.1f);
    if (reelsAnimationController) reelsAnimationController->ChangeDrawEffectsEnabledState(true);
    if (currentGrowingGnomeSymbolView) currentGrowingGnomeSymbolView->DestroySymbol(0.3f);
    // The view has its own 0.3 seconds to leave, but the reference is dropped now, so nothing
    // treats the leaving gnome as the current one.
    currentGrowingGnomeSymbolView = {};
    if (auto* controller = SlotController()) OverrideSymbolsProviderForAllReels(controller->SymbolsProvider());
}

void ZuDeruvuzaDareziSlotUI::OnLineHit(const HitInfo& hitInfo) {
    BaseSlotUI::OnLineHit(hitInfo);
    const auto* config = MachineConfiguration();
    auto view = currentGrowingGnomeSymbolView;
    // A gnome that began the round at full size is animated by RoundSimulationResultAnimation
    // itself, so it is left out here.
    if (!view || !roundResults || roundResults->GnomeSymbolHasMaxSizeOnRoundStart || config == nullptr) return;
    for (const auto& cell : hitInfo.HitPositions())
        if (Holds(roundResults->FirstDraw, cell, config->GnomeSymbol())) {
            StartRoutine(ShowGnomeLineHit(view, hitInfo.AnimationDuration()));
            // One matching cell is enough: a line that crosses several gnome cells must start the
            // animation once only.
            return;
        }
}

platform::Routine ZuDeruvuzaDareziSlotUI::ShowGnomeLineHit(platform::Ref<SlotZuDeruvuzaDareziGrowingGnomeSymbolView> view,
                                                          float duration) {
    if (!view || !growingGnomeSymbolHitAnimationContainer) co_return;
    auto parent = view->gameObject().parent();
    view->gameObject().SetParent(growingGnomeSymbolHitAnimationContainer->gameObject().ref());
    view->StartSymbolHitAnimation(duration);
    co_await platform::WaitSeconds{duration};
    // Both the gnome and its former parent may have gone during the wait, so each is tested before
    // the gnome is put back under it.
    if (view && parent) view->gameObject().SetParent(parent);
}

platform::Routine ZuDeruvuzaDareziSlotUI::RoundSimulationResultAnimation(std::shared_ptr<const BaseSlotRoundResult> round,
                                                                        std::int64_t freeSpinsCount) {
    const auto* controller = dynamic_cast<ZuDeruvuzaDareziSlotController*>(SlotController());
    auto presented = std::dynamic_pointer_cast<const ZuDeruvuzaDareziRoundResult>(round);
    // A result or a controller of another type gets the plain presentation, without any of the
    // bonus game's steps.
    if (controller == nullptr || presented == nullptr) {
        co_await PresentPlainRound(round, freeSpinsCount, reelsAnimationController.get(), false);
        co_return;
    }
    roundResults = presented;
    // The count still includes the spin being played, so 10 is shown as 9. Outside free spins, a
    // count of 0 becomes -1 here.
    currentlyDisplayedFreeSpinsCount = freeSpinsCount - 1;
    NotifyFreeSpinsCountUpdated(currentlyDisplayedFreeSpinsCount);

    const bool freeSpin = freeSpinsCount > 0;
    const bool fullSize = freeSpin && presented->GnomeSymbolHasMaxSizeOnRoundStart;
    if (!freeSpin) {
        if (reelsAnimationController) co_await reelsAnimationController->ShowReelsAnimation(presented->FirstDraw, std::nullopt);
    } else {
        // The gnome takes its new place before the reels turn. At full size it already covers the
        // screen and has nowhere to go.
        if (presented->GrowingGnomeSymbolStartPos && !fullSize) co_await MoveGrowingGnomeSymbol(*presented->GrowingGnomeSymbolStartPos);
        // The reels show the drawn symbols; the gnome covers its square.
        const auto& shown = presented->HasSymbolsToDisplayDuringBonusGame ? presented->SymbolsToDisplayDuringBonusGame
                                                                           : presented->FirstDraw;
        if (fullSize) {
            // The full-size gnome hides the reels, so the symbols are set without a spin and a
            // fixed wait stands in for it.
            if (reelsAnimationController) reelsAnimationController->SkipReelsAnimation(shown);
            co_await platform::WaitSeconds{FullSizeStopWait};
        } else if (reelsAnimationController) {
            co_await reelsAnimationController->ShowReelsAnimation(shown, std::nullopt);
        }
    }
    // Done once the reels show the new draw; the collecting of wilds later looks up their views in
    // DisplayedSymbols.
    UpdateVisibleSymbols();

    if (fullSize) {
        if (auto view = currentGrowingGnomeSymbolView) {
            const auto animator = commonSlotUIConfiguration ? commonSlotUIConfiguration->LineAnimator() : nullptr;
            // One animation of the gnome with a single sound takes the place of the separate line
            // hits, lasting 0.6 seconds when no line animator is configured.
            view->StartSymbolHitAnimation(animator ? animator->DefaultLineHitAnimationDuration() : 0.6f);
            SoundsExtensions::PlaySound(LineHitSound());
            co_await platform::WaitSeconds{0.5};
        }
    } else {
        co_await ShowLineHits(presented->LineHitResults);
    }
    co_await ShowScatterFreeSpinHits(presented->ScatterHitResults);

    if (presented->IsBonusGameHit) {
        co_await StartBonusGameHitSequence(presented->GrowingGnomeSymbolStartPos);
        // The -1 left by a base spin is raised to 0 first, so a prize of 10 free spins shows 10
        // and not 9. A hit during free spins adds to what remains.
        currentlyDisplayedFreeSpinsCount = std::max<std::int64_t>(0, currentlyDisplayedFreeSpinsCount) +
                                           controller->Configuration().FreeSpinsCountForBonusGameHit();
        NotifyFreeSpinsCountUpdated(currentlyDisplayedFreeSpinsCount);
    }
    if ((freeSpin || presented->IsBonusGameHit) && !presented->WildsCollections.empty()) {
        co_await StartWildCollectingSequence(*presented);
        // The last step holds the size after all of them, so several gains in one round become a
        // single call: from 2 by way of 3 to 4, the gnome grows from 2 to 4.
        const auto after = presented->WildsCollections.back().GnomeSymbolSizeAfterWildsCollection;
        if (after != presented->CurrentGnomeSymbolSize) {
            co_await UpdateGrowingGnomeSymbolSize(presented->CurrentGnomeSymbolSize, after,
                                                  presented->GrowingGnomeSymbolStartPos);
            co_await platform::WaitSeconds{0.3};
        }
    }
    // A count of 1 is the last free spin. If it won more free spins, the bonus game goes on and
    // its set-up stays.
    if (freeSpinsCount == 1 && presented->WonFreeSpins() == 0) FinishBonusGameSequence();
    // Once cleared, line hits reported outside a round no longer animate the gnome.
    roundResults.reset();
}

}  // namespace game
