// The dragon of ZazidoDuRuvav's board: showing it restarts its particle systems and fires its fire
// trigger. A scene component; main thread.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/toolkit/Animator.h"
#include "platform/toolkit/ParticleSystem.h"

namespace game {

class KOKDragonAnimation : public platform::Component {
public:
    // Editor values.
    std::vector<platform::Ref<platform::ParticleSystem>> particleSystemsToStart;
    platform::Ref<platform::Animator> animator;
    std::string dragonFireTriggerKey;

    void ShowDragonAnimation();
    // How many times it was shown.
    int TimesShown() const { return _shown; }

private:
    int _shown = 0;
};

}  // namespace game
