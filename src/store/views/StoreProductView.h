// The product tile of the store and the reward container of its larger offers. The tile shows the
// reward (with the coin or token picture of its tier), the promotion against the base reward, the
// ribbon, the probabilities button of a single sticker pack or loot box, the free badge, the price and
// the purchase button. The container shows every component of a product's reward in its own view.
// Scene components; main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/rewards/CurrencyByTierData.h"
#include "platform/engine/Component.h"
#include "platform/engine/Template.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/Text.h"
#include "server/rest/StoreRecords.h"
#include "store/views/StorePriceButton.h"
#include "store/views/StorePurchaseButton.h"
#include "ui/rewards/RewardView.h"

namespace game {

// The components of a reward ordered by their kind's number, equal kinds in their own order.
std::vector<RewardComponent> ComponentsByTypeNumber(const std::optional<Reward>& reward);

class StoreProductView : public platform::Component {
public:
    // Editor values.
    platform::Ref<RewardView> rewardComponentObject;
    platform::Ref<StorePriceButton> priceButton;
    platform::Ref<StorePurchaseButton> purchaseButton;
    platform::Ref<platform::Image> backgroundImage;
    platform::Ref<platform::Button> infoButton;
    platform::Ref<platform::GameObject> activityBadge;
    platform::Ref<platform::Text> baseQuantityText;
    platform::Ref<platform::Text> promoSizeText;
    platform::Ref<platform::GameObject> promoSizeObject;
    platform::Ref<platform::GameObject> attributeObject;
    platform::Ref<platform::Text> attributeText;
    platform::Ref<RewardView> additionalRewardComponentObject;
    CurrencyByTierData currencyByTierSprites;

    void Bind(const StoreStateProduct& product, bool isProductAvailable, std::optional<std::int32_t> productTier);
    void SetBackground(const platform::Sprite& picture);

    // "+50%" for 1500 against 1000: the rounded percentage the reward is above the base, 0 against 0.
    static std::string PromotionText(std::int64_t rewardValue, std::int64_t baseValue);

protected:
    void Start() override;

private:
    void BindReward(const std::vector<RewardComponent>& components, std::optional<std::int32_t> productTier);
    void BindPromotion(const std::vector<RewardComponent>& components, const StoreStateProduct& product);
    void OpenInfo();

    std::optional<RewardComponent> _infoComponent;
};

class StoreSpecialOfferRewardContainer : public platform::Component {
public:
    // Editor values.
    platform::Template<RewardView> rewardComponentObject;
    platform::Ref<platform::GameObject> rewardContainer;
    platform::Sprite itemBackgroundOverride;

    // One view per component of the product's reward, in reward order; nothing without a reward.
    void Bind(const std::optional<StoreStateProduct>& product);
    const std::vector<platform::Ref<RewardView>>& Views() const { return _views; }

private:
    std::vector<platform::Ref<RewardView>> _views;
};

}  // namespace game
