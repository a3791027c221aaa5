/*
 * Hands the configured clip to the sound helper on start, if there is one.
 */
#include "slots/presentation/effects/CompoundWinEffectComponent.h"

#include "foundation/sound/SoundsExtensions.h"

namespace game {

void CompoundWinEffectComponent::Start() {
    if (effectSound) SoundsExtensions::PlaySound(effectSound);
}

}  // namespace game
