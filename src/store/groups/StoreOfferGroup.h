// One group of the store window: its title strip and the sub-group its offer's kind calls for (the
// special offers, a product list with its style and counters, the daily deals, the quest passes, the
// loot boxes, the two ad-coupon lists or the safe). Made anew on every store state; main thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Template.h"
#include "platform/toolkit/RectTransform.h"
#include "platform/toolkit/Text.h"
#include "server/rest/StoreRecords.h"
#include "store/groups/LootBoxesOfferSubGroup.h"
#include "store/groups/QuestPassOfferSubGroup.h"
#include "store/groups/StoreDailyOfferSubGroup.h"
#include "store/groups/StoreHighlightedOffers.h"
#include "store/views/StoreOfferSubGroup.h"
#include "ui/rewards/RewardTypeIconResources.h"

namespace game {

// The title strip: the text at its preferred width with an ornament filling each side of it.
class StoreOfferGroupTitle : public platform::Component {
public:
    // Editor values.
    platform::Ref<platform::RectTransform> topDecoration;
    platform::Ref<platform::RectTransform> bottomDecoration;
    platform::Ref<platform::Text> titleText;
    float spacing = 12;

    void SetTitleText(const std::string& text);
};

// Builds the safe's group under the parent and binds it with the offer; set by the safe's feature.
using StoreSafeOfferSubGroupBuilder =
    std::function<void(const platform::Ref<platform::GameObject>& parent, const StoreStateSafeOffer& offer)>;

class StoreOfferGroup : public platform::Component {
public:
    // Editor values.
    platform::Ref<StoreOfferGroupTitle> groupTitle;
    platform::Template<DefaultStoreOfferSubGroup> defaultOfferSubGroupTemplate;
    platform::Template<StoreDailyOfferSubGroup> dailyOfferSubGroupTemplate;
    std::shared_ptr<const RewardTypeIconResources> rewardIconResources;
    platform::Template<QuestPassOfferSubGroup> questPassOfferSubGroupTemplate;
    platform::Template<StoreSpecialOfferSubGroup> specialOffersSubGroupTemplate;
    platform::Template<LootBoxesOfferSubGroup> lootBoxesOfferSubGroupTemplate;
    StoreSafeOfferSubGroupBuilder safeOfferSubGroupTemplate;
    StoreOfferStyle defaultOfferStyle;
    std::optional<StoreOfferStyle> tokensOfferStyle;
    std::optional<StoreOfferStyle> coinsOfferStyle;
    StoreOfferStyle timeAdCouponsOfferStyle;
    StoreOfferStyle singleUseAdCouponsOfferStyle;
    StoreOfferStyle lootboxesOfferStyle;

    // Writes the title, then builds the sub-group of the offer (nothing without one, or for a kind
    // the store does not show).
    void Initialize(const StoreStateOffer* offer, const std::string& titleText);

private:
    platform::Ref<DefaultStoreOfferSubGroup> ProductList(const std::vector<StoreStateProduct>& products,
                                                         const std::string& title, const StoreOfferStyle& style);
    void BuildStickerPacks(const StoreStateStickersPackOffer& offer, const std::string& title);
    void BuildLootBoxes(const StoreStateLootBoxesOffer& offer, const std::string& title);
    void BuildAdCoupons(const StoreStateAdCouponsOffer& offer);
};

}  // namespace game
