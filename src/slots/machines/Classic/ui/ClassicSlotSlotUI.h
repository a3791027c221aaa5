// Classic's round presentation. A plain round: the reels stop onto the round's screen, the displayed
// symbols are taken from the reels and the line hits are shown. A feature round first plays the
// cabinet's light show at normal speed while the reels keep spinning: the feature sound, the
// background lights flashing without end, the side lights' show, then the background lights dying
// down; after its line hits every reel draws a fresh strip, so the next spin no longer shows the
// feature symbol on the spinning reels. The first-game tutorial follows this UI's spin events. A
// scene component; main thread.
#pragma once

#include "platform/services/Audio.h"
#include "slots/machines/Classic/ui/SlotClassicMachineScreenLightAnim.h"
#include "slots/presentation/stops/BaseReelsAnimationController.h"
#include "slots/presentation/ui/BaseSlotUI.h"
#include "ui/widgets/FlashingAnimation.h"

namespace game {

class ClassicSlotSlotUI : public BaseSlotUI {
public:
    static constexpr float BackgroundFlashCycle = 1.5f;

    // Editor values, set before the UI wakes; the stop sequence is initialised with the UI then.
    platform::Ref<BaseReelsAnimationController> reelsAnimationController;
    platform::Ref<SlotClassicMachineScreenLightAnim> machineScreenLightAnim;
    platform::Ref<FlashingAnimation> backgroundLightsFlashingAnim;
    platform::AudioClipPtr featureHitSound;

    // DisplayedSymbols = each reel's visible symbol views, reel by reel.
    void UpdateVisibleSymbols();

protected:
    void Awake() override;
    platform::Routine RoundSimulationResultAnimation(std::shared_ptr<const BaseSlotRoundResult> round,
                                                     std::int64_t freeSpinsCount) override;

private:
    platform::Routine FeatureShow();
};

}  // namespace game
