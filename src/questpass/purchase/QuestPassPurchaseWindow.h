// The premium pass's purchase: the store state's two quest-pass offers (the premium and the ultimate
// pass) with their contents and real-money purchase buttons, whose purchases name the quest pass as
// their origin. When such a purchase finishes while the window is open, the player is merged, the
// pass reloads (now premium), the window closes and "quest_pass_purchase" is logged; purchases of
// other origins change nothing here. QuestPassPurchasePrice shows the two passes' localized prices.
// Main thread only.
#pragma once

#include "platform/engine/Template.h"
#include "platform/toolkit/Text.h"
#include "store/views/StorePriceButton.h"
#include "store/views/StoreProductView.h"
#include "store/views/StorePurchaseButton.h"
#include "ui/windows/BaseWindowScript.h"

namespace game {

class QuestPassPurchaseWindow : public BaseWindowScript {
public:
    static constexpr const char* kPurchaseEvent = "quest_pass_purchase";

    platform::Ref<StorePurchaseButton> purchasePremiumButton;
    platform::Ref<StorePurchaseButton> purchaseUltimateButton;
    // The price shown on each purchase button.
    platform::Ref<StorePriceButton> premiumPriceButton;
    platform::Ref<StorePriceButton> ultimatePriceButton;
    platform::Ref<StoreSpecialOfferRewardContainer> premiumOfferContainer;
    platform::Ref<StoreSpecialOfferRewardContainer> ultimateOfferContainer;
    platform::Ref<platform::Button> closeButton;

protected:
    void Start() override;

private:
    void OnStoreState(const StoreStateResponse* state);
    void OnPurchaseFinished(const CompletedOrder& order);
};

class QuestPassPurchasePrice : public platform::Component {
public:
    static constexpr const char* kPremiumPackage = "quest_pass_premium";
    static constexpr const char* kUltimatePackage = "quest_pass_ultimate";

    platform::Ref<platform::Text> premiumPriceText;
    platform::Ref<platform::Text> ultimatePriceText;

    // The package's localized price in the phone store's catalogue; "UNAVAILABLE" translated without
    // one.
    static std::string PriceOf(const std::string& package);

protected:
    void Start() override;
};

platform::Template<QuestPassPurchaseWindow> QuestPassPurchaseWindowTemplate();

}  // namespace game
