// The fly-to-target particles a machine's scene lays over its screen: a stretched layer `name` holding
// the effect, whose items (`itemName`, square pictures of itemSize drawn from the sprites) fly inside
// the layer itself. Main thread.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "slots/presentation/effects/KvSlotDirectionalParticles.h"

namespace game {

platform::Ref<KvSlotDirectionalParticles> BuildDirectionalParticlesLayer(const platform::Ref<platform::GameObject>& screen,
                                                                         const std::string& name, const std::string& itemName,
                                                                         float itemSize, std::vector<std::string> sprites,
                                                                         int amount);

}  // namespace game
