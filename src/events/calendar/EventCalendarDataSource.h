// The one holder of the signed-in player's event calendars, kept with the lobby's managers over the
// machines' scenes. It loads the list, collects a day (putting the server's calendar of that day in
// place of the old one and republishing the whole list) and, once a list is held, reloads it by itself
// after each UTC midnight of the server-anchored clock. A failed reload is tried again no sooner than
// kReloadRetryMillis later; a load that succeeds restores the daily rhythm. An answer naming one
// calendar twice is refused as a failed load, the list held staying. Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/Singleton.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Observable.h"
#include "platform/rx/ReactiveProperty.h"
#include "server/rest/EventCalendarWS.h"

namespace game {

class EventCalendarDataSource : public Singleton<EventCalendarDataSource> {
public:
    using CalendarList = std::shared_ptr<const std::vector<EventCalendarResponse>>;

    static constexpr std::int64_t kReloadRetryMillis = 5000;

    ~EventCalendarDataSource() override;

    // The endpoint of the calls; none: the client's registry.
    std::shared_ptr<EventCalendarWS> endpoint;

    // True while a load or a collection runs.
    const platform::ReactiveProperty<bool>& IsLoading() const { return isLoading_; }
    // Each stored list; a subscriber gets the current one at once, nothing before the first.
    platform::Observable<CalendarList> CalendarState() const;
    // The list held; none before the first.
    const CalendarList& CurrentState() const { return state_.Value(); }

    // Cold: subscribing sends the request; the answer is stored before the subscriber hears it. A
    // failure is logged and passed on.
    platform::Observable<std::vector<EventCalendarResponse>> LoadData();
    // Cold, as LoadData; the answer's calendar replaces the one of its event name in a new list.
    platform::Observable<EventCalendarRedeemRewardResponse> CollectDayReward(const std::string& eventName,
                                                                             std::int64_t day, bool isAdReward,
                                                                             bool useAdCoupon);
    // Stores and publishes the list and sets the next reload to the coming UTC midnight. Throws
    // std::runtime_error, naming the event, for a list that holds one event name twice; nothing changes.
    void UpdateCalendarState(std::vector<EventCalendarResponse> list);

    // The stored calendar of that name; none without a holder or a list.
    static const EventCalendarResponse* GetCalendarDataByEventName(const std::string& eventName);

protected:
    void Update() override;
    void OnDestroy() override;

private:
    EventCalendarWS& Ws() const;
    // Sets and clears the loading flag around the request, logs a failure.
    template <class T>
    platform::Observable<T> Tracked(platform::Observable<T> request);

    platform::ReactiveProperty<bool> isLoading_{false};
    platform::ReactiveProperty<CalendarList> state_;
    std::map<std::string, EventCalendarResponse> byName_;
    // Milliseconds of the server-anchored clock.
    std::optional<std::int64_t> dataResetTime_;
    // Milliseconds of the monotonic clock before which a failed reload is not tried again.
    std::int64_t nextReloadAttempt_ = 0;
    platform::SerialDisposable reload_;
};

// Puts the calendars' holder under the lobby's managers (once).
void AddEventCalendarManagers(const platform::Ref<platform::GameObject>& root);

}  // namespace game
