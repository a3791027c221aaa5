// The treasure map: its state and a spin on it. The state comes through the plain text download
// rather than the game's transport: its headers, the access token with them, are built when
// GetMapState is called, so every subscription to that observable sends the token of that moment,
// and its failure is the download's own (logged as an exception, read by the player as the generic
// connection error, never as the server's message). Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/json/JsonFwd.h"
#include "foundation/rewards/CollectRewardResponse.h"
#include "foundation/rewards/Reward.h"
#include "platform/rx/Observable.h"
#include "server/rest/BaseWS.h"
#include "server/rest/StoreRecords.h"

namespace game {

// A place on the map: the ring's level (the outer ring is the lowest) and the 1-based place of the
// field in its ring, in walking order.
struct TreasureMapPosition {
    std::int32_t level = 0;
    std::int32_t number = 0;

    // "{level}, {number}": the key the board keeps a field under.
    std::string ToString() const;
    bool operator==(const TreasureMapPosition&) const = default;
};
JSON_DECLARE(TreasureMapPosition);

enum class TreasureMapFieldType {
    REWARD = 0,
    LEVEL_UP = 1,    // moves the marker one ring inwards
    LEVEL_DOWN = 2,  // one ring outwards
    JACKPOT = 3,     // the centre
};
JSON_ENUM(TreasureMapFieldType, REWARD, LEVEL_UP, LEVEL_DOWN, JACKPOT)

struct TreasureMapField {
    TreasureMapPosition position;
    // The reward's tier, from 1.
    std::int32_t tier = 1;
    TreasureMapFieldType type = TreasureMapFieldType::REWARD;
    std::optional<Reward> rewardResponse;
    // The chance of landing here within the ring, 0 to 1.
    double probability = 0;
};
JSON_DECLARE(TreasureMapField);

// The player on the map: the marker (none when it is off the board), the free and the bought
// compasses, and when the server resets the map (milliseconds since 1970-01-01 UTC).
struct TreasureMapUser {
    std::int64_t userId = 0;
    std::optional<TreasureMapPosition> position;
    std::int32_t compasses = 0;
    std::int32_t compassesPremium = 0;
    std::int64_t nextMapResetTime = 0;
};
JSON_DECLARE(TreasureMapUser);

// The whole map. Its parts are shared: a Copy shares the player and both lists with the state it was
// made from, so a field put into the copy's list is seen through both. The fields of the highest
// (jackpot) level come after all others. The products are the compass packs (priced IAP) and the
// advert compass (priced AD; the last such is the offer); a product's first reward component is its
// number of compasses. Reading always gives the three parts.
struct TreasureMapStateResponse {
    std::shared_ptr<TreasureMapUser> mapUser = std::make_shared<TreasureMapUser>();
    std::shared_ptr<std::vector<TreasureMapField>> fields = std::make_shared<std::vector<TreasureMapField>>();
    std::shared_ptr<std::vector<StoreStateProduct>> userProducts = std::make_shared<std::vector<StoreStateProduct>>();

    TreasureMapStateResponse Copy() const { return *this; }
};
JSON_DECLARE(TreasureMapStateResponse);

// The answer to a spin: the player after it, the claim of the reward reached, and the field that was
// hit in its state after the spin (its next tier), at the same position.
struct TreasureMapSpinResponse {
    TreasureMapUser mapUser;
    CollectRewardResponse claimedReward;
    TreasureMapField nextTierField;
};
JSON_DECLARE(TreasureMapSpinResponse);

class TreasureHuntWS : public BaseWS {
public:
    // GET "/treasure-map/state" by the plain text download, 1 attempt.
    platform::Observable<TreasureMapStateResponse> GetMapState();
    // POST "/treasure-map/spin", no policy.
    platform::Observable<TreasureMapSpinResponse> Spin();
};

}  // namespace game
