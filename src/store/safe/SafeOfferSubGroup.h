// The safe's group in the store window: the safe's picture, the coins stored and the capacity, the
// fill as a percentage and a bar, and the button that buys the coins out. Once a safe record has been
// bound the door opens (a full safe opens by itself). The store window handles the finished purchase
// and its refreshed state brings the new safe to every safe button. Main thread only.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Template.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/Text.h"
#include "server/rest/StoreRecords.h"
#include "store/groups/StoreOfferGroup.h"
#include "store/safe/SafeView.h"
#include "store/views/StorePriceButton.h"
#include "store/views/StorePurchaseButton.h"
#include "ui/buttons/KvButton.h"

namespace game {

class SafeOfferSubGroup : public platform::Component {
public:
    // Editor values.
    platform::Ref<platform::Text> storedCoinsText;
    platform::Ref<platform::Text> maxStoredCoinsText;
    platform::Ref<platform::Text> fillPercentageText;
    platform::Ref<platform::Image> fillProgressBar;
    platform::Ref<SafeView> safe;
    platform::Ref<StorePriceButton> priceButton;
    platform::Ref<platform::Button> buyButton;
    platform::Ref<StorePurchaseButton> purchaseButton;
    platform::Ref<KvButton> infoButton;

    void Bind(const StoreStateSafeOffer& safeOffer);
    bool SafeDataLoaded() const { return safeDataLoaded; }

protected:
    void Start() override;

private:
    platform::Routine OpenWhenLoaded();

    bool safeDataLoaded = false;
};

platform::Template<SafeOfferSubGroup> SafeOfferSubGroupTemplate();
// What a store group builds for the safe's offer: the safe group, bound with it.
StoreSafeOfferSubGroupBuilder SafeOfferSubGroupBuilder();

}  // namespace game
