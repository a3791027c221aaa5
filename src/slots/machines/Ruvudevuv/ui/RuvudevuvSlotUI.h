// Ruvudevuv's round presentation: the reels stop on the round's screen, its line hits and bonus
// scatters are shown, and a round with a bonus game plays it whole: the hit effect and a fade into
// the bonus screen, the respins on the bonus strips (each screen the controller's fillers around the
// respin's premium symbols) with their stars, counters and cups, the final-round effect, the golden
// cups and the three final spins with their line hits, then the base strips and the dark mask's
// dissolve back to the base game with the scene's music. A scene component; main thread.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/engine/Template.h"
#include "slots/machines/Ruvudevuv/RuvudevuvRoundResult.h"
#include "slots/machines/Ruvudevuv/ui/RuvudevuvBonusGameUi.h"
#include "slots/presentation/effects/KvSlotEffect.h"
#include "slots/presentation/stops/BaseReelsAnimationController.h"
#include "slots/presentation/transition/KvSlotDefaultScreenTransition.h"
#include "slots/presentation/ui/BaseSlotUI.h"

namespace game {

class RuvudevuvSlotUI : public BaseSlotUI {
public:
    static constexpr double StripsWait = 0.5;

    // Editor values, set before the UI wakes; the stop sequence is initialised with the UI then.
    platform::Ref<RuvudevuvBonusGameUi> bonusGameUi;
    platform::Ref<BaseReelsAnimationController> reelsAnimationController;
    platform::Template<KvSlotEffect> bonusGameHitEffect;
    platform::Template<KvSlotEffect> bonusGameFinalRoundEffect;
    platform::Ref<KvSlotDefaultScreenTransition> defaultScreenTransition;

    // Bonus games played to their end, for the scene's checks.
    int BonusGamesPlayed() const { return _bonusGamesPlayed; }

protected:
    void Awake() override;
    void Start() override;
    platform::Routine RoundSimulationResultAnimation(std::shared_ptr<const BaseSlotRoundResult> round,
                                                     std::int64_t freeSpinsCount) override;

private:
    platform::Routine PlayBonusGameSequence(std::shared_ptr<const BaseSlotRoundResult> round);
    platform::Routine ToBonusGameTransition();
    platform::Routine ShowEffect(const platform::Template<KvSlotEffect>& effect);
    platform::Routine StopReelsOn(SlotGrid screen);

    int _bonusGamesPlayed = 0;
};

}  // namespace game
