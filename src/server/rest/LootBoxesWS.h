// Loot boxes and the spin box: one box's contents, the player's boxes, opening a box and obtaining
// the spin box. Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/json/JsonFwd.h"
#include "foundation/model/User.h"
#include "foundation/rewards/CollectRewardResponse.h"
#include "foundation/rewards/LootBoxType.h"
#include "foundation/rewards/Reward.h"
#include "platform/rx/Observable.h"
#include "server/rest/BaseWS.h"
#include "server/rest/StoreRecords.h"

namespace game {

// The loot-box records: one box as the server describes it for the player, the player's holding of a
// box after an action, the answers to opening a box and obtaining the spin box, and a row of the
// owned-box list. A time is milliseconds since 1970-01-01 UTC; the derived times read the
// server-anchored clock (main thread).
struct LootBoxRewardResponse {
    double probability = 0;
    Reward reward;
};
JSON_DECLARE(LootBoxRewardResponse);

struct LootBoxResponse {
    std::int64_t id = 0;
    std::string title;
    LootBoxType type = LootBoxType::SPIN_BOX;
    std::int32_t rewardsInBox = 0;
    std::vector<LootBoxRewardResponse> availableRewards;
    std::optional<std::int64_t> premiumBoxId;
    bool enabled = false;
    std::string primaryColor;
    std::string secondaryColor;
    std::string backgroundsColor;
    std::string textColor;
    std::string highlightColor;
    std::int32_t ownedCount = 0;
    std::optional<std::int32_t> upToMultiplier;
    std::optional<std::int64_t> nextBoxAvailableAt;
    std::optional<StoreStateProduct> storeProduct;

    // The spin box, or a store box sold for an advert.
    bool IsBoxForAd() const;
    // The spin box's next time (the earliest time there is without one); a store box's product's
    // next purchase time (the earliest without a product).
    std::int64_t NextPurchaseAvailableAt() const;
    bool TimeRequirementsMet() const;
};
JSON_DECLARE(LootBoxResponse);

struct UserLootBoxResponse {
    std::int64_t lootBoxId = 0;
    LootBoxType type = LootBoxType::SPIN_BOX;
    std::int32_t ownedCount = 0;
    std::optional<std::int64_t> nextBoxAvailableAt;
};
JSON_DECLARE(UserLootBoxResponse);

struct LootBoxEqResponse {
    std::int64_t lootBoxId = 0;
    std::int32_t lootBoxSortOrder = 0;
    std::string title;
    std::int32_t ownedCount = 0;
    LootBoxType type = LootBoxType::SPIN_BOX;
};
JSON_DECLARE(LootBoxEqResponse);

struct LootBoxOpenBoxResponse {
    UserLootBoxResponse userBox;
    std::vector<Reward> drawnRewards;
    CollectRewardResponse claimRewardResponse;
};
JSON_DECLARE(LootBoxOpenBoxResponse);

struct LootBoxObtainResponse {
    UserLootBoxResponse userBox;
    User user;
};
JSON_DECLARE(LootBoxObtainResponse);

class LootBoxesWS : public BaseWS {
public:
    // GET "/loot-boxes/{boxId}", no policy: the failure reaches the caller unlogged.
    platform::Observable<LootBoxResponse> GetBoxData(std::int64_t boxId);
    // GET "/loot-boxes", no limit, 2 s.
    platform::Observable<std::vector<LootBoxEqResponse>> GetBoxesData();
    // POST "/loot-boxes/{boxId}/open", 2 attempts, the second at once after a failure.
    platform::Observable<LootBoxOpenBoxResponse> OpenBox(std::int64_t boxId);
    // POST "/loot-boxes/spinbox/obtain?useAdCoupon={adSkippedByCoupon}", no limit, 2 s, until the
    // server refuses for good (a 4xx other than 401, 408 and 429), which reaches the caller.
    platform::Observable<LootBoxObtainResponse> ObtainSpinBox(bool adSkippedByCoupon);
};

}  // namespace game
