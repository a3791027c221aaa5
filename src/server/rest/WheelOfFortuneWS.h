// The wheels of fortune: the wheels, one wheel, and its three spins (after an advert, free, paid).
// A spin's answer that carries a level-up prize stores it as the signed-in player's
// LastLevelUpReward before the caller sees the answer; one without leaves the earlier prize. Every
// call makes one attempt, logged on failure. Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "foundation/json/JsonFwd.h"
#include "foundation/model/PrizeResources.h"
#include "foundation/model/User.h"
#include "platform/rx/Observable.h"
#include "server/rest/BaseWS.h"

namespace game {

// The wheel records. Their members are the wheel feature's; until it adds them an answer is only
// checked to be a JSON object.
struct WheelOfFortuneWheelResponse {};
JSON_DECLARE(WheelOfFortuneWheelResponse);
struct WheelOfFortunePrizeResponse {};
JSON_DECLARE(WheelOfFortunePrizeResponse);
struct WheelOfFortuneWheelUserResponse {};
JSON_DECLARE(WheelOfFortuneWheelUserResponse);

// A spin's answer. Only the level-up prize is read here; the updated player, the prize and the
// player's wheel state are the caller's to apply.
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
