/*
 * Dismissal destroys the whole object, not just this component.
 */
#include "slots/presentation/effects/LevelUpEffect.h"

#include "platform/engine/GameObject.h"

namespace game {

void LevelUpEffect::Close() { platform::GameObject::Destroy(gameObject().ref()); }

}  // namespace game
