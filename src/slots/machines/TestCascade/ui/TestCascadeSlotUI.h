// The test cascade machine's UI: its reels are falling reels played by the cascade stop sequence.
// While the server's answer is awaited the previous symbols fall out and the round's first screen
// drops in (the slot UI base's pre-result fall); then every step of the round shows its clusters and
// plays its destroy, fall and refill groups, and finally the bonus scatters show and start the
// card-flip game, waited for until its view hides. A scene component; main thread.
#pragma once

#include "slots/presentation/cardflip/CardFlipBonusGameUi.h"
#include "slots/presentation/stops/FallingSymbolsReelAnimationController.h"
#include "slots/presentation/ui/BaseSlotUI.h"

namespace game {

class FallingSymbolsSlotRoundResult;

class TestCascadeSlotUI : public BaseSlotUI {
public:
    // Set before the UI wakes; initialised with the UI then.
    platform::Ref<FallingSymbolsReelAnimationController> reelsAnimationController;
    // The card-flip game the bonus scatters start; none plays no bonus game (it is paid all the same).
    platform::Ref<CardFlipBonusGameUi> cardFlipBonusGame;

protected:
    void Awake() override;
    bool HasPreResultsFall(const BaseSlotRoundResult& firstRound) const override;
    platform::Routine RunPreResultsAnimationFallingReels(std::shared_ptr<const BaseSlotRoundResult> firstRound) override;
    platform::Routine RoundSimulationResultAnimation(std::shared_ptr<const BaseSlotRoundResult> round,
                                                     std::int64_t freeSpinsCount) override;

private:
    platform::Routine PlayGroups(std::span<const FallingSymbolsActionGroup> groups);

    // The round whose first fall has been shown already (the pre-result step of a paid spin).
    const BaseSlotRoundResult* _fallShownFor = nullptr;
};

}  // namespace game
