/*
 * A page hands each door its calendar entry together with a callback, and the door derives from
 * the entry what it shows. A tap runs from the door's button through that callback into the page's
 * click stream. Opening runs the other way: the page looks up the door by day, the door lets its
 * glow fade, then plays one joined sequence and reports completion. A page has to be initialised
 * with a calendar before a day can be found on it.
 */
#include "events/calendar/EventCalendarDays.h"

#include <string>
#include <utility>

#include "foundation/time/DateTimeUtil.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"
#include "ui/animations/SmallAnimations.h"

namespace game {

// ---- EventCalendarDayImage ----

void EventCalendarDayImage::Bind(const EventCalendarUserRewardResponse* day) {
    if (day && day->isPossibleToCollect) {
        if (colorEffect) colorEffect->SetEnabled(true);
        if (glow) glow->StartAnimation(LightUpAnimation::Endless);
        return;
    }
    // The glow is stopped before the fixed look is set. A day that cannot be collected becomes
    // black with the effect on at the disabled factor; a door without data becomes white with the
    // effect off.
    if (glow) glow->KillAnimation();
    if (mainImage) mainImage->SetColor(day ? platform::Color::black() : platform::Color::white());
    if (colorEffect) {
        colorEffect->colorFactor = disabledDayEffectColorFactor;
        colorEffect->SetEnabled(day != nullptr);
    }
}

platform::Tween EventCalendarDayImage::SetDayImageAsDisabledWithAnimation(double duration) {
    if (mainImage) mainImage->SetColor(platform::Color::black());
    // Without an effect an empty sequence of the same length is returned, so a caller joining it
    // keeps its timing.
    if (!colorEffect) return platform::Tweens::NewSequence().AppendInterval(duration);
    colorEffect->SetEnabled(true);
    colorEffect->colorMode = platform::UiColorEffect::ColorMode::Multiply;
    auto effect = colorEffect;
    // The end state equals what Bind sets for a day that cannot be collected, so binding the door
    // again afterwards causes no visible jump.
    return platform::Tweens::Value(colorEffect->colorFactor, disabledDayEffectColorFactor, duration,
                                   [effect](float value) {
                                       if (effect) effect->colorFactor = value;
                                   })
        .SetTarget(*this);
}

// ---- EventCalendarDayView ----

void EventCalendarDayView::Start() {
    if (!redeemButton) return;
    // Subscribed once; the handler reads the stored callback at each tap, so Init can replace it
    // freely without subscribing again.
    redeemButton->onClick()
        .Subscribe([self = RefAs<EventCalendarDayView>()](platform::Unit) {
            if (self && self->onClick_) self->onClick_();
        })
        .AddTo(*this);
}

void EventCalendarDayView::OnDestroy() { opening_.Kill(); }

void EventCalendarDayView::Init(const std::optional<EventCalendarUserRewardResponse>& day, std::int64_t price,
                                std::int32_t number, std::function<void()> onClick) {
    day_ = day;
    onClick_ = std::move(onClick);
    const bool collected = day && day->isCollected;
    const bool past = day && DateTimeUtil::IsBeforeTodayUtc(day->day);
    // Kept as a member because PlayOpening later uses it to decide whether a price has to fade
    // out. A door without data counts as collectable, which is what makes its number visible.
    collectable_ = !day || day->isPossibleToCollect;
    const bool notPurchased = !day || !day->isPurchased;
    if (dayImage) dayImage->Bind(day ? &*day : nullptr);
    if (dayNumberText) {
        dayNumberText->SetText(std::to_string(number));
        dayNumberText->gameObject().SetActive(collectable_);
    }
    if (collectedIcon) collectedIcon->gameObject().SetActive(collected);
    // A day from yesterday that was neither bought nor collected shows its price; today's or a
    // future day does not, because it is not past.
    if (skippedDayContent) skippedDayContent->gameObject().SetActive(notPurchased && past && !collected);
    if (priceText) priceText->SetText(std::to_string(price));
    // Only collected doors are locked. A future day still reports its tap, and the listener has to
    // decide what to do with it.
    if (redeemButton) redeemButton->SetInteractable(!collected);
}

void EventCalendarDayView::Open(std::function<void()> completion) {
    // Locked before anything plays, so a second tap cannot start the opening twice.
    if (redeemButton) redeemButton->SetInteractable(false);
    if (openingSound)
        platform::Engine::Current().Service<platform::Audio>().PlayOneShot(platform::AudioChannel::InterfaceSounds,
                                                                            openingSound, 1);
    // A glow that fades out at once (a bought-back day never glowed) gives no animation to wait for.
    auto fade = dayImage && dayImage->glow ? dayImage->glow->SmoothlyKillAnimation() : platform::Tween();
    if (!fade.IsActive()) {
        PlayOpening(std::move(completion));
        return;
    }
    // Keeps IsOpening true while the glow fades, since the opening sequence does not exist until
    // PlayOpening creates it.
    waitingForGlow_ = true;
    auto self = RefAs<EventCalendarDayView>();
    fade.OnKill([self, completion = std::move(completion)] {
        if (!self) return;
        self->waitingForGlow_ = false;
        self->PlayOpening(completion);
    });
}

void EventCalendarDayView::PlayOpening(std::function<void()> completion) {
    if (dayNumberText) dayNumberText->gameObject().SetActive(false);
    // The parts are joined and so start together. With the collected mark present its scaling of
    // 0.7 seconds is the longest part and decides when the completion runs.
    auto sequence = platform::Tweens::NewSequence().SetTarget(*this);
    if (dayImage) sequence = sequence.Join(dayImage->SetDayImageAsDisabledWithAnimation(0.5));
    if (!collectable_ && skippedDayContent) sequence = sequence.Join(platform::FadeTo(*skippedDayContent, 0, 0.4));
    if (collectedIcon) {
        auto color = collectedIcon->color();
        color.a = 0;
        collectedIcon->SetColor(color);
        // The mark starts transparent at twice its size, then fades in while shrinking to normal
        // size.
        if (auto rect = collectedIcon->rectTransform()) rect->SetLocalScale({2, 2, 2});
        collectedIcon->gameObject().SetActive(true);
        sequence = sequence.Join(platform::FadeTo(*collectedIcon, 1, 0.5));
        if (auto rect = collectedIcon->rectTransform())
            sequence = sequence.Join(platform::ScaleTo(*rect, 1.f, 0.7).SetEase(platform::Ease::InQuart));
    }
    opening_ = sequence.OnComplete([completion] {
        if (completion) completion();
    });
}

// ---- EventCalendarPageBehaviour ----

void EventCalendarPageBehaviour::PreInitDays() {
    for (std::size_t i = 0; i < days.size(); ++i)
        if (days[i]) days[i]->Init(std::nullopt, 0, static_cast<std::int32_t>(i + 1), [this] { dayClick_.OnNext(std::nullopt); });
}

void EventCalendarPageBehaviour::Init(const EventCalendarResponse& calendar) {
    // Days of a previously shown calendar must go, or DoorOf would still find their doors.
    doorByDay_.clear();
    const auto& entries = calendar.daysRewards;
    for (std::size_t i = 0; i < days.size(); ++i) {
        if (!days[i]) continue;
        const auto number = static_cast<std::int32_t>(i + 1);
        // With 24 doors and 10 entries, doors 11 to 24 keep their numbers but get no data. Entries
        // beyond the last door are not shown and cannot be found by DoorOf.
        if (i < entries.size()) {
            const auto day = entries[i].day;
            days[i]->Init(entries[i], calendar.purchasePastDayRewardCost, number, [this, day] { dayClick_.OnNext(day); });
            doorByDay_.emplace(day, days[i]);  // the first door of a day wins
        } else {
            days[i]->Init(std::nullopt, calendar.purchasePastDayRewardCost, number, [this] { dayClick_.OnNext(std::nullopt); });
        }
    }
}

platform::Ref<EventCalendarDayView> EventCalendarPageBehaviour::DoorOf(std::int64_t day) const {
    const auto found = doorByDay_.find(day);
    return found == doorByDay_.end() ? platform::Ref<EventCalendarDayView>() : found->second;
}

void EventCalendarPageBehaviour::OpenDay(std::int64_t day, std::function<void()> completion) {
    if (auto door = DoorOf(day)) {
        door->Open(std::move(completion));
    } else if (completion) {
        // A day without a door completes at once, so a caller waiting for the animation still
        // continues.
        completion();
    }
}

platform::Ref<platform::RectTransform> EventCalendarPageBehaviour::Rect() {
    if (!rect_) rect_ = GetComponent<platform::RectTransform>();
    return rect_;
}

}  // namespace game
