// The slot machines' endpoint: the report of every finished paid spin and the lobby's slot list.
// The report's JSON is encrypted with the spin-report cipher when SlotSpin is called (a cipher or key
// failure is thrown there, before any observable exists) and sent once per subscription, never
// retried; a failed report is logged, counted in analytics and passed on. The answer's level-up prize
// is stored in the signed-in player's record before the caller sees the answer. Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/json/JsonFwd.h"
#include "foundation/model/PrizeResources.h"
#include "foundation/model/SlotInfo.h"
#include "foundation/model/User.h"
#include "platform/rx/Observable.h"
#include "foundation/rewards/OpaqueJson.h"
#include "server/rest/BaseWS.h"

namespace game {

// The summary of one paid spin, built by the slot engine. The server reads these short keys, in
// this order.
struct SlotSpinPayload {
    struct Stats {
        std::int32_t lh = 0;   // line, ways and cluster hits over all rounds
        std::int32_t wmt = 0;  // big-win thresholds reached
        std::int32_t hww = 0;  // line hits with a wild
    };

    std::int64_t sid = 0;  // slot id
    std::int64_t b = 0;    // bet
    std::int64_t bpc = 0;  // bonus-purchase cost, 0 without a purchase
    std::int64_t wc = 0;   // coins won over the whole chain
    std::int64_t st = 0;   // spin time, ms since 1970 on the server-anchored clock
    std::string h;         // always empty
    std::int64_t mb = 0;   // largest bet available
    Stats s;
};
JSON_DECLARE(SlotSpinPayload::Stats);
JSON_DECLARE(SlotSpinPayload);

// The server's answer to a spin report. The coin safe and the tracked quest are kept as the server
// sent them, for the store and quest-pass records to read.
struct SlotSpinResponse {
    User userResponse;
    std::optional<PrizeResources> levelReward;
    OpaqueJson safe;
    OpaqueJson quest;
    bool treasureMapFreeSpinAdded = false;
};
JSON_DECLARE(SlotSpinResponse);

class JackpotWS : public BaseWS {
public:
    // POST "/slot/spin" of the encrypted summary, one attempt. A failed attempt writes the exception to
    // the log, then counts "post_slot_results_error_retry" and "post_slot_results_error", then reaches
    // the caller. An answer that does not parse fails without either.
    platform::Observable<SlotSpinResponse> SlotSpin(const SlotSpinPayload& spinPayload);
    // GET "/slot/list?variant={variant}", one attempt.
    platform::Observable<std::vector<SlotInfo>> GetSlotsList(std::int32_t variant);
};

}  // namespace game
