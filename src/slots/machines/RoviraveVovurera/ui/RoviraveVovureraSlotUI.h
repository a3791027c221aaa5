// RoviraveVovurera's round presentation: a paid round stops the reels on its screen and shows its
// line and free-spins scatter hits; a free-spin round plays its bonus game respin by respin, making
// the cells of each new winning line sticky one by one (the sticky sound and a 0.25 s wait only for
// cells not yet sticky), showing a respin's free spins with the free-spins effect, and releasing the
// sticky cells at the end. A 6 s screen transition with the bonus music and background leads into the
// bonus game after the paid round that won free spins, and out of it after the last free spin that
// won none; the reels spin on the bonus draw in between. A scene component; main thread.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/services/Audio.h"
#include "platform/toolkit/Animator.h"
#include "platform/toolkit/CanvasGroup.h"
#include "slots/machines/RoviraveVovurera/RoviraveVovureraRoundResult.h"
#include "slots/machines/RoviraveVovurera/ui/RoviraveVovureraSymbolView.h"
#include "slots/presentation/reels/StickyReel.h"
#include "slots/presentation/stops/BaseReelsAnimationController.h"
#include "slots/presentation/transition/KvSlotDefaultScreenTransition.h"
#include "slots/presentation/ui/BaseSlotUI.h"

namespace game {

class RoviraveVovureraSlotUI : public BaseSlotUI {
public:
    static constexpr float RespinStopWait = 0.5f;
    static constexpr float StickyWait = 0.25f;
    static constexpr float FreeSpinsHitDuration = 1.5f;
    static constexpr float PalmFadeDuration = 0.5f;
    static constexpr float TransitionInterval = 5.0f;
    static constexpr float TransitionWait = 6.0f;

    // Editor values, set before the UI wakes.
    platform::Ref<BaseReelsAnimationController> reelsAnimationController;
    platform::Ref<platform::Animator> bonusGameBackgroundAnimator;
    platform::Ref<KvSlotDefaultScreenTransition> defaultScreenTransition;
    platform::Ref<platform::CanvasGroup> palmAnimCanvasGroup;
    platform::AudioClipPtr bonusGameAudioClip;
    platform::AudioClipPtr stickySymbolSound;

    // Transitions run so far (into and out of the bonus game), for the scene's checks.
    int TransitionsPlayed() const { return _transitions; }
    const std::vector<platform::Ref<StickyReel>>& StickyReels() const { return _reels; }

protected:
    void Awake() override;
    platform::Routine RoundSimulationResultAnimation(std::shared_ptr<const BaseSlotRoundResult> round,
                                                     std::int64_t freeSpinsCount) override;

private:
    platform::Routine StartBonusGameSequence(std::shared_ptr<const BaseSlotRoundResult> round, std::int64_t freeSpinsCount);
    platform::Routine TryToStartBonusGameFreeSpinHitAnimation(std::int32_t wonFreeSpins, std::int64_t freeSpinsCount);
    platform::Routine DoBonusGameTransition(bool into);
    void UpdateVisibleSymbols();

    std::vector<platform::Ref<StickyReel>> _reels;
    std::vector<std::vector<platform::Ref<RoviraveVovureraSymbolView>>> _displayedPtSymbols;
    int _transitions = 0;
};

}  // namespace game
