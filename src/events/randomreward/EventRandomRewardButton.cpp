/*
 * Runs the event's lobby button. Start decides once, from the server-anchored clock, whether the
 * button shows. During the event it may open the window by itself and then asks the endpoint for
 * the reward state, whose answer switches the indicator. The preferences carry the day of the last
 * automatic opening from one session to the next. The free function at the end builds the button's
 * objects and fills the fields that Start reads.
 */
#include "events/randomreward/EventRandomRewardButton.h"

#include "events/randomreward/EventRandomRewardWindow.h"
#include "foundation/ExceptionExtensions.h"
#include "foundation/GameData.h"
#include "foundation/time/AbsoluteTime.h"
#include "foundation/time/DateTimeUtil.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/services/Log.h"
#include "platform/services/Preferences.h"
#include "ui/tutorial/TutorialsManager.h"
#include "ui/windows/UiBuilders.h"
#include "ui/windows/WindowsSpawner.h"

namespace game {

using platform::GameObject;
using platform::Ref;

bool EventRandomRewardButton::EventRuns(std::int64_t now) {
    // Both times are optional, and a missing one means that the event does not run.
    const auto& start = GameData::EventRandomRewardStartTime();
    const auto& end = GameData::EventRandomRewardEndTime();
    return start && *start <= now && end && now < *end;
}

std::int32_t EventRandomRewardButton::TodaysDayKey() {
    const auto today = AbsoluteTime::GetUtcTime();
    // The factor 1000 leaves three digits for the day, so keys of different years never meet: day
    // 34 of 2024 gives 2024034.
    return today.fields.year * 1000 + DateTimeUtil::DayOfYear(today);
}

std::string EventRandomRewardButton::RecentEventDayKey() {
    const auto& user = GameData::User();
    // The user's id is part of the key, so players sharing a device each get their own first
    // opening; without a user the id counts as 0.
    return "last_opened_random_reward_event_window_day_user_" + std::to_string(user ? user->id : 0);
}

void EventRandomRewardButton::HideIndicator() {
    if (indicator) indicator->SetActive(false);
}

void EventRandomRewardButton::OpenWindow() {
    if (!eventWindow || !WindowsSpawner::instanceExists()) {
        platform::Log::Warning("The random-reward event window is not available");
        return;
    }
    opened_ = WindowsSpawner::instance()->OpenWindow(eventWindow);
}

void EventRandomRewardButton::Start() {
    auto self = RefAs<EventRandomRewardButton>();
    if (button)
        button->onClick()
            .Subscribe([self](platform::Unit) {
                if (self) self->OpenWindow();
            })
            .AddTo(*this);
    // The indicator starts hidden and stays so until an answer arrives, so a failed request leaves
    // it off.
    HideIndicator();
    if (!EventRuns(AbsoluteTime::GetUTCTimeMillis())) {
        if (container) container->SetActive(false);
        return;
    }
    if (container) container->SetActive(true);
    const bool tutorial = TutorialsManager::instanceExists() && TutorialsManager::instance()->IsAnyTutorialActive();
    auto& preferences = platform::Engine::Current().Service<platform::Preferences>();
    if (!tutorial && preferences.GetInt(RecentEventDayKey(), 0) != TodaysDayKey()) {
        OpenWindow();
        preferences.SetInt(RecentEventDayKey(), TodaysDayKey());
        preferences.Save();
    }
    if (!endpoint) endpoint = std::make_shared<EventRandomRewardWS>();
    // Held in load_ so that OnDestroy can end a request that is still running.
    load_.Set(endpoint->GetRewardState().Subscribe(
        [self](const EventRandomRewardState& state) {
            if (self && self->indicator)
                self->indicator->SetActive(state.isEventDay && !(state.drawnReward && state.rewardCollected));
        },
        [](std::exception_ptr error) { ExceptionExtensions::LogException(error); }));
}

void EventRandomRewardButton::OnDestroy() { load_.Dispose(); }

Ref<EventRandomRewardButton> AddEventRandomRewardLobbyEntry(const Ref<GameObject>& canvas, platform::Vector2 position) {
    auto clickable = ui::MakeButton("EventRandomRewardButton", canvas, {220, 90}, position, ui::Key("RANDOM_REWARD_EVENT"));
    auto& object = clickable->gameObject();
    auto dot = GameObject::Create("Indicator", object.ref());
    ui::Centred(dot, {30, 30}, {100, 35});
    dot->AddComponent<platform::Image>()->SetSprite("notification_dot");
    dot->SetActive(false);
    // The controller sits beside the button, so it still starts when the button is hidden.
    auto entry = GameObject::Create("EventRandomRewardEntry", canvas)->AddComponent<EventRandomRewardButton>();
    // Start subscribes to the button and switches the container, so these fields must be filled
    // before it runs.
    entry->button = clickable;
    entry->container = object.ref();
    entry->indicator = dot;
    entry->eventWindow = EventRandomRewardWindowTemplate();
    return entry;
}

}  // namespace game
