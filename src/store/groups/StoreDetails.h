// The store-details record of the grouped store layout: the store's level with the levels there are,
// and its groups of products. Nothing in the game requests it yet; the grouped views are built from
// such a record.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/json/JsonFwd.h"
#include "server/rest/StoreRecords.h"

namespace game {

struct StorePrice {
    double value = 0;
    StorePriceType priceType = StorePriceType::COINS;
    std::string iapPackageName;
};
JSON_DECLARE(StorePrice);

struct StoreProduct {
    std::int64_t variantId = 0;
    std::int64_t productId = 0;
    std::int64_t order = 0;
    StorePrice basePrice;
    StorePrice price;
    // A factor: below 1 means discounted.
    double priceDiscount = 1;
    StoreProductType type = StoreProductType::COINS;
    std::int64_t quantity = 0;
    std::int64_t baseQuantity = 0;
    double promotionalMultiplier = 1;
    bool isBulkOrderSupported = false;
};
JSON_DECLARE(StoreProduct);

struct StoreGroupDetails {
    std::int64_t id = 0;
    // A localisation key.
    std::string groupName;
    std::int32_t order = 0;
    std::vector<StoreProduct> products;
};
JSON_DECLARE(StoreGroupDetails);

struct StoreLevelDetails {
    std::int32_t storeLevel = 0;
    std::int32_t fromUserLevel = 0;
    std::optional<std::int32_t> toUserLevel;
};
JSON_DECLARE(StoreLevelDetails);

struct StoreDetailsResponse {
    std::int32_t storeLevel = 0;
    std::vector<StoreLevelDetails> availableStoreLevels;
    std::vector<StoreGroupDetails> groups;
    std::int64_t freeCoinsReward = 0;
};
JSON_DECLARE(StoreDetailsResponse);

struct StoreDetailsExtensions {
    StoreDetailsExtensions() = delete;
    // The store level is the last available one.
    static bool IsMaxLevel(const StoreDetailsResponse& details);
    // The available level at position storeLevel - 1; none when there is no such position.
    static std::optional<StoreLevelDetails> GetCurrentLevelDetails(const StoreDetailsResponse& details);
};

}  // namespace game
