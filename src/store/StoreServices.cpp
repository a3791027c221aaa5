/*
 * Connects the store to the rest of the game at two points: a purchasing starter handed over to be
 * run later, and a set of managers created under a root the caller supplies. Creation depends on
 * whether the singleton already exists, so a repeated call reuses the living instance.
 */
#include "store/StoreServices.h"

#include "foundation/SingletonScope.h"
#include "startup/init/PurchasingStart.h"
#include "store/bankruptcy/StoreSlotOffers.h"
#include "store/payment/Purchaser.h"
#include "store/payment/StorePurchasesCacheManager.h"
#include "store/state/LootBoxesInventoryDataSource.h"
#include "store/state/StoreDataSource.h"
#include "store/window/StoreWindows.h"
#include "ui/userrewards/UserRewardsDataSource.h"

namespace game {

namespace {
template <class T>
void AddOnce(const platform::Ref<platform::GameObject>& root, const char* name) {
    // The check goes by type, not by object name or root: an instance living under another root
    // also stops a second one.
    if (!T::instanceExists()) platform::GameObject::Create(name, root)->template AddComponent<T>();
}
}  // namespace

void RegisterStorePayments() {
    InstallStoreSlotOffers();
    PurchasingStart::SetStarter([] {
        if (!Purchaser::instanceExists()) {
            auto root = platform::GameObject::Create("StoreServices");
            root->AddComponent<SingletonScope>();
            platform::GameObject::Create("Purchaser", root)->AddComponent<Purchaser>();
        }
        // Initialize runs at each start, also when the Purchaser was made by an earlier one.
        if (auto* purchaser = Purchaser::instance()) purchaser->Initialize();
    });
}

void AddStoreManagers(const platform::Ref<platform::GameObject>& root) {
    InstallStoreWindows();
    AddOnce<StoreDataSource>(root, "StoreDataSource");
    AddOnce<LootBoxesInventoryDataSource>(root, "LootBoxesInventoryDataSource");
    AddOnce<StorePurchasesCacheManager>(root, "StorePurchasesCacheManager");
    // The store's free coins and experience boost claim through it, in the lobby and on the machines.
    AddOnce<UserRewardsDataSource>(root, "UserRewardsDataSource");
}

}  // namespace game
