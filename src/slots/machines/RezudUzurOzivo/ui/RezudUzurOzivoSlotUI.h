// RezudUzurOzivo's round presentation: report the free spins left (never any here), stop the reels
// onto the round's screen, take the displayed symbols from the reels and show the line hits; then the
// jackpot symbol's chain, when the round has one, pulses in the effects container for
// _jackpotScatterAnimTime (every cell at once) and 0.3 s more, and a won jackpot plays its sound and
// shows its effect until the effect completes. A scene component; main thread.
#pragma once

#include "platform/services/Audio.h"
#include "slots/machines/RezudUzurOzivo/ui/RezudUzurOzivoSlotJackpotEffect.h"
#include "slots/presentation/stops/BaseReelsAnimationController.h"
#include "slots/presentation/ui/BaseSlotUI.h"

namespace game {

class RezudUzurOzivoSlotUI : public BaseSlotUI {
public:
    static constexpr double PauseAfterJackpotLine = 0.3;

    // Editor values, set before the UI wakes; the stop sequence is initialised with the UI then.
    platform::Ref<BaseReelsAnimationController> reelsAnimationController;
    platform::Ref<RezudUzurOzivoSlotJackpotEffect> majorJackpotEffect;
    platform::Ref<RezudUzurOzivoSlotJackpotEffect> miniJackpotEffect;
    platform::AudioClipPtr miniJackpotSound;
    platform::AudioClipPtr majorJackpotSound;
    float _jackpotScatterAnimTime = 0.8f;

protected:
    void Awake() override;
    platform::Routine RoundSimulationResultAnimation(std::shared_ptr<const BaseSlotRoundResult> round,
                                                     std::int64_t freeSpinsCount) override;

private:
    platform::Routine ShowJackpotEffect(platform::Ref<RezudUzurOzivoSlotJackpotEffect> effect,
                                        platform::AudioClipPtr sound);
};

}  // namespace game
