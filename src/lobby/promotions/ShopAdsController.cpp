#include "lobby/promotions/ShopAdsController.h"

#include "slots/engine/navigator/SlotNavigator.h"
#include "ui/standins/NeighbourServices.h"

namespace game {

void ShopAdsController::Awake() {
    Singleton::Awake();
    if (gameObject().IsDestroyRequested()) return;
    SlotNavigator::SetUserStartedPlayingListener(NotifyUserStartedPlayingOnSlot);
    NeighbourServices::current().hideBigAd = HideBigAd;
}

void ShopAdsController::NotifyUserStartedPlayingOnSlot() {
    if (instanceExists()) instance()->_userLeftFromSlot = true;
}

void ShopAdsController::HideBigAd() {}

}  // namespace game
