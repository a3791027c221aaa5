/*
 * Fetches the event calendars and collects one day of one calendar. The eventName and day from the
 * list form the path of the claim, and its reply carries that calendar again in calendarData.
 */
#include "server/rest/EventCalendarWS.h"

#include "server/rest/EndpointRecipe.h"
#include "server/rest/PathValue.h"

namespace game {

JSON_RECORD(EventCalendarUserRewardResponse, day, reward, isDoubledForAd, isCollected, isPurchased, isPossibleToCollect)
JSON_RECORD(EventCalendarRewardWithRequirementsResponse, minimumRedeemedRewards, reward)
JSON_RECORD(EventCalendarResponse, eventName, eventDaysCount, collectedDaysCount, lastDayRewards, daysRewards,
            purchasePastDayRewardCost)
JSON_RECORD(EventCalendarRedeemRewardResponse, claimedReward, day, eventName, calendarData)

platform::Observable<std::vector<EventCalendarResponse>> EventCalendarWS::GetEventCalendarDays() {
    // With no policy WithRetry returns the bare request, so a failure goes straight to the
    // subscriber.
    return rest::Get<std::vector<EventCalendarResponse>>(RestUrl() + "/event-calendars", rest::Token::Yes,
                                                         RetryPolicy::None());
}

// All arguments travel in the address and the body stays empty. The address is fixed at the call,
// so a second subscription posts the same day again.
platform::Observable<EventCalendarRedeemRewardResponse> EventCalendarWS::CollectReward(
    const std::string& eventName, std::int64_t dayToCollectTimestampMillis, bool isAdReward, bool useAdCoupon) {
    return rest::Post<EventCalendarRedeemRewardResponse>(
        RestUrl() + "/event-calendars/" + rest::PathValue(eventName) + "/days/" +
            rest::PathValue(dayToCollectTimestampMillis) + "/collect?isAdReward=" + rest::PathValue(isAdReward) +
            "&useAdCoupon=" + rest::PathValue(useAdCoupon),
        std::string(), rest::Token::Yes, RetryPolicy::None());
}

}  // namespace game
