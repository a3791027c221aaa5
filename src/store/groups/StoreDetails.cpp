/*
 * Maps the store-details records to and from JSON and answers two questions about the store's
 * level, which counts from 1 while the list of levels is indexed from 0.
 */
#include "store/groups/StoreDetails.h"

#include "foundation/json/JsonRecord.h"

namespace game {

JSON_RECORD(StorePrice, value, priceType, iapPackageName)
JSON_RECORD(StoreProduct, variantId, productId, order, basePrice, price, priceDiscount, type, quantity, baseQuantity,
            promotionalMultiplier, isBulkOrderSupported)
JSON_RECORD(StoreGroupDetails, id, groupName, order, products)
JSON_RECORD(StoreLevelDetails, storeLevel, fromUserLevel, toUserLevel)
JSON_RECORD(StoreDetailsResponse, storeLevel, availableStoreLevels, groups, freeCoinsReward)

bool StoreDetailsExtensions::IsMaxLevel(const StoreDetailsResponse& details) {
    return details.storeLevel == static_cast<std::int64_t>(details.availableStoreLevels.size());
}

std::optional<StoreLevelDetails> StoreDetailsExtensions::GetCurrentLevelDetails(const StoreDetailsResponse& details) {
    // The test for values below 1 comes first, so the cast never sees a negative number. With
    // three levels, store level 3 reads index 2, while 0 and 4 give none.
    if (details.storeLevel < 1 || static_cast<std::size_t>(details.storeLevel) > details.availableStoreLevels.size())
        return std::nullopt;
    return details.availableStoreLevels[static_cast<std::size_t>(details.storeLevel) - 1];
}

}  // namespace game
