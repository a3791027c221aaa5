// The scenery change into and out of the Vaultix bonus screen: the scenery's animator plays the bonus
// (or normal) state named after its clip; into the bonus the machine and the board fade out with
// their input off (not waited for) while the clip plays; out of it the machine and the board fade
// back in (input on again) half a second before the clip ends. A scene component; main thread.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/toolkit/Animator.h"
#include "slots/presentation/transition/KvSlotDefaultScreenTransition.h"

namespace game {

class VaultixBackgroundTransition : public platform::Component {
public:
    // Editor values.
    platform::Ref<platform::Animator> animator;
    platform::AnimationClip bonusBackgroundAnimClip;
    platform::AnimationClip normalBackgroundAnimClip;
    platform::Ref<KvSlotDefaultScreenTransition> defaultScreenTransition;

    platform::Routine TransitionToBonusGame();
    platform::Routine TransitionToNormalGame();
};

}  // namespace game
