/*
 * Builds four child objects carrying five purchase components under the given root.
 */
#include "store/purchase/PurchaseManagers.h"

#include "store/ads/AdsController.h"
#include "store/ads/AdsManager.h"
#include "store/purchase/StandaloneStoreController.h"
#include "store/purchase/StorePurchasesController.h"

namespace game {

void CreatePurchaseManagers(const platform::Ref<platform::GameObject>& root) {
    // The purchase flow stands for the whole set: if it exists, nothing is created, so a second
    // call cannot double the advert or product managers.
    if (StorePurchasesController::instanceExists()) return;
    platform::GameObject::Create("AdsController", root)->AddComponent<AdsController>();
    auto manager = platform::GameObject::Create("AdsManager", root);
    manager->AddComponent<AdsManager>();
    manager->AddComponent<IronSourceLifecycleManager>();
    platform::GameObject::Create("StorePurchasesController", root)->AddComponent<StorePurchasesController>();
    platform::GameObject::Create("StandaloneStoreController", root)->AddComponent<StandaloneStoreController>();
}

}  // namespace game
