/*
 * Fills the premium and the ultimate pass through one shared helper, so the two follow the same
 * rules for missing products and unset widgets.
 */
#include "store/groups/QuestPassOfferSubGroup.h"

namespace game {

namespace {

void BindPass(const std::optional<StoreStateProduct>& product, StoreSpecialOfferRewardContainer* rewards,
              StorePriceButton* price, StorePurchaseButton* purchase) {
    // The rewards container receives the optional even when it is empty; price and button need a
    // real product and are left untouched without one.
    if (rewards) rewards->Bind(product);
    if (!product) return;
    if (price) price->UpdatePrice(*product);
    if (purchase) purchase->Bind(*product, true);
}

}  // namespace

void QuestPassOfferSubGroup::Bind(const StoreStateQuestPassOffer& questPassOffer) {
    BindPass(questPassOffer.questPassPremiumProduct, premiumRewardContainer.get(), premiumPriceButton.get(),
             premiumPurchaseButton.get());
    BindPass(questPassOffer.questPassUltimateProduct, ultimateRewardContainer.get(), ultimatePriceButton.get(),
             ultimatePurchaseButton.get());
}

}  // namespace game
