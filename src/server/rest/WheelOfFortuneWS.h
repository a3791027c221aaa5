// The wheels of fortune: the wheels, one wheel, and its three spins (after an advert, free, paid).
// A spin's answer that carries a level-up prize stores it as the signed-in player's
// LastLevelUpReward before the caller sees the answer; one without leaves the earlier prize. Every
// call makes one attempt, logged on failure. Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/json/JsonFwd.h"
#include "foundation/model/PrizeResources.h"
#include "foundation/model/User.h"
#include "foundation/rewards/RewardType.h"
#include "platform/rx/Observable.h"
#include "server/rest/BaseWS.h"

namespace game {

// One prize segment: its 1-based segment number, the amount (below 0 a token prize of the absolute
// amount) and its type.
struct WheelOfFortunePrizeResponse {
    std::int64_t id = 0;
    std::int64_t prizeValue = 0;
    RewardType prizeType = RewardType::COINS;
};
JSON_DECLARE(WheelOfFortunePrizeResponse);

// The signed-in player's state on one wheel; the times in milliseconds (left, or since 1970-01-01
// UTC). An advert spin time left of 0 means the advert spin is there now.
struct WheelOfFortuneWheelUserResponse {
    std::int32_t freeSpinsLeft = 0;
    std::optional<std::int64_t> freeSpinTimeLeft;
    std::optional<std::int64_t> adSpinTimeLeft;
    std::optional<std::int64_t> lastFreeSpinTime;
    std::optional<std::int64_t> lastAdSpinTime;
};
JSON_DECLARE(WheelOfFortuneWheelUserResponse);

// One wheel: bronze is id 1, silver id 2; its prizes in segment order (the prize with id k on
// segment k).
struct WheelOfFortuneWheelResponse {
    std::int64_t id = 0;
    std::string name;
    std::int32_t spinCostTokens = 0;
    WheelOfFortuneWheelUserResponse wheelUser;
    std::vector<WheelOfFortunePrizeResponse> prizes;
};
JSON_DECLARE(WheelOfFortuneWheelResponse);

// A spin's answer (paid, free or advert): the updated player, the level-up prize when the spin raised
// the level, the prize won (its id decides where the wheel stops) and the player's state on the wheel.
struct WheelOfFortuneSpinResult {
    std::int64_t wheelId = 0;
    User user;
    std::optional<PrizeResources> levelReward;
    WheelOfFortunePrizeResponse prize;
    WheelOfFortuneWheelUserResponse wheelUser;
};
JSON_DECLARE(WheelOfFortuneSpinResult);

class WheelOfFortuneWS : public BaseWS {
public:
    // GET "/wheel-of-fortune/wheels", 1 attempt.
    platform::Observable<std::vector<WheelOfFortuneWheelResponse>> GetWheelsData();
    // GET "/wheel-of-fortune/wheels/{wheelId}", 1 attempt.
    platform::Observable<WheelOfFortuneWheelResponse> GetWheelById(std::int64_t wheelId);
    // POST "/wheel-of-fortune/wheels/{wheelId}/adSpin", 1 attempt.
    platform::Observable<WheelOfFortuneSpinResult> WheelAdSpin(std::int64_t wheelId);
    // POST "/wheel-of-fortune/wheels/{wheelId}/freeSpin", 1 attempt.
    platform::Observable<WheelOfFortuneSpinResult> WheelFreeSpin(std::int64_t wheelId);
    // POST "/wheel-of-fortune/wheels/{wheelId}/spin", 1 attempt.
    platform::Observable<WheelOfFortuneSpinResult> WheelSpin(std::int64_t wheelId);

private:
    static platform::Observable<WheelOfFortuneSpinResult> SpinWheel(std::int64_t wheelId, const char* kind);
};

}  // namespace game
