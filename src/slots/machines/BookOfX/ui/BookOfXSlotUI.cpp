/*
 * Turns a finished round into a chain of coroutines, each awaited by the one before.
 * RoundSimulationResultAnimation stops the reels, then UpdateVisibleSymbols takes the landed views
 * into _bookOfXVisibleSymbols, which the symbol expansion and the book animation both read, so it
 * must run before them. ServeBonusGame comes last and decides between entering the bonus, leaving
 * it or staying. Coroutines that touch members after a wait hold a Ref named self and stop once it
 * tests false, because the UI can be destroyed while they are suspended.
 */
#include "slots/machines/BookOfX/ui/BookOfXSlotUI.h"

#include <algorithm>

#include "foundation/extensions/AnimatorExtensions.h"
#include "foundation/sound/SoundController.h"
#include "foundation/sound/SoundsExtensions.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"
#include "platform/tween/WaitForTween.h"
#include "slots/machines/BookOfX/BookOfXSlotController.h"
#include "slots/presentation/symbols/SymbolViewTemplates.h"

namespace game {

using platform::Ref;
using platform::Routine;

namespace {

// Stands in for the active bonus symbols when a round has no bonus part; passing an empty list
// clears the plated set instead of leaving the last round's.
const std::vector<const SlotSymbol*> NoSymbols;

}  // namespace

void BookOfXSlotUI::Awake() {
    BaseSlotUI::Awake();
    if (reelsAnimationController) reelsAnimationController->Initialize(*this);
}

// Null when the configuration is absent or of another type; the same holds for BookController
// below.
const BookOfXConfiguration* BookOfXSlotUI::BookOfXConfig() const {
    return dynamic_cast<const BookOfXConfiguration*>(Configuration());
}

BookOfXSlotController* BookOfXSlotUI::BookController() const {
    return dynamic_cast<BookOfXSlotController*>(SlotController());
}

void BookOfXSlotUI::UpdateVisibleSymbols() {
    TakeDisplayedSymbolsFromReels();
    _bookOfXVisibleSymbols.clear();
    for (const auto& reel : DisplayedSymbols) {
        auto& views = _bookOfXVisibleSymbols.emplace_back();
        // A cell without a view keeps a null entry, so the inner index stays equal to the row;
        // readers must test each Ref.
        for (const auto& view : reel) views.push_back(view ? view->RefAs<BookOfXSymbolView>() : Ref<BookOfXSymbolView>());
    }
}

Routine BookOfXSlotUI::RoundSimulationResultAnimation(std::shared_ptr<const BaseSlotRoundResult> round,
                                                      std::int64_t freeSpinsCount) {
    const auto self = RefAs<BookOfXSlotUI>();
    // A round of another result type has no first draw or bonus part to read here, so it goes
    // through the common presentation.
    auto presented = std::dynamic_pointer_cast<const BookOfXRoundResult>(round);
    if (!presented) {
        co_await PresentPlainRound(round, freeSpinsCount, reelsAnimationController.get(), false);
        co_return;
    }
    // The count passed in still includes the round being shown: 10 publishes 9. ServeBonusGame
    // gets the unreduced count, where 1 means the last round.
    NotifyFreeSpinsCountUpdated(freeSpinsCount - 1);
    const auto* bonus = presented->BonusGameResult();
    // Must come before the reels move: the plating looks symbols up in this set as the reels place
    // their views, and does not go back over views already placed.
    if (goldPlating) goldPlating->SetGoldenReels(bonus != nullptr ? bonus->ActiveBonusSymbols : NoSymbols);
    if (reelsAnimationController) {
        co_await reelsAnimationController->ShowReelsAnimation(presented->FirstDraw, std::nullopt);
        if (!self) co_return;
    }
    // Only now do the reels hold the final views; taken earlier, the overlays would be aligned to
    // views of the previous screen.
    UpdateVisibleSymbols();
    co_await ShowLineHits(presented->LineHitResults);
    if (!self) co_return;
    co_await TryToShowSymbolExpansion(presented);
    if (!self) co_return;
    LockAcceleration();
    co_await ServeBonusGame(presented, freeSpinsCount);
}

// Takes one entry from the pool; if that view has been destroyed the entry is dropped and a new
// view is made. A pooled view still has the look and scale it was returned with, so the caller has
// to initialise it again. The result is null when there is neither a template nor a common
// configuration.
Ref<BookOfXSymbolView> BookOfXSlotUI::TakeOverlayView() {
    if (!_expandedSymbolViewsPool.empty()) {
        auto view = _expandedSymbolViewsPool.back();
        _expandedSymbolViewsPool.pop_back();
        if (view) {
            view->gameObject().SetActive(true);
            return view;
        }
    }
    const auto* made = SymbolViewTemplates::Current().Find(BookOfXSymbolView::TemplateName);
    // The conditional yields a temporary here, and binding it to a const reference keeps it alive
    // to the end of the function. Without a line animator or its container, the overlay is
    // parented to the UI itself.
    const auto& focused = commonSlotUIConfiguration && commonSlotUIConfiguration->LineAnimator()
                              ? commonSlotUIConfiguration->LineAnimator()->focusedSymbolsContainer
                              : Ref<platform::RectTransform>();
    const auto parent = focused ? focused->gameObject().ref() : gameObject().ref();
    if (made != nullptr) return made->Instantiate(parent)->RefAs<BookOfXSymbolView>();
    if (commonSlotUIConfiguration) return commonSlotUIConfiguration->SymbolView().Instantiate(parent)->RefAs<BookOfXSymbolView>();
    return {};
}

void BookOfXSlotUI::ReturnOverlayView(const Ref<BookOfXSymbolView>& view) {
    if (!view) return;
    view->gameObject().SetActive(false);
    _expandedSymbolViewsPool.push_back(view);
}

void BookOfXSlotUI::ShowExpandedLineHit(const std::vector<Ref<BookOfXSymbolView>>& views, float duration) {
    for (const auto& view : views)
        if (view) view->StartHighlightAnimation(duration);
}

// The round is taken by value so that the coroutine's frame keeps it alive across the waits; bonus
// is a raw pointer into it.
Routine BookOfXSlotUI::TryToShowSymbolExpansion(std::shared_ptr<const BookOfXRoundResult> roundResult) {
    const auto* bonus = roundResult ? roundResult->BonusGameResult() : nullptr;
    if (bonus == nullptr || bonus->ExpandedSymbols().empty()) co_return;
    const auto self = RefAs<BookOfXSlotUI>();
    const auto forbidden = bonus->ForbiddenLinesIndexes();
    const auto expansions = bonus->ExpandedSymbols();
    const bool bookFollows = roundResult->WonFreeSpins() > 0;
    const auto size = SymbolSize();
    for (std::size_t e = 0; e < expansions.size(); ++e) {
        std::vector<Ref<BookOfXSymbolView>> overlay;
        for (const auto reel : expansions[e].ReelsIndexes) {
            const auto x = static_cast<std::size_t>(reel);
            // A reel index beyond the screen gives zero rows and is skipped; a negative one
            // becomes a huge unsigned number and fails the same test.
            const std::size_t rows = x < _bookOfXVisibleSymbols.size() ? _bookOfXVisibleSymbols[x].size() : 0;
            for (std::size_t row = 0; row < rows; ++row) {
                // The forbidden indexes are compared with row numbers, so a listed row is left out
                // on every reel: with 3 rows and index 0 forbidden, only rows 1 and 2 are covered.
                if (std::find(forbidden.begin(), forbidden.end(), static_cast<std::int32_t>(row)) != forbidden.end()) continue;
                auto view = TakeOverlayView();
                if (view) {
                    view->gameObject().SetAsLastSibling();
                    view->OverrideStartSize(size);
                    view->Init(expansions[e].Symbol);
                    if (const auto& cell = _bookOfXVisibleSymbols[x][row]) view->rectTransform().SetPosition(cell->rectTransform().position());
                    // Has to follow Init, which resets the gold state and picks the background by
                    // the symbol's kind. The flash variant also restores the scale of a pooled
                    // view that was folded earlier.
                    view->SetGolden(true);
                    overlay.push_back(view);
                }
                // Recorded, sounded and waited for even when no view was available, so the pace
                // does not depend on it: 3 reels of 3 free rows take 9 x 0.2 = 1.8 s.
                _placed.push_back({reel, static_cast<std::int32_t>(row), platform::Time::time()});
                SoundsExtensions::PlaySound(symbolFlashAnimation);
                co_await platform::WaitSeconds{CellInterval};
                if (!self) co_return;
            }
        }
        const double interval = bonusGameTimeIntervalLinesHitting;
        // Holding overlay by reference is sound because this frame stays suspended while the
        // drawer runs. The pitch grows by 0.025 per line index: 1.0 for index 0, 1.1 for index 4.
        // The highlight gets half the interval since it rises and falls for that long each: 0.125
        // + 0.125 = 0.25 s.
        auto onLine = [this, &overlay, interval](std::int32_t index) {
            const float pitch = 1.0f + 0.025f * static_cast<float>(index);
            _lines.push_back({index, pitch, platform::Time::time()});
            SoundsExtensions::PlaySound(LineHitSound(), pitch);
            ShowExpandedLineHit(overlay, static_cast<float>(interval / 2));
        };
        if (bookLineDrawer) {
            co_await bookLineDrawer->ShowBookLines(bonus->AvailableLines(), interval, size, onLine);
            if (!self) co_return;
            bookLineDrawer->HideAllLines();
        }
        // Overwritten by each expansion, so after the round it holds the end of the last one's
        // lines.
        _linesEnded = platform::Time::time();
        // With two expansions and no free spins won, the first folds (1 < 2) and the second does
        // not; its views go straight back to the pool. Won free spins make the last one fold too,
        // clearing the screen for the book.
        if (e + 1 < expansions.size() || bookFollows) {
            // Folds in reverse order of placing. The step between views equals the view's own
            // FoldDuration, so one fold ends about when the next begins.
            for (auto it = overlay.rbegin(); it != overlay.rend(); ++it) {
                if (*it) (*it)->FoldSymbol();
                SoundsExtensions::PlaySound(symbolFlashAnimation);
                co_await platform::WaitSeconds{FoldInterval};
                if (!self) co_return;
            }
            co_await platform::WaitSeconds{AfterFold};
            if (!self) co_return;
        }
        // Returning a view deactivates it, so this waits until the folds have played out.
        for (const auto& view : overlay) ReturnOverlayView(view);
    }
}

// Gathers the wilds on the screen as the books and hands them to a new effect. Without a template
// or an effects container it ends at once, and the round goes on.
Routine BookOfXSlotUI::ShowBookAnimation(std::vector<const SlotSymbol*> addedBonusSymbols,
                                         std::vector<const SlotSymbol*> allBonusSymbols, std::int64_t wonFreeSpins) {
    std::vector<Ref<BookOfXSymbolView>> books;
    for (const auto& reel : _bookOfXVisibleSymbols)
        for (const auto& view : reel)
            if (view && view->BoundSymbol != nullptr && view->BoundSymbol->IsWild()) books.push_back(view);
    if (!bonusScatterHitEffect || !EffectsContainer()) co_return;
    auto effect = bonusScatterHitEffect.Instantiate(EffectsContainer()->gameObject().ref());
    if (!effect) co_return;
    _books.push_back(effect);
    effect->Initialize(addedBonusSymbols, allBonusSymbols, wonFreeSpins, books, BookOfXConfig());
    // The effect finishes by being destroyed, at which point its Ref tests false; the entry in
    // _books goes false with it.
    platform::WaitUntil closed{[effect] { return !effect; }};
    co_await closed;
}

Routine BookOfXSlotUI::ShowWonBookAnimation(std::shared_ptr<const BookOfXRoundResult> result) {
    const auto* bonus = result->BonusGameResult();
    if (bonus == nullptr || result->WonFreeSpins() <= 0) co_return;
    co_await ShowBookAnimation(bonus->AddedBonusSymbols, bonus->ActiveBonusSymbols, result->WonFreeSpins());
}

// The book animation comes first, then the reels' symbols are switched, then the transition plays.
// Free spins won without an added symbol change the provider but play no transition.
Routine BookOfXSlotUI::ServeBonusGame(std::shared_ptr<const BookOfXRoundResult> result, std::int64_t freeSpins) {
    const auto self = RefAs<BookOfXSlotUI>();
    const auto* bonus = result->BonusGameResult();
    auto* controller = BookController();
    const bool won = result->WonFreeSpins() > 0;
    co_await ShowWonBookAnimation(result);
    if (!self) co_return;
    if (bonus != nullptr && won && controller) OverrideSymbolsProviderForAllReels(controller->BonusGameSymbolsProvider());
    if (bonus != nullptr && !bonus->AddedBonusSymbols.empty()) {
        co_await StartBonusGameTransitionAnimation(true, result);
        co_return;
    }
    // The last free spin leaves the bonus only if it won nothing: a count of 1 with 0 won goes
    // back to the base symbols, a count of 1 with 10 won stays in the bonus.
    if (bonus != nullptr && freeSpins == 1 && !won) {
        if (controller) OverrideSymbolsProviderForAllReels(controller->SymbolsProvider());
        co_await StartBonusGameTransitionAnimation(false, result);
    }
}

// Fades the machine out, changes background, music and chalk picture while it is hidden, then
// fades it in again. Each scene part is optional, and its step is skipped when it is not set.
Routine BookOfXSlotUI::StartBonusGameTransitionAnimation(bool transitionToBonus,
                                                         std::shared_ptr<const BookOfXRoundResult> result) {
    const auto self = RefAs<BookOfXSlotUI>();
    if (slotMachineCanvasGroup) {
        co_await platform::WaitForTween(platform::FadeTo(*slotMachineCanvasGroup, 0, CanvasFade));
        if (!self) co_return;
    }
    const auto* bonus = result ? result->BonusGameResult() : nullptr;
    // Only the first added symbol is drawn, even if the round added several.
    const SlotSymbol* added = bonus != nullptr && !bonus->AddedBonusSymbols.empty() ? bonus->AddedBonusSymbols.front() : nullptr;
    const std::string trigger = transitionToBonus ? "Bonus_ON" : "Bonus_OFF";
    if (backgroundAnimator) backgroundAnimator->SetTrigger(trigger);
    if (SoundController::instanceExists()) {
        if (transitionToBonus)
            SoundController::ChangeBackgroundMusic(bonusGameSoundtrack);
        else
            SoundController::ChangeBackgroundMusicToSceneDefault();
    }
    SoundsExtensions::PlaySound(bonusGameBellRing);
    // The longest clip bounds the wait, whichever one the trigger starts; without an animator
    // there is nothing to wait for.
    const double wait = backgroundAnimator ? AnimatorExtensions::GetMaxAnimationTimeOfAllClips(*backgroundAnimator) : 0.0;
    const bool drawChalk = transitionToBonus && added != nullptr;
    RecordTransition(transitionToBonus, trigger, drawChalk ? added->symbolName : std::string());
    if (!drawChalk) {
        // A factor of 1 is fully dissolved. The callback captures the effect's Ref rather than
        // this, so a tween that outlives the UI does no harm to it.
        if (auto dissolve = chalkDissolveEffect)
            platform::Tweens::Value(0, 1, ChalkVanish, [dissolve](float v) {
                if (dissolve) dissolve->SetEffectFactor(v);
            });
        // The dissolve runs alongside the background, so the longer of the two counts: a 2 s
        // background waits 2 s, a 0.2 s one waits 0.5 s.
        co_await platform::WaitSeconds{std::max(wait, ChalkVanish)};
        if (!self) co_return;
    } else {
        co_await platform::WaitSeconds{wait};
        if (!self) co_return;
        // The picture is exchanged right before the dissolve starts from 1, so the new symbol
        // emerges from nothing.
        if (chalkImage) chalkImage->SetSprite(added->additionalImage);
        SoundsExtensions::PlaySound(chalkImageAudioClip);
        if (auto dissolve = chalkDissolveEffect)
            platform::Tweens::Value(1, 0, ChalkDraw, [dissolve](float v) {
                if (dissolve) dissolve->SetEffectFactor(v);
            });
        co_await platform::WaitSeconds{ChalkDraw};
        if (!self) co_return;
    }
    if (slotMachineCanvasGroup) {
        auto fade = platform::FadeTo(*slotMachineCanvasGroup, 1, CanvasFade);
        // On entry the finished chalk picture stays in view a little longer before the machine
        // covers it.
        if (transitionToBonus) fade.SetDelay(BonusEntryDelay);
        co_await platform::WaitForTween(fade);
    }
}

}  // namespace game
