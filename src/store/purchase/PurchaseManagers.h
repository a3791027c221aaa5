// Puts the purchase road's managers under a persistent root, once per run: the advert controller,
// the networks' manager with the mediation's lifecycle manager, the purchase flow and the cache of
// real-money products.
#pragma once

#include "platform/engine/GameObject.h"

namespace game {

void CreatePurchaseManagers(const platform::Ref<platform::GameObject>& root);

}  // namespace game
