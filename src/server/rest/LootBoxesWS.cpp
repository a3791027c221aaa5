#include "server/rest/LootBoxesWS.h"

#include <limits>

#include "foundation/json/JsonRecord.h"
#include "foundation/time/AbsoluteTime.h"
#include "server/rest/EndpointRecipe.h"
#include "server/rest/PathValue.h"

namespace game {

JSON_RECORD(LootBoxRewardResponse, probability, reward)
JSON_RECORD(LootBoxResponse, id, title, type, rewardsInBox, availableRewards, premiumBoxId, enabled, primaryColor,
            secondaryColor, backgroundsColor, textColor, highlightColor, ownedCount, upToMultiplier,
            nextBoxAvailableAt, storeProduct)
JSON_RECORD(UserLootBoxResponse, lootBoxId, type, ownedCount, nextBoxAvailableAt)
JSON_RECORD(LootBoxEqResponse, lootBoxId, lootBoxSortOrder, title, ownedCount, type)
JSON_RECORD(LootBoxOpenBoxResponse, userBox, drawnRewards, claimRewardResponse)
JSON_RECORD(LootBoxObtainResponse, userBox, user)

bool LootBoxResponse::IsBoxForAd() const {
    return type == LootBoxType::SPIN_BOX || (storeProduct && storeProduct->priceType == StorePriceType::AD);
}

std::int64_t LootBoxResponse::NextPurchaseAvailableAt() const {
    if (type == LootBoxType::SPIN_BOX) return nextBoxAvailableAt.value_or(std::numeric_limits<std::int64_t>::min());
    return storeProduct ? storeProduct->NextPurchaseAvailableAt() : std::numeric_limits<std::int64_t>::min();
}

bool LootBoxResponse::TimeRequirementsMet() const {
    return NextPurchaseAvailableAt() <= AbsoluteTime::GetUTCTimeMillis();
}

platform::Observable<LootBoxResponse> LootBoxesWS::GetBoxData(std::int64_t boxId) {
    return rest::Get<LootBoxResponse>(RestUrl() + "/loot-boxes/" + rest::PathValue(boxId), rest::Token::Yes,
                                      RetryPolicy::None());
}

platform::Observable<std::vector<LootBoxEqResponse>> LootBoxesWS::GetBoxesData() {
    return rest::Get<std::vector<LootBoxEqResponse>>(RestUrl() + "/loot-boxes", rest::Token::Yes,
                                                     RetryPolicy::NoLimit(2));
}

platform::Observable<LootBoxOpenBoxResponse> LootBoxesWS::OpenBox(std::int64_t boxId) {
    return rest::Post<LootBoxOpenBoxResponse>(RestUrl() + "/loot-boxes/" + rest::PathValue(boxId) + "/open",
                                              std::string(), rest::Token::Yes, RetryPolicy::Attempts(2));
}

platform::Observable<LootBoxObtainResponse> LootBoxesWS::ObtainSpinBox(bool adSkippedByCoupon) {
    return rest::Post<LootBoxObtainResponse>(
        RestUrl() + "/loot-boxes/spinbox/obtain?useAdCoupon=" + rest::PathValue(adSkippedByCoupon), std::string(),
        // A server that will never grant the box (not enough spins, too early, no coupon) says so with a 4xx;
        // asking again every 2 s would repeat that refusal for ever.
        rest::Token::Yes, RetryPolicy::NoLimitUnlessRefusedButExpired(2));
}

}  // namespace game
