// The slot tournaments: one machine's ranking for an hour, a day or a week. Retries without limit
// every 3 s. Main thread only.
#pragma once

#include <cstdint>

#include "foundation/json/JsonEnum.h"
#include "foundation/json/JsonFwd.h"
#include "platform/rx/Observable.h"
#include "server/rest/BaseWS.h"

namespace game {

enum class SlotTournamentType { HOUR = 0, DAY = 1, WEEK = 2 };
JSON_ENUM(SlotTournamentType, HOUR, DAY, WEEK)

// The ranking's members are the tournament feature's; until it adds them an answer is only checked
// to be a JSON object.
struct SlotTournamentRankingResponse {};
JSON_DECLARE(SlotTournamentRankingResponse);

class SlotTournamentWS : public BaseWS {
public:
    // GET "/slot-tournaments/{type}/ranking/slots/{slotId}", no limit, 3 s.
    platform::Observable<SlotTournamentRankingResponse> GetSlotRankingPage(SlotTournamentType type, std::int64_t slotId);
};

}  // namespace game
