// BookOfX's round presentation: publish the free spins left, plate the earlier-active bonus symbols
// gold, stop the reels on the screen and show its line hits; then every expansion grows cell by cell
// over its reels (0.2 s a cell) while every line in play is drawn one after another, rising in pitch,
// and folds away unless it is the round's last and no book animation follows; then the bonus part:
// the book animation when the round won free spins (the reels take the free spins' draw after it), the
// transition into the bonus when a symbol was added (the background's "Bonus_ON", the free spins'
// music, the new symbol drawn in chalk), and out of it after the chain's last round ("Bonus_OFF", the
// scene's music, the chalk dissolved, the base draw back). ZevaReRivadavad replaces the bonus part's
// service and its transition. A scene component; main thread.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Template.h"
#include "platform/services/Audio.h"
#include "platform/toolkit/Animator.h"
#include "platform/toolkit/CanvasGroup.h"
#include "platform/toolkit/DissolveEffect.h"
#include "slots/machines/BookOfX/BookOfXRoundResult.h"
#include "slots/machines/BookOfX/ui/BookOfXBonusSymbolDrawEffect.h"
#include "slots/machines/BookOfX/ui/BookOfXLineDrawer.h"
#include "slots/machines/BookOfX/ui/BookOfXSymbolView.h"
#include "slots/presentation/stops/BaseReelsAnimationController.h"
#include "slots/presentation/ui/BaseSlotUI.h"

namespace game {

class BookOfXSlotController;

class BookOfXSlotUI : public BaseSlotUI {
public:
    static constexpr double CellInterval = 0.2;
    static constexpr double FoldInterval = 0.12;
    static constexpr double AfterFold = 0.4;
    static constexpr double CanvasFade = 0.5;
    static constexpr double ChalkVanish = 0.5;
    static constexpr double ChalkDraw = 1.5;
    static constexpr double BonusEntryDelay = 0.35;

    // Editor values, set before the UI wakes; the stop sequence is initialised with the UI then.
    platform::Ref<BaseReelsAnimationController> reelsAnimationController;
    platform::Template<BookOfXBonusSymbolDrawEffect> bonusScatterHitEffect;
    platform::Ref<BookOfXSymbolGoldPlating> goldPlating;
    platform::Ref<platform::Animator> backgroundAnimator;
    platform::Ref<platform::CanvasGroup> slotMachineCanvasGroup;
    platform::Ref<platform::Image> chalkImage;
    platform::Ref<platform::DissolveEffect> chalkDissolveEffect;
    platform::Ref<BookOfXLineDrawer> bookLineDrawer;
    platform::AudioClipPtr chalkImageAudioClip;
    platform::AudioClipPtr symbolFlashAnimation;
    platform::AudioClipPtr bonusGameSoundtrack;
    platform::AudioClipPtr bonusGameBellRing;
    double bonusGameTimeIntervalLinesHitting = 0.25;

    // What the presentation did, for the machine's checks.
    struct PlacedCell {
        std::int32_t reel;
        std::int32_t row;
        double time;
    };
    struct BookLine {
        std::int32_t index;
        float pitch;
        double time;
    };
    struct Transition {
        bool toBonus;
        std::string trigger;
        std::string chalkSymbol;  // the picture drawn in chalk; empty when the chalk only vanished
    };
    const std::vector<PlacedCell>& PlacedCells() const { return _placed; }
    const std::vector<BookLine>& BookLinesShown() const { return _lines; }
    double BookLinesEnded() const { return _linesEnded; }
    const std::vector<Transition>& Transitions() const { return _transitions; }
    // Every book animation shown, while it lives (none once it has closed).
    const std::vector<platform::Ref<BookOfXBonusSymbolDrawEffect>>& BookAnimations() const { return _books; }

    const BookOfXConfiguration* BookOfXConfig() const;
    BookOfXSlotController* BookController() const;
    void UpdateVisibleSymbols();
    const std::vector<std::vector<platform::Ref<BookOfXSymbolView>>>& BookOfXVisibleSymbols() const {
        return _bookOfXVisibleSymbols;
    }
    platform::Routine ShowBookAnimation(std::vector<const SlotSymbol*> addedBonusSymbols,
                                        std::vector<const SlotSymbol*> allBonusSymbols, std::int64_t wonFreeSpins);
    platform::Routine TryToShowSymbolExpansion(std::shared_ptr<const BookOfXRoundResult> roundResult);
    void ShowExpandedLineHit(const std::vector<platform::Ref<BookOfXSymbolView>>& views, float duration);

protected:
    void Awake() override;
    platform::Routine RoundSimulationResultAnimation(std::shared_ptr<const BaseSlotRoundResult> round,
                                                     std::int64_t freeSpinsCount) override;
    virtual platform::Routine ServeBonusGame(std::shared_ptr<const BookOfXRoundResult> result, std::int64_t freeSpins);
    virtual platform::Routine StartBonusGameTransitionAnimation(bool transitionToBonus,
                                                                std::shared_ptr<const BookOfXRoundResult> result);
    // The book animation of a round with a bonus part that won free spins (nothing for another).
    platform::Routine ShowWonBookAnimation(std::shared_ptr<const BookOfXRoundResult> result);
    void RecordTransition(bool toBonus, std::string trigger, std::string chalk) {
        _transitions.push_back({toBonus, std::move(trigger), std::move(chalk)});
    }

private:
    platform::Ref<BookOfXSymbolView> TakeOverlayView();
    void ReturnOverlayView(const platform::Ref<BookOfXSymbolView>& view);

    std::vector<std::vector<platform::Ref<BookOfXSymbolView>>> _bookOfXVisibleSymbols;
    std::vector<platform::Ref<BookOfXSymbolView>> _expandedSymbolViewsPool;
    std::vector<PlacedCell> _placed;
    std::vector<BookLine> _lines;
    double _linesEnded = 0;
    std::vector<Transition> _transitions;
    std::vector<platform::Ref<BookOfXBonusSymbolDrawEffect>> _books;
};

}  // namespace game
