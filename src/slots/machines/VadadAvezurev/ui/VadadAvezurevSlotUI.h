// VadadAvezurev's round presentation: report the free spins left, reveal the round's multiplier on the
// counter, switch the bonus look on for a free-spin round, stop the reels onto the round's screen,
// take the displayed symbols, present the line hits (each hit's symbols pulse their colour) and the
// free-spin scatters, then switch the bonus look off after the last free spin (on again at the next
// round's reveal when it won more). The bonus look: the bonus music, and the background and the
// counter's backdrop faded in. A scene component; main thread.
#pragma once

#include "platform/services/Audio.h"
#include "platform/toolkit/Image.h"
#include "slots/machines/VadadAvezurev/ui/VadadAvezurevMultiplierScreen.h"
#include "slots/presentation/stops/BaseReelsAnimationController.h"
#include "slots/presentation/ui/BaseSlotUI.h"

namespace game {

class VadadAvezurevSlotUI : public BaseSlotUI {
public:
    // Editor values, set before the UI wakes; the stop sequence is initialised with the UI then.
    platform::Ref<BaseReelsAnimationController> reelsAnimationController;
    platform::Ref<VadadAvezurevMultiplierScreen> multiplierScreen;
    float bonusGameTransitionDuration = 0.5f;
    platform::Ref<platform::Image> bonusGameBackground;
    platform::AudioClipPtr bonusGameSoundtrack;

    // The bonus look on for freeSpins > 0, off otherwise, when that differs from the current one.
    void UpdateBonusGameUI(std::int64_t freeSpins);
    // The bonus music, or the scene's own again.
    void UpdateSoundtrack(bool isBonusGame);
    // DisplayedSymbols = each reel's visible symbol views, reel by reel.
    void UpdateVisibleSymbols();
    bool IsInBonusGameState() const { return _isInBonusGameState; }

protected:
    void Awake() override;
    platform::Routine RoundSimulationResultAnimation(std::shared_ptr<const BaseSlotRoundResult> round,
                                                     std::int64_t freeSpinsCount) override;
    void OnLineHit(const HitInfo& hitInfo) override;

private:
    bool _isInBonusGameState = false;
};

}  // namespace game
