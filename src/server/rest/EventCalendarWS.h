// The event calendars: their days, and the claim of one day's reward. Neither retries nor logs. Main
// thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/json/JsonFwd.h"
#include "foundation/rewards/CollectRewardResponse.h"
#include "foundation/rewards/Reward.h"
#include "platform/rx/Observable.h"
#include "server/rest/BaseWS.h"

namespace game {

// One day of a calendar: its date (milliseconds since 1970-01-01 UTC, the day's midnight), what it
// gives and the player's state of it. isPossibleToCollect marks the day that can be collected now
// without paying (today's open door); isDoubledForAd is carried, never read.
struct EventCalendarUserRewardResponse {
    std::int64_t day = 0;
    Reward reward;
    bool isDoubledForAd = false;
    bool isCollected = false;
    bool isPurchased = false;
    bool isPossibleToCollect = false;
};
JSON_DECLARE(EventCalendarUserRewardResponse);

// A main reward, reached with that many collected days.
struct EventCalendarRewardWithRequirementsResponse {
    std::int32_t minimumRedeemedRewards = 0;
    Reward reward;
};
JSON_DECLARE(EventCalendarRewardWithRequirementsResponse);

// One calendar, known by its event name, which is unique in one answer. daysRewards lists the days
// the server gives so far, in day order (entry i is door i + 1), and may be shorter than the event;
// lastDayRewards lists the main rewards by ascending requirement. A past day not collected is bought
// back for purchasePastDayRewardCost tokens.
struct EventCalendarResponse {
    std::string eventName;
    std::int32_t eventDaysCount = 0;
    std::int32_t collectedDaysCount = 0;
    std::vector<EventCalendarRewardWithRequirementsResponse> lastDayRewards;
    std::vector<EventCalendarUserRewardResponse> daysRewards;
    std::int64_t purchasePastDayRewardCost = 0;
};
JSON_DECLARE(EventCalendarResponse);

// The answer to a collected day: the claim (doubled when an advert was watched), the day and its
// calendar as it stands after the collection.
struct EventCalendarRedeemRewardResponse {
    CollectRewardResponse claimedReward;
    std::int64_t day = 0;
    std::string eventName;
    EventCalendarResponse calendarData;
};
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
