/*
 * Requests are built cold, pass through one wrapper that raises the loading flag and logs
 * failures, and store their answer before it travels on to the subscriber. Both a full load and a
 * collected day end in UpdateCalendarState, which replaces the name index, the reload time and the
 * published list together. A per-frame check compares the clock with that reload time and starts
 * the next load, but only after some caller has brought in a first list.
 */
#include "events/calendar/EventCalendarDataSource.h"

#include <set>
#include <stdexcept>
#include <utility>

#include "foundation/ExceptionExtensions.h"
#include "foundation/time/AbsoluteTime.h"
#include "foundation/time/DateTimeUtil.h"
#include "platform/engine/GameObject.h"
#include "server/rest/RestClient.h"

namespace game {

EventCalendarDataSource::~EventCalendarDataSource() { reload_.Dispose(); }

void EventCalendarDataSource::OnDestroy() { reload_.Dispose(); }

EventCalendarWS& EventCalendarDataSource::Ws() const { return endpoint ? *endpoint : RestClient::EventCalendar(); }

platform::Observable<EventCalendarDataSource::CalendarList> EventCalendarDataSource::CalendarState() const {
    auto state = state_;
    return platform::Observable<CalendarList>::Create([state](const platform::Observer<CalendarList>& observer) {
        return state.Subscribe([observer](const CalendarList& list) {
            // The property starts with a null pointer, which is dropped here; an empty list is a
            // non-null pointer and does get through.
            if (list) observer.OnNext(list);
        });
    });
}

template <class T>
platform::Observable<T> EventCalendarDataSource::Tracked(platform::Observable<T> request) {
    auto alive = RefAs<EventCalendarDataSource>();
    return request
        .WhileRunning(
            [alive] {
                if (alive) alive->isLoading_.SetValue(true);
            },
            [alive] {
                if (alive) alive->isLoading_.SetValue(false);
            })
        .DoOnError([](std::exception_ptr error) { ExceptionExtensions::LogException(error); });
}

platform::Observable<std::vector<EventCalendarResponse>> EventCalendarDataSource::LoadData() {
    auto alive = RefAs<EventCalendarDataSource>();
    auto ws = endpoint;
    // The endpoint is fixed when LoadData is called, while the registry is asked only on
    // subscription.
    auto request = platform::Observable<std::vector<EventCalendarResponse>>::Defer([alive, ws] {
        auto& calls = ws ? *ws : RestClient::EventCalendar();
        // A list that cannot be stored fails the load.
        return calls.GetEventCalendarDays().Select([alive](const std::vector<EventCalendarResponse>& list) {
            if (alive) alive->UpdateCalendarState(list);
            return list;
        });
    });
    // This applies to every failed load, whoever subscribed, but not to failed collections: a
    // failure at 12000 ms holds the automatic reload back until 17000 ms.
    return Tracked(std::move(request)).DoOnError([alive](std::exception_ptr) {
        if (alive) alive->nextReloadAttempt_ = AbsoluteTime::GetRealtimeSinceStartupMillis() + kReloadRetryMillis;
    });
}

platform::Observable<EventCalendarRedeemRewardResponse> EventCalendarDataSource::CollectDayReward(
    const std::string& eventName, std::int64_t day, bool isAdReward, bool useAdCoupon) {
    auto alive = RefAs<EventCalendarDataSource>();
    auto ws = endpoint;
    auto request = platform::Observable<EventCalendarRedeemRewardResponse>::Defer(
        [alive, ws, eventName, day, isAdReward, useAdCoupon] {
            auto& calls = ws ? *ws : RestClient::EventCalendar();
            return calls.CollectReward(eventName, day, isAdReward, useAdCoupon)
                .Select([alive](const EventCalendarRedeemRewardResponse& answer) {
                    if (!alive) return answer;
                    std::vector<EventCalendarResponse> list;
                    // The held list is shared with subscribers as const, so the change is made on
                    // a copy.
                    if (const auto& held = alive->state_.Value()) list = *held;
                    for (auto& calendar : list)
                        if (calendar.eventName == answer.eventName) calendar = answer.calendarData;
                    alive->UpdateCalendarState(std::move(list));
                    return answer;
                });
        });
    return Tracked(std::move(request));
}

void EventCalendarDataSource::UpdateCalendarState(std::vector<EventCalendarResponse> list) {
    // The index is built in a local first, so a duplicate name throws before any member has
    // changed.
    std::map<std::string, EventCalendarResponse> byName;
    for (const auto& calendar : list)
        if (!byName.emplace(calendar.eventName, calendar).second)
            throw std::runtime_error("EventCalendarResponse: two calendars named '" + calendar.eventName +
                                     "' in one answer");
    byName_ = std::move(byName);
    dataResetTime_ = DateTimeUtil::ToUnixMillis(AbsoluteTime::UtcMidnight());
    nextReloadAttempt_ = 0;
    // Publishing comes last, so a subscriber that looks a calendar up by name during the
    // notification already finds the new index.
    state_.SetValueAndForceNotify(std::make_shared<const std::vector<EventCalendarResponse>>(std::move(list)));
}

// The pointer leads into the index, which the next stored list replaces, so it must not be kept
// across a load or a collection.
const EventCalendarResponse* EventCalendarDataSource::GetCalendarDataByEventName(const std::string& eventName) {
    if (!instanceExists()) return nullptr;
    const auto& byName = instance()->byName_;
    auto found = byName.find(eventName);
    return found == byName.end() ? nullptr : &found->second;
}

void EventCalendarDataSource::Update() {
    if (isLoading_.Value() || !state_.Value() || !dataResetTime_) return;
    if (AbsoluteTime::GetUTCTimeMillis() <= *dataResetTime_) return;
    if (AbsoluteTime::GetRealtimeSinceStartupMillis() < nextReloadAttempt_) return;
    // The error handler can stay empty because LoadData has already logged the failure and set the
    // retry time.
    reload_.Set(LoadData().Subscribe([](const std::vector<EventCalendarResponse>&) {}, [](std::exception_ptr) {}));
}

void AddEventCalendarManagers(const platform::Ref<platform::GameObject>& root) {
    if (EventCalendarDataSource::instanceExists()) return;
    platform::GameObject::Create("EventCalendarDataSource", root)->AddComponent<EventCalendarDataSource>();
}

}  // namespace game
