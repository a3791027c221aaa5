#include "server/rest/EventCalendarWS.h"

#include "server/rest/EndpointRecipe.h"
#include "server/rest/PathValue.h"

namespace game {

JSON_RECORD(EventCalendarResponse)
JSON_RECORD(EventCalendarRedeemRewardResponse)

platform::Observable<std::vector<EventCalendarResponse>> EventCalendarWS::GetEventCalendarDays() {
    return rest::Get<std::vector<EventCalendarResponse>>(RestUrl() + "/event-calendars", rest::Token::Yes,
                                                         RetryPolicy::None());
}

platform::Observable<EventCalendarRedeemRewardResponse> EventCalendarWS::CollectReward(
    const std::string& eventName, std::int64_t dayToCollectTimestampMillis, bool isAdReward, bool useAdCoupon) {
    return rest::Post<EventCalendarRedeemRewardResponse>(
        RestUrl() + "/event-calendars/" + rest::PathValue(eventName) + "/days/" +
            rest::PathValue(dayToCollectTimestampMillis) + "/collect?isAdReward=" + rest::PathValue(isAdReward) +
            "&useAdCoupon=" + rest::PathValue(useAdCoupon),
        std::string(), rest::Token::Yes, RetryPolicy::None());
}

}  // namespace game
