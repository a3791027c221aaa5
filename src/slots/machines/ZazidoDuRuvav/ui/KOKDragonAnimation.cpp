/*
 * Restarts the particles, stopping each system before playing it, then sets the animator's
 * trigger; unset references and an empty key are skipped.
 */
#include "slots/machines/ZazidoDuRuvav/ui/KOKDragonAnimation.h"

namespace game {

void KOKDragonAnimation::ShowDragonAnimation() {
    ++_shown;
    for (const auto& particles : particleSystemsToStart) {
        if (!particles) continue;
        particles->Stop();
        particles->Play();
    }
    if (animator && !dragonFireTriggerKey.empty()) animator->SetTrigger(dragonFireTriggerKey);
}

}  // namespace game
