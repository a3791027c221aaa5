// ZazidoDuRuvav's round presentation on falling reels. While the spin's answer is awaited the old grid
// falls out and the paid round's first grid falls in; each pass then plays its falls (the paid
// round's first one only once), in a free-spin round whose wild count rose the dragon scene that
// lifts the wild views, pulses them and lights them up (5.15 s and more), its line hits and its
// destroy, fall and refill groups. A round that wins the wild jackpot ends with the jackpot overlay,
// awaited until it has removed itself. A scene component; main thread.
#pragma once

#include <span>

#include "platform/engine/Template.h"
#include "platform/services/Audio.h"
#include "slots/machines/ZazidoDuRuvav/KOKSlotRoundResult.h"
#include "slots/machines/ZazidoDuRuvav/ui/KOKDragonAnimation.h"
#include "slots/presentation/effects/KvSlotEffect.h"
#include "slots/presentation/stops/FallingSymbolsReelAnimationController.h"
#include "slots/presentation/ui/BaseSlotUI.h"

namespace game {

class KOKSlotUI : public BaseSlotUI {
public:
    static constexpr double WildHitDuration = 1.2;
    static constexpr double DragonFireWait = 0.5;
    static constexpr double DragonSoundWait = 4.5;
    static constexpr double LightUpWait = 0.15;

    // Editor values, set before the UI wakes; the stop sequence is initialised with the UI then.
    platform::Ref<FallingSymbolsReelAnimationController> reelsAnimationController;
    platform::Ref<platform::RectTransform> focusedSymbolsLayer;
    platform::Ref<KOKDragonAnimation> dragonAnimation;
    platform::AudioClipPtr dragonSound;
    platform::Template<KvSlotEffect> wildJackpotEffect;

    // DisplayedSymbols = each reel's visible symbol views, reel by reel.
    void UpdateVisibleSymbols();

protected:
    void Awake() override;
    bool HasPreResultsFall(const BaseSlotRoundResult& firstRound) const override;
    platform::Routine RunPreResultsAnimationFallingReels(std::shared_ptr<const BaseSlotRoundResult> firstRound) override;
    platform::Routine RoundSimulationResultAnimation(std::shared_ptr<const BaseSlotRoundResult> round,
                                                     std::int64_t freeSpinsCount) override;

private:
    platform::Routine PlayGroups(std::span<const FallingSymbolsActionGroup> groups);
    platform::Routine ShowRespinRound(const KOKSlotRoundResult& round, std::size_t index, bool wildsIncreased);
    platform::Routine ShowWildDragonAnimation();
    platform::Routine ShowJackpotEffect();

    // The wild views counted by the last dragon scene of the round.
    std::size_t _previousWildsNoticed = 0;
    // The paid round whose first fall the pre-results played.
    const BaseSlotRoundResult* _fallShownFor = nullptr;
};

}  // namespace game
