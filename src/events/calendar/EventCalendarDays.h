// The doors of an event calendar page. A door bound to a day shows its number while it can be
// collected, a collected mark once collected and, for a skipped past day, its price in tokens; a door
// without data shows only its number. Opening a door plays its animation: the glow fades, the picture
// darkens, a bought-back day's price fades out and the collected mark grows in. A page publishes the
// day of a tapped door (none for a door without data). Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "platform/services/Audio.h"
#include "platform/engine/Component.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/CanvasGroup.h"
#include "platform/toolkit/Effects.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/RectTransform.h"
#include "platform/toolkit/Text.h"
#include "platform/tween/Tween.h"
#include "server/rest/EventCalendarWS.h"

namespace game {

class LightUpAnimation;

class EventCalendarDayImage : public platform::Component {
public:
    // Editor values.
    platform::Ref<platform::Image> mainImage;
    platform::Ref<platform::UiColorEffect> colorEffect;
    platform::Ref<LightUpAnimation> glow;
    float disabledDayEffectColorFactor = 0.47f;

    // A collectable day glows; any other day is dark, a door without data plain.
    void Bind(const EventCalendarUserRewardResponse* day);
    platform::Tween SetDayImageAsDisabledWithAnimation(double duration);
};

class EventCalendarDayView : public platform::Component {
public:
    // Editor values.
    platform::Ref<platform::Button> redeemButton;
    platform::Ref<platform::Text> dayNumberText;
    platform::Ref<EventCalendarDayImage> dayImage;
    platform::Ref<platform::CanvasGroup> skippedDayContent;
    platform::Ref<platform::Image> collectedIcon;
    platform::Ref<platform::Text> priceText;
    platform::AudioClipPtr openingSound;

    void Init(const std::optional<EventCalendarUserRewardResponse>& day, std::int64_t price, std::int32_t number,
              std::function<void()> onClick);
    // Plays the opening; the completion runs at its end.
    void Open(std::function<void()> completion);
    const std::optional<EventCalendarUserRewardResponse>& Day() const { return day_; }
    bool IsOpening() const { return opening_.IsActive() || waitingForGlow_; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void PlayOpening(std::function<void()> completion);

    std::optional<EventCalendarUserRewardResponse> day_;
    std::function<void()> onClick_;
    bool collectable_ = true;
    bool waitingForGlow_ = false;
    platform::Tween opening_;
};

class EventCalendarPageBehaviour : public platform::Component {
public:
    // Editor values: the doors in order.
    std::vector<platform::Ref<EventCalendarDayView>> days;

    // The day of each tapped door; none for a door without data.
    platform::Observable<std::optional<std::int64_t>> OnDayClick() const { return dayClick_.AsObservable(); }
    // Every door numbered, without data.
    void PreInitDays();
    // Door i shows the calendar's entry i; doors beyond the list get no data.
    void Init(const EventCalendarResponse& calendar);
    void OpenDay(std::int64_t day, std::function<void()> completion);
    platform::Ref<EventCalendarDayView> DoorOf(std::int64_t day) const;
    platform::Ref<platform::RectTransform> Rect();

private:
    platform::Subject<std::optional<std::int64_t>> dayClick_;
    std::map<std::int64_t, platform::Ref<EventCalendarDayView>> doorByDay_;
    platform::Ref<platform::RectTransform> rect_;
};

}  // namespace game
