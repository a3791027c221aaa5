// Loot boxes and the spin box: one box's contents, the player's boxes, opening a box and obtaining
// the spin box. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/json/JsonFwd.h"
#include "platform/rx/Observable.h"
#include "server/rest/BaseWS.h"

namespace game {

// The loot-box records. Their members are the loot-box feature's; until it adds them an answer is
// only checked to be a JSON object.
struct LootBoxResponse {};
JSON_DECLARE(LootBoxResponse);
struct LootBoxEqResponse {};
JSON_DECLARE(LootBoxEqResponse);
struct LootBoxOpenBoxResponse {};
JSON_DECLARE(LootBoxOpenBoxResponse);
struct LootBoxObtainResponse {};
JSON_DECLARE(LootBoxObtainResponse);

class LootBoxesWS : public BaseWS {
public:
    // GET "/loot-boxes/{boxId}", no policy: the failure reaches the caller unlogged.
    platform::Observable<LootBoxResponse> GetBoxData(std::int64_t boxId);
    // GET "/loot-boxes", no limit, 2 s.
    platform::Observable<std::vector<LootBoxEqResponse>> GetBoxesData();
    // POST "/loot-boxes/{boxId}/open", 2 attempts, the second at once after a failure.
    platform::Observable<LootBoxOpenBoxResponse> OpenBox(std::int64_t boxId);
    // POST "/loot-boxes/spinbox/obtain?useAdCoupon={adSkippedByCoupon}", no limit, 2 s.
    platform::Observable<LootBoxObtainResponse> ObtainSpinBox(bool adSkippedByCoupon);
};

}  // namespace game
