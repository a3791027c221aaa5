/*
 * Lists the JSON fields of the store records and derives from those records what is free now and
 * whether an order fits a product. The free checks build on one another: a product compares its
 * due time with the UTC clock, a list is counted product by product, and the whole state asks its
 * offers in turn. No result is kept, so two calls on the same record can differ once a due time
 * has passed. Order matching goes the other way, rebuilding a reward from the order's items and
 * comparing it with the product's.
 */
#include "server/rest/StoreRecords.h"

#include <cmath>
#include <limits>

#include "foundation/json/JsonRecord.h"
#include "foundation/time/AbsoluteTime.h"

namespace game {

// The order records list the fields inherited from StoreOrderHeader as well, because that base has
// no record of its own; a field added there has to be added to both lists.
JSON_RECORD(StoreOrderResponseItem, id, value, modifier, type)
JSON_RECORD(StoreOrderRequest, quantity, variantId)
JSON_RECORD(StoreOrderResponse, id, quantity, unitPrice, unitPriceType, isIapPurchase, iapPackage, items)
JSON_RECORD(StoreStateProduct, id, baseReward, reward, multipleProductOrdersSupported, priceValue, iapPackage,
            priceType, attribute, nextPurchaseAvailableAt)
JSON_RECORD(CompleteIapOrderRequest, iapPackage, transactionId, transactionToken, price, transactionCurrency, appStore)
JSON_RECORD(CreateOrderResponseItem, id, unitQuantity, unitType)
JSON_RECORD(CreateOrderResponse, id, quantity, unitPrice, unitPriceType, isIapPurchase, iapPackage, items, reward)
JSON_RECORD(StoreOrderStatusResponse, id, status)
JSON_RECORD(SafeLimits, coinsMaximum, coinsMinimum)
JSON_RECORD(SafeProductResponse, balance, limits, product)
JSON_RECORD(StoreStateUserPacks, packId, count)
JSON_RECORD(StoreStateUserLootBoxes, boxId, count)
JSON_RECORD(StoreStateStoreLevel, storeLevel, fromUserLevel, toUserLevel, tokensToCoinsRate)
JSON_RECORD(StoreStateSpecialOffer, expirationTime, isPremiumOffer, product)
JSON_RECORD(StoreStateOneTimeOffer, product)
JSON_RECORD(StoreStateDailyOfferProduct, product, available)
JSON_RECORD(StoreStateDailyOffer, nextReset, adResetAvailable, offers)
JSON_RECORD(StoreStateQuestPassOffer, questPassPremiumProduct, questPassUltimateProduct)
JSON_RECORD(StoreStateSafeOffer, safeResponse)
JSON_RECORD(StoreStateStickersPackOffer, products, userPacks)
JSON_RECORD(StoreStateLootBoxesOffer, products, userLootBoxes)
JSON_RECORD(StoreStateAdCouponsOffer, couponsCount, timeCouponsEndTime, products)
JSON_RECORD(StoreStateGenericOffer, products)
JSON_RECORD(StoreStateTokensOffer, products)
JSON_RECORD(StoreStateCoinsOffer, products)
JSON_RECORD(StoreStateResponse, storeLevel, oneTimeOffer, specialOffers, dailyOffer, questPassOffer, stickersPackOffer,
            lootBoxesOffer, adCouponsOffer, tokens, coins, safeOffer)
JSON_RECORD(StorePurchaseAdProductResponse, claimRewardResponse, nextPurchaseAvailableAt)

StoreOrderResponseItem StoreOrderResponseItem::FromRewardComponent(const RewardComponent& component) {
    // The id keeps its default 0, since only the three values that Reward() reads back are copied.
    StoreOrderResponseItem item;
    item.value = component.value;
    item.modifier = component.modifier;
    item.type = component.type;
    return item;
}

game::Reward StoreOrderResponse::Reward() const {
    // Builds the content of one unit first and multiplies at the end: items of 100 and 5 with
    // quantity 3 give 300 and 15.
    game::Reward unit;
    for (const auto& item : items) unit.components.emplace_back(item.type, item.value, item.modifier);
    return unit.Multiply(quantity);
}

std::int64_t StoreStateProduct::NextPurchaseAvailableAt() const {
    // The minimum makes a product without a time pass the comparison with any clock value. It is
    // for comparing only: subtracting it from the current time would overflow.
    return nextPurchaseAvailableAt.value_or(std::numeric_limits<std::int64_t>::min());
}

bool StoreStateProduct::IsNextPurchaseAvailable() const {
    return NextPurchaseAvailableAt() <= AbsoluteTime::GetUTCTimeMillis();
}

bool StoreStateProduct::IsFreeAndAvailable() const {
    // The price type is tested before the price because an in-app product may carry priceValue 0
    // and still cost money. An advert product passes whatever its priceValue; a coin product
    // passes at 0 and fails at 50.
    return IsNextPurchaseAvailable() && priceType != StorePriceType::IAP &&
           (priceType == StorePriceType::AD || priceValue == 0);
}

bool StoreStateProduct::Equals(const StoreOrderResponse& order) const {
    // Written as a negated "less than" so that a NaN unit price is refused too. A price of 100
    // matches 100.0005 but not 100.01.
    if (!(std::abs(static_cast<double>(priceValue) - order.unitPrice) < 0.001)) return false;
    // Two absent packages count as equal, but an absent reward never matches, and it must be ruled
    // out here because it is dereferenced below.
    if (priceType != order.unitPriceType || iapPackage != order.iapPackage || !reward) return false;
    try {
        return reward->Equals(order.Reward());
    } catch (const std::exception&) {
        return false;  // an order whose amounts overflow is no order for a shown product
    }
}

std::int32_t CountFreeAndAvailable(const std::vector<StoreStateProduct>& products) {
    std::int32_t count = 0;
    for (const auto& product : products)
        if (product.IsFreeAndAvailable()) ++count;
    return count;
}

std::int32_t StoreStateDailyOffer::AvailableFreeProductsCount() const {
    std::int32_t count = 0;
    // The reset flag is tested first, so with it even a dimmed entry or one without a product
    // counts; otherwise the product's presence is checked before it is read.
    for (const auto& entry : offers)
        if (adResetAvailable || (entry.available && entry.product && entry.product->IsFreeAndAvailable())) ++count;
    return count;
}

bool StoreStateResponse::AreFreeItemsAvailable() const {
    // An absent offer counts as 0, so the state may be asked before all its parts are filled.
    auto count = [](const auto& offer) { return offer ? offer->AvailableFreeProductsCount() : 0; };
    // The reset flag has its own test because the daily count is 0 for an empty offer list even
    // when a reset is available.
    return count(dailyOffer) > 0 || count(lootBoxesOffer) > 0 || count(stickersPackOffer) > 0 ||
           (dailyOffer && dailyOffer->adResetAvailable) || count(tokens) > 0 || count(coins) > 0 ||
           count(safeOffer) > 0;
}

}  // namespace game
