// The store's records as the server sends and takes them: the store state with its offers and
// products, the orders (placed, completed, completed after an in-app payment), the advert products'
// claim and the coin safe. Plain data; keys are the member names, enumerations their member names,
// an absent optional value is null. The derived values (what is free now, whether an order is for
// the product shown) read the server-anchored clock and belong to the main thread.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/json/JsonFwd.h"
#include "foundation/rewards/CollectRewardResponse.h"
#include "foundation/rewards/Reward.h"

namespace game {

enum class StorePriceType : std::int32_t { IAP = 0, COINS = 1, TOKENS = 2, AD = 3 };
JSON_ENUM(StorePriceType, IAP, COINS, TOKENS, AD)

enum class StoreProductType : std::int32_t {
    COINS = 0,
    TOKENS = 1,
    ITEM = 2,
    BUNDLE = 3,
    AD_COUPONS = 4,
    TIME_AD_COUPON = 5,
    STICKERS_PACK = 6,
};
JSON_ENUM(StoreProductType, COINS, TOKENS, ITEM, BUNDLE, AD_COUPONS, TIME_AD_COUPON, STICKERS_PACK)

enum class StoreOrderStatus : std::int32_t {
    NEW = 0,
    COMPLETED = 1,
    INVALID_NO_FUNDS = 2,
    INVALID_VALIDATION_FAILED = 3,
    EXPIRED = 4,
    CANCELED = 5,
};
JSON_ENUM(StoreOrderStatus, NEW, COMPLETED, INVALID_NO_FUNDS, INVALID_VALIDATION_FAILED, EXPIRED, CANCELED)

// The phone store that took a payment.
enum class AppStore : std::int32_t { GOOGLE_PLAY = 0, APPLE_APP_STORE = 1 };
JSON_ENUM(AppStore, GOOGLE_PLAY, APPLE_APP_STORE)

// The ribbon of a product tile.
enum class StoreProductAttribute : std::int32_t { BEST_VALUE = 0, MOST_POPULAR = 1 };
JSON_ENUM(StoreProductAttribute, BEST_VALUE, MOST_POPULAR)

// One unit of an order's content.
struct StoreOrderResponseItem {
    std::int64_t id = 0;
    std::int64_t value = 0;
    std::optional<std::int64_t> modifier;
    RewardType type = RewardType::COINS;

    static StoreOrderResponseItem FromRewardComponent(const RewardComponent& component);
};
JSON_DECLARE(StoreOrderResponseItem);

// The body of the create-order request.
struct StoreOrderRequest {
    std::int32_t quantity = 1;
    std::int64_t variantId = 0;
};
JSON_DECLARE(StoreOrderRequest);

// What every order of the server says of itself. unitPrice is in the unit price type (0 for an
// in-app order, whose price is the phone store's); iapPackage names the phone-store product to pay
// with.
struct StoreOrderHeader {
    std::string id;
    std::int32_t quantity = 0;
    double unitPrice = 0;
    StorePriceType unitPriceType = StorePriceType::IAP;
    bool isIapPurchase = false;
    std::optional<std::string> iapPackage;
};

// The server's order.
struct StoreOrderResponse : StoreOrderHeader {
    std::vector<StoreOrderResponseItem> items;

    // The items as reward components, in order, times the quantity. Throws std::overflow_error when
    // an amount would leave 64 bits.
    game::Reward Reward() const;
};
JSON_DECLARE(StoreOrderResponse);

// The store product of every feature. A time is milliseconds since 1970-01-01 UTC.
struct StoreStateProduct {
    std::int32_t id = 0;
    std::optional<game::Reward> baseReward;
    std::optional<game::Reward> reward;
    bool multipleProductOrdersSupported = false;
    // Coins or tokens; 0 is free; not used for IAP and AD.
    std::int64_t priceValue = 0;
    std::optional<std::string> iapPackage;
    StorePriceType priceType = StorePriceType::COINS;
    std::optional<StoreProductAttribute> attribute;
    std::optional<std::int64_t> nextPurchaseAvailableAt;

