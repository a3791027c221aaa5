// The daily deals: one tile per deal, dimmed and closed to taps while the deal is not available, coin
// and token deals with the tier picture of an advert deal (3) or a bought one (5); and the button that
// resets the deals for an advert while the store state allows it. A scene component; main thread only.
#pragma once

#include "platform/toolkit/Button.h"
#include "store/views/StoreOfferSubGroup.h"
#include "ui/ads/AdsResult.h"

namespace game {

class StoreDailyOfferSubGroup : public StoreOfferSubGroup<StoreProductView, StoreStateDailyOfferProduct> {
public:
    static constexpr const char* kAdPlacement = "daily-offer-reset";
    static constexpr std::int32_t kAdvertTier = 3;
    static constexpr std::int32_t kPaidTier = 5;
    static constexpr float kUnavailableOpacity = 0.5f;

    // Editor values.
    platform::Template<StoreProductView> itemTemplate;
    platform::Ref<platform::Button> adResetButton;

    // What the reset's advert ended with does: FINISHED resets the deals, a failure shows one dialog.
    static void OnResetAdResult(const AdsResult& result);

protected:
    void Start() override;
    void PostBind() override;
    void BindItem(StoreProductView& view, const StoreStateDailyOfferProduct& entry,
                  const platform::Sprite& background) override;
    const platform::Template<StoreProductView>& ItemTemplate() const override { return itemTemplate; }

private:
    void ResetForAdvert();
};

}  // namespace game
