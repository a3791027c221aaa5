/*
 * Builds two child objects under the given root, one for the controller and one shared by the two
 * network components. An existing AdsController makes the whole call do nothing.
 */
#include "store/ads/AdvertManagers.h"

#include "store/ads/AdsController.h"
#include "store/ads/AdsManager.h"

namespace game {

void CreateAdvertManagers(const platform::Ref<platform::GameObject>& root) {
    if (AdsController::instanceExists()) return;
    auto ads = platform::GameObject::Create("AdsController", root);
    ads->AddComponent<AdsController>();
    auto manager = platform::GameObject::Create("AdsManager", root);
    manager->AddComponent<AdsManager>();
    manager->AddComponent<IronSourceLifecycleManager>();
}

}  // namespace game