    // nextPurchaseAvailableAt, or the earliest time there is when absent.
    std::int64_t NextPurchaseAvailableAt() const;
    // Due now on the server-anchored clock.
    bool IsNextPurchaseAvailable() const;
    // Due now, not paid with money, and either an advert or of price 0.
    bool IsFreeAndAvailable() const;
    // The order is for this product: the same unit price (within 0.001), price type and package, and
    // a reward equal to the order's (an order whose reward cannot be computed matches nothing).
    bool Equals(const StoreOrderResponse& order) const;
};
JSON_DECLARE(StoreStateProduct);

// The JSON body of the complete-iap request.
struct CompleteIapOrderRequest {
    std::string iapPackage;
    std::string transactionId;
    // The phone store's receipt, as the store gave it.
    std::string transactionToken;
    double price = 0;
    // ISO 4217.
    std::string transactionCurrency;
    AppStore appStore = AppStore::GOOGLE_PLAY;

    friend bool operator==(const CompleteIapOrderRequest&, const CompleteIapOrderRequest&) = default;
};
JSON_DECLARE(CompleteIapOrderRequest);

// The order placed for the random-reward event's remaining rewards.
struct CreateOrderResponseItem {
    std::int64_t id = 0;
    std::int64_t unitQuantity = 0;
    StoreProductType unitType = StoreProductType::COINS;
};
JSON_DECLARE(CreateOrderResponseItem);

struct CreateOrderResponse : StoreOrderHeader {
    std::vector<CreateOrderResponseItem> items;
    std::optional<game::Reward> reward;
};
JSON_DECLARE(CreateOrderResponse);

struct StoreOrderStatusResponse {
    std::string id;
    StoreOrderStatus status = StoreOrderStatus::NEW;
};
JSON_DECLARE(StoreOrderStatusResponse);

// The coin safe: the coins it holds, its capacity and the purchase that pays them out.
struct SafeLimits {
    std::int64_t coinsMaximum = 0;
    std::int64_t coinsMinimum = 0;
};
JSON_DECLARE(SafeLimits);

struct SafeProductResponse {
    std::int64_t balance = 0;
    SafeLimits limits;
    std::optional<StoreStateProduct> product;
};
JSON_DECLARE(SafeProductResponse);

// Owned sticker packs and loot boxes.
struct StoreStateUserPacks {
    std::int64_t packId = 0;
    std::int64_t count = 0;
};
JSON_DECLARE(StoreStateUserPacks);

struct StoreStateUserLootBoxes {
    std::int64_t boxId = 0;
    std::int64_t count = 0;
    friend bool operator==(const StoreStateUserLootBoxes&, const StoreStateUserLootBoxes&) = default;
};
JSON_DECLARE(StoreStateUserLootBoxes);

struct StoreStateStoreLevel {
    std::int64_t storeLevel = 0;
    std::int64_t fromUserLevel = 0;
    std::optional<std::int64_t> toUserLevel;
    std::int64_t tokensToCoinsRate = 0;
};
JSON_DECLARE(StoreStateStoreLevel);

// An offer of the store state: how many of its products the player may take now without paying
// money or currency.
struct StoreStateOffer {
    virtual ~StoreStateOffer() = default;
    virtual std::int32_t AvailableFreeProductsCount() const { return 0; }
};

struct StoreStateSpecialOffer : StoreStateOffer {
    std::int64_t expirationTime = 0;
    bool isPremiumOffer = false;
    std::optional<StoreStateProduct> product;
};
JSON_DECLARE(StoreStateSpecialOffer);

struct StoreStateOneTimeOffer : StoreStateOffer {
    std::optional<StoreStateProduct> product;
};
JSON_DECLARE(StoreStateOneTimeOffer);

struct StoreStateDailyOfferProduct {
    std::optional<StoreStateProduct> product;
    // False: shown dimmed, cannot be bought.
    bool available = false;
};
JSON_DECLARE(StoreStateDailyOfferProduct);

struct StoreStateDailyOffer : StoreStateOffer {
    std::int64_t nextReset = 0;
    bool adResetAvailable = false;
    std::vector<StoreStateDailyOfferProduct> offers;
    // Entries available and free now; with the advert reset available, every entry.
    std::int32_t AvailableFreeProductsCount() const override;
};
JSON_DECLARE(StoreStateDailyOffer);

struct StoreStateQuestPassOffer : StoreStateOffer {
    std::optional<StoreStateProduct> questPassPremiumProduct;
    std::optional<StoreStateProduct> questPassUltimateProduct;
};
JSON_DECLARE(StoreStateQuestPassOffer);

struct StoreStateSafeOffer : StoreStateOffer {
    std::optional<SafeProductResponse> safeResponse;
};
JSON_DECLARE(StoreStateSafeOffer);

// The number of products that are free and available now.
std::int32_t CountFreeAndAvailable(const std::vector<StoreStateProduct>& products);

struct StoreStateStickersPackOffer : StoreStateOffer {
    std::vector<StoreStateProduct> products;
    std::vector<StoreStateUserPacks> userPacks;
    std::int32_t AvailableFreeProductsCount() const override { return CountFreeAndAvailable(products); }
};
JSON_DECLARE(StoreStateStickersPackOffer);

struct StoreStateLootBoxesOffer : StoreStateOffer {
    std::vector<StoreStateProduct> products;
    std::vector<StoreStateUserLootBoxes> userLootBoxes;
    std::int32_t AvailableFreeProductsCount() const override { return CountFreeAndAvailable(products); }
};
JSON_DECLARE(StoreStateLootBoxesOffer);

struct StoreStateAdCouponsOffer : StoreStateOffer {
    std::int64_t couponsCount = 0;
    std::int64_t timeCouponsEndTime = 0;
    std::vector<StoreStateProduct> products;
};
JSON_DECLARE(StoreStateAdCouponsOffer);

struct StoreStateGenericOffer : StoreStateOffer {
    std::vector<StoreStateProduct> products;
    std::int32_t AvailableFreeProductsCount() const override { return CountFreeAndAvailable(products); }
};
JSON_DECLARE(StoreStateGenericOffer);

// The class tells the window which group and style the packages take.
struct StoreStateTokensOffer : StoreStateGenericOffer {};
JSON_DECLARE(StoreStateTokensOffer);
struct StoreStateCoinsOffer : StoreStateGenericOffer {};
JSON_DECLARE(StoreStateCoinsOffer);

// The one-time pack and the special offer shown in one group; made by the client, never on the wire.
struct SpecialOffersWrapper : StoreStateOffer {
    std::optional<StoreStateOneTimeOffer> oneTimeOffer;
    std::optional<StoreStateSpecialOffer> specialOffers;
};

// Everything the store offers the signed-in player now.
struct StoreStateResponse {
    std::optional<StoreStateStoreLevel> storeLevel;
    std::optional<StoreStateOneTimeOffer> oneTimeOffer;
    std::optional<StoreStateSpecialOffer> specialOffers;
    std::optional<StoreStateDailyOffer> dailyOffer;
    std::optional<StoreStateQuestPassOffer> questPassOffer;
    std::optional<StoreStateStickersPackOffer> stickersPackOffer;
    std::optional<StoreStateLootBoxesOffer> lootBoxesOffer;
    std::optional<StoreStateAdCouponsOffer> adCouponsOffer;
    std::optional<StoreStateTokensOffer> tokens;
    std::optional<StoreStateCoinsOffer> coins;
    std::optional<StoreStateSafeOffer> safeOffer;

    // Something in the daily deals, loot boxes, sticker packs, tokens or coins is free now, or the
    // daily deals may be reset for an advert.
    bool AreFreeItemsAvailable() const;
};
JSON_DECLARE(StoreStateResponse);

// The answer of claiming an advert product.
struct StorePurchaseAdProductResponse {
    std::optional<CollectRewardResponse> claimRewardResponse;
    std::optional<std::int64_t> nextPurchaseAvailableAt;
};
JSON_DECLARE(StorePurchaseAdProductResponse);

}  // namespace game
