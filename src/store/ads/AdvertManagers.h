// Puts the advert managers (the controller, the networks' manager and the mediation's lifecycle
// manager) under a persistent root, once per run.
#pragma once

#include "platform/engine/GameObject.h"

namespace game {

void CreateAdvertManagers(const platform::Ref<platform::GameObject>& root);

}  // namespace game
