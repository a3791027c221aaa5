// The lobby's entry to the random-reward event. While the event runs on the server-anchored clock
// (start <= now < end, both announced by the start-up information) the button shows; the first lobby
// of each UTC day opens the window by itself (never during a tutorial, which also leaves the day
// unmarked), and the indicator shows while today's reward is still to be drawn or opened. Outside the
// event the button hides and asks the server nothing. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Template.h"
#include "platform/rx/Disposable.h"
#include "platform/toolkit/Button.h"
#include "server/rest/EventRandomRewardWS.h"

namespace game {

class EventRandomRewardWindow;

class EventRandomRewardButton : public platform::Component {
public:
    // Editor values.
    platform::Ref<platform::Button> button;
    platform::Ref<platform::GameObject> container;
    platform::Ref<platform::GameObject> indicator;
    platform::Template<EventRandomRewardWindow> eventWindow;
    std::shared_ptr<EventRandomRewardWS> endpoint;

    void HideIndicator();
    const platform::Ref<EventRandomRewardWindow>& OpenedWindow() const { return opened_; }

    // The event runs at that moment (milliseconds since 1970-01-01 UTC).
    static bool EventRuns(std::int64_t now);
    // year × 1000 + day of the year of the server-anchored UTC date.
    static std::int32_t TodaysDayKey();
    static std::string RecentEventDayKey();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OpenWindow();

    platform::Ref<EventRandomRewardWindow> opened_;
    platform::SerialDisposable load_;
};

// The window of the shipped look: nine tiles in a 3 × 3 grid.
platform::Template<EventRandomRewardWindow> EventRandomRewardWindowTemplate();
// The lobby's event button at the given place of the canvas.
platform::Ref<EventRandomRewardButton> AddEventRandomRewardLobbyEntry(const platform::Ref<platform::GameObject>& canvas,
                                                                      platform::Vector2 position);

}  // namespace game
