// The event calendars: their days, and the claim of one day's reward. Neither retries nor logs. Main
// thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/json/JsonFwd.h"
#include "platform/rx/Observable.h"
#include "server/rest/BaseWS.h"

namespace game {

// The calendar's records. Their members are the calendar feature's; until it adds them an answer is
// only checked to be a JSON object.
struct EventCalendarResponse {};
JSON_DECLARE(EventCalendarResponse);
struct EventCalendarRedeemRewardResponse {};
JSON_DECLARE(EventCalendarRedeemRewardResponse);

class EventCalendarWS : public BaseWS {
public:
    // GET "/event-calendars", no policy.
    platform::Observable<std::vector<EventCalendarResponse>> GetEventCalendarDays();
    // POST "/event-calendars/{eventName}/days/{dayToCollectTimestampMillis}/collect?isAdReward={isAdReward}
    // &useAdCoupon={useAdCoupon}", no policy. The event name is the one the calendar list gave,
    // percent-encoded like any text; the day is in milliseconds since 1970-01-01 UTC.
    platform::Observable<EventCalendarRedeemRewardResponse> CollectReward(const std::string& eventName,
                                                                          std::int64_t dayToCollectTimestampMillis,
                                                                          bool isAdReward, bool useAdCoupon);
};

}  // namespace game
