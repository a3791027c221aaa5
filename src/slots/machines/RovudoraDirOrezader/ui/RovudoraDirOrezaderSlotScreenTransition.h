// RovudoraDirOrezader's passages between its screens, each waited for step by step. The totem entry
// into the free spins and the exit from them hide the reels area and the board, play their clip and
// run the caller's action halfway through; the treasury entry (after the large wild) plays its clip
// between a hidden and a shown board; the jackpot shows its celebration, counts its value up, holds,
// fades and counts back to 0. Every passage ends with the reels area and the board shown. A scene
// component; main thread.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/engine/Routine.h"
#include "platform/toolkit/Animator.h"
#include "platform/toolkit/CanvasGroup.h"
#include "slots/presentation/board/KVSlotBoardVisibilityController.h"
#include "ui/animations/TextValueIncrementationAnimation.h"

namespace game {

class RovudoraDirOrezaderSlotScreenTransition : public platform::Component {
public:
    static constexpr const char* TotemEntryTrigger = "TotemEntry";
    static constexpr const char* TreasuryEntryTrigger = "TreasuryEntry";
    static constexpr const char* BonusGameEndTrigger = "BonusGameEnd";
    static constexpr double JackpotLead = 2.8;
    static constexpr double JackpotCountLead = 0.7;
    static constexpr double JackpotHold = 5;
    static constexpr double JackpotFade = 1;

    // Editor values.
    platform::Ref<platform::CanvasGroup> slotMachineCanvasGroup;
    platform::Ref<KVSlotBoardVisibilityController> boardVisibilityController;
    float boardVisibilityChangeAnimationDuration = 1;
    platform::Ref<platform::Animator> bonusGameTransitionAnimator;
    platform::AnimationClip totemEntry;
    platform::AnimationClip treasuryEntry;
    platform::AnimationClip bonusGameExit;
    platform::Ref<TextValueIncrementationAnimation> jackpotValue;
    platform::Ref<platform::CanvasGroup> jackpotAnimation;

    platform::Routine RunBonusGameTotemEntryScreenTransition(std::function<void()> actionInBetween);
    platform::Routine RunBonusGameTreasuryEntryScreenTransition();
    platform::Routine RunBonusGameExitTransition(std::function<void()> actionInBetween);
    platform::Routine RunJackpotHitAnimation(std::function<void()> actionInBetween, std::int64_t jackpot);
    platform::Routine ShowBetPanel(bool show);

    int TreasuryEntries() const { return _treasuryEntries; }

private:
    platform::Routine HalfwayPassage(const char* trigger, float clipLength, std::function<void()> actionInBetween);

    int _treasuryEntries = 0;
};

}  // namespace game
