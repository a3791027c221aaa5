// Brumbly's way into and out of the bonus game. Entry: the board hides, the truck's sound plays, the
// machine's screen drives away sideways while both wheels turn, then, invisible, it comes back to its
// place, the bonus scenery replaces the normal one ("Bonus_Entry") and the machine fades in with the
// board. Exit: the machine fades out with the board, the normal scenery returns ("Bonus_Exit") and
// the machine fades in with the board. Each ends with the machine opaque, at its place, the board
// shown. A scene component; main thread.
#pragma once

#include <vector>

#include "platform/engine/Routine.h"
#include "platform/services/Audio.h"
#include "platform/toolkit/Animator.h"
#include "platform/toolkit/CanvasGroup.h"
#include "platform/toolkit/RectTransform.h"
#include "slots/presentation/board/KVSlotBoardVisibilityController.h"
#include "ui/animations/SmallAnimations.h"

namespace game {

class BrumblyScreenTransition : public platform::Component {
public:
    static constexpr const char* BonusEntryTrigger = "Bonus_Entry";
    static constexpr const char* BonusExitTrigger = "Bonus_Exit";
    static constexpr double TruckSoundLead = 1;

    platform::Ref<platform::RectTransform> machineScreen;
    platform::Ref<platform::CanvasGroup> slotMachineCanvasGroup;
    platform::Ref<platform::RectTransform> distancePoint;
    float screenPosTransitionAnimationDuration = 5;
    platform::Ref<ObjectRotationAnimation> screenWheel1;
    platform::Ref<ObjectRotationAnimation> screenWheel2;
    platform::Ref<KVSlotBoardVisibilityController> boardVisibilityController;
    float boardVisibilityChangeAnimationDuration = 1;
    platform::Ref<platform::Animator> bonusGameTransitionAnimator;
    platform::AudioClipPtr truckSound;
    std::vector<platform::Ref<platform::GameObject>> normalGameScreenElements;
    std::vector<platform::Ref<platform::GameObject>> bonusGameScreenElements;

    void Start() override;
    platform::Routine RunBonusGameEntryScreenTransition();
    platform::Routine RunBonusGameExitTransition();
    float MachineScreenStartXPos() const { return _machineScreenStartXPos; }

private:
    platform::Routine WaitForScenery(const char* trigger);
    platform::Routine FadeInWithBoard();
    void ShowElements(bool bonus);

    float _machineScreenStartXPos = 0;
};

}  // namespace game
