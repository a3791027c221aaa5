/*
 * Gives a wild's particles their starting rectangle, falling back on the view's own when no source
 * point is set.
 */
#include "slots/machines/VerureviVizoriz/ui/VerureviVizorizWildSymbol.h"

#include "platform/engine/GameObject.h"

namespace game {

platform::Ref<platform::RectTransform> VerureviVizorizWildSymbol::ParticlesSource() const {
    if (particlesSourcePoint) return particlesSourcePoint;
    return gameObject().GetComponent<platform::RectTransform>();
}

}  // namespace game
