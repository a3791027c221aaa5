// The quest-pass group: the premium and the ultimate pass, each with its rewards, price and purchase
// button. A scene component; main thread only.
#pragma once

#include "platform/engine/Component.h"
#include "server/rest/StoreRecords.h"
#include "store/views/StoreProductView.h"

namespace game {

class QuestPassOfferSubGroup : public platform::Component {
public:
    // Editor values.
    platform::Ref<StoreSpecialOfferRewardContainer> premiumRewardContainer;
    platform::Ref<StorePriceButton> premiumPriceButton;
    platform::Ref<StorePurchaseButton> premiumPurchaseButton;
    platform::Ref<StoreSpecialOfferRewardContainer> ultimateRewardContainer;
    platform::Ref<StorePriceButton> ultimatePriceButton;
    platform::Ref<StorePurchaseButton> ultimatePurchaseButton;

    void Bind(const StoreStateQuestPassOffer& questPassOffer);
};

}  // namespace game
