// ZevaReRivadavad's round presentation: BookOfX's, with another way into and out of the free spins.
// Into them (the paid round that drew a symbol) the machine fades out with its bottom board, the
// lines counter takes the count for the books on the screen, the background slides, the machine comes
// back, the reels' frames grow to the rows the level opens, the drawn symbols' previews light up and
// the curtains move away from the opened rows (level 4: the bottom one, 5: both). A retrigger that
// draws a symbol only lights its preview. Out of them (the chain's last round) the previews darken,
// the book lines are destroyed, and the same transition closes the rows and shrinks the frames. A
// scene component; main thread.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/toolkit/Text.h"
#include "slots/machines/BookOfX/ZevaReRivadavad/ui/ZevaReRivadavadViews.h"
#include "slots/machines/BookOfX/ui/BookOfXSlotUI.h"
#include "slots/presentation/transition/KvSlotDefaultScreenTransition.h"

namespace game {

class ZevaReRivadavadSlotUI : public BookOfXSlotUI {
public:
    static constexpr double RowsWaitBelowLevel4 = 0.5;

    // Editor values.
    platform::Ref<KvSlotDefaultScreenTransition> defaultScreenTransition;
    platform::Ref<SlotZevaReRivadavadAnimator> slotAnimator;
    std::vector<platform::Ref<SlotZevaReRivadavadPreviewSymbol>> previewBonusSymbols;
    std::vector<platform::Ref<ZevaReRivadavadSlotReelDrawView>> reelDrawViews;
    std::vector<platform::Ref<platform::Text>> linesAmountTexts;

    // Each transition: its direction, the level it read from the screen, its wait after the rows and
    // the lines count it left shown.
    struct LevelTransition {
        bool toBonus;
        std::int32_t level;
        double rowsWait;
        std::string linesShown;
    };
    const std::vector<LevelTransition>& LevelTransitions() const { return _levelTransitions; }

    void SetLinesAmount(std::int32_t bonusGameLevel);
    void SetDrawReelFrameSize(std::int32_t bonusGameLevel);
    void HighlightBonusGameSymbolsPreview(const std::vector<const SlotSymbol*>& addedBonusSymbols);
    void DarkenBonusGameSymbolsPreview();

protected:
    void Awake() override;
    void Start() override;
    platform::Routine ServeBonusGame(std::shared_ptr<const BookOfXRoundResult> result, std::int64_t freeSpins) override;
    platform::Routine StartBonusGameTransitionAnimation(bool transitionToBonus,
                                                        std::shared_ptr<const BookOfXRoundResult> result) override;

private:
    std::vector<LevelTransition> _levelTransitions;
};

}  // namespace game
