/*
 * Turns a calendar's collected days into the fills of the bar and the state of the main-reward
 * views. UpdateProgressBar is the entry: it counts the days with and without today's door, has
 * EventCalendarPartFills split them over the parts, draws the fills and then calls Init on the
 * views. lastRedeemedDays_ separates the first drawing, which sets the fills directly and plays
 * the appearance, from later ones, which run a tween sequence. Awake comes first, as it empties
 * the bar and makes it transparent.
 */
#include "events/calendar/EventCalendarProgressBar.h"

#include <algorithm>
#include <utility>

#include "events/calendar/EventCalendarTexts.h"
#include "foundation/i18n/I18n.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"
#include "ui/layout/ProgressBars.h"
#include "ui/rewards/RewardsSpawner.h"
#include "ui/widgets/Tooltip.h"

namespace game {

namespace {

// Clamps the days to the part before dividing: in a part from 10 to 20, 12 days fill 0.2, 8 days
// fill 0 and 25 days fill 1.
float PartFill(std::int32_t days, std::int32_t start, std::int32_t end) {
    const auto length = end - start;
    if (length <= 0) return days >= end ? 1.f : 0.f;
    return static_cast<float>(std::min(length, std::max(0, days - start))) / static_cast<float>(length);
}

}  // namespace

// With requirements 5, 10 and 20 and 12 days collected, 5 is skipped, the parts run from 0 to 10
// and from 10 to 20, and their collected fills are 1 and 0.2. The requirements need to be in
// rising order, since each part starts where the one before it ends.
std::vector<EventCalendarPartFill> EventCalendarPartFills(
    const std::vector<EventCalendarRewardWithRequirementsResponse>& thresholds, std::int32_t collected,
    std::int32_t withToday, std::size_t parts) {
    // With more than one main reward the first is no boundary of the bar.
    const std::size_t skip = thresholds.size() > 1 ? 1 : 0;
    std::vector<EventCalendarPartFill> fills(parts);
    for (std::size_t i = 0; i < parts && skip + i < thresholds.size(); ++i) {
        const auto start = i == 0 ? 0 : thresholds[skip + i - 1].minimumRedeemedRewards;
        const auto end = thresholds[skip + i].minimumRedeemedRewards;
        fills[i] = {PartFill(collected, start, end), PartFill(withToday, start, end)};
    }
    return fills;
}

void EventCalendarMainRewardThreshold::Start() {
    if (!button) return;
    auto self = RefAs<EventCalendarMainRewardThreshold>();
    button->onClick()
        .Subscribe([self](platform::Unit) {
            if (self && self->tooltip) self->tooltip->Show("");
        })
        .AddTo(*this);
}

void EventCalendarMainRewardThreshold::Init(const EventCalendarRewardWithRequirementsResponse& threshold,
                                            std::int32_t collected, std::int32_t withToday, bool nextReached) {
    const auto required = threshold.minimumRedeemedRewards;
    if (button) button->SetInteractable(true);
    if (rewardsLayout) rewardsLayout->Init(threshold.reward);
    // Cleared because the view is initialised again on later updates, and an old count would still
    // be filled into the new title.
    doorsToOpen_.reset();
    // Lit only when this reward is reached with today's door and the next one is not. With 10
    // required and 7 collected, the dark view's title asks for 3 more doors; with 12 collected and
    // the next reached, it is titled as passed.
    if (withToday < required || nextReached) {
        SetDarkened();
        if (required - collected < 0) {
            titleKey_ = "PREVIOUS_THRESHOLD_REWARD";
        } else {
            titleKey_ = "TO_UNLOCK_THRESHOLD_OPEN_MORE_DOORS";
            doorsToOpen_ = required - collected;
        }
    } else {
        darkened_ = false;
        if (image) image->SetColor(platform::Color::white());
        if (colorEffect) colorEffect->SetEnabled(false);
        titleKey_ = "CURRENT_THRESHOLD_REWARD";
    }
    DrawTitle();
}

void EventCalendarMainRewardThreshold::SetDarkened() {
    darkened_ = true;
    if (image) image->SetColor(platform::Color::black());
    if (colorEffect) {
        colorEffect->SetEnabled(true);
        colorEffect->colorMode = platform::UiColorEffect::ColorMode::Multiply;
        colorEffect->colorFactor = darkenedEffectFactorValue;
    }
}

void EventCalendarMainRewardThreshold::DrawTitle() {
    // The key is empty until Init has run, so a reload of translations before that leaves the
    // title alone.
    if (!title || titleKey_.empty()) return;
    auto text = I18n::Get(titleKey_);
    if (doorsToOpen_) text = FillCalendarText(std::move(text), {std::to_string(*doorsToOpen_)});
    title->SetText(text);
}

void EventCalendarProgressBar::Awake() {
    for (const auto& part : progressBarParts) {
        if (part.progressBar) part.progressBar->SetProgress(0);
        if (part.collectedDaysProgressBar) part.collectedDaysProgressBar->SetProgress(0);
    }
    if (canvasGroup) canvasGroup->SetAlpha(0);
}

void EventCalendarProgressBar::OnDestroy() {
    appearance_.Kill();
    fills_.Kill();
}

void EventCalendarProgressBar::UpdateProgressBar(const EventCalendarResponse& calendar, bool todayCollected) {
    const auto collected = calendar.collectedDaysCount;
    // With 7 days collected and today's door still open this is 8; once today is collected both
    // numbers are equal.
    const auto withToday = todayCollected ? collected : collected + 1;
    const auto fills = EventCalendarPartFills(calendar.lastDayRewards, collected, withToday, progressBarParts.size());
    const bool first = lastRedeemedDays_ == -1;
    // Stopped before the bars are read below, so the next sequence grows from wherever they stand
    // at this moment.
    fills_.Kill();
    if (first) {
        PlayAppearance();
        for (std::size_t i = 0; i < fills.size(); ++i) {
            if (auto bar = progressBarParts[i].progressBar) bar->SetProgress(fills[i].progress);
            if (auto bar = progressBarParts[i].collectedDaysProgressBar) bar->SetProgress(fills[i].collected);
        }
    } else {
        // Part after part; each waits for the longer of its two fills, a shrinking fill jumps.
        auto sequence = platform::Tweens::NewSequence().SetTarget(*this);
        for (std::size_t i = 0; i < fills.size(); ++i) {
            bool joined = false;
            auto add = [&](const platform::Ref<FillingProgressBar>& bar, float target) {
                if (!bar || !bar->progressBar) return;
                // The time is proportional to the growth: from 0.25 to 0.75, at one second for a
                // full bar, takes half a second, and a shrinking fill gets a duration of 0.
                const auto grow = std::max(0.f, target - bar->Progress());
                auto tween = platform::FillTo(*bar->progressBar, target, grow * singleProgressBarFullAnimTime);
                sequence = joined ? sequence.Join(tween) : sequence.Append(tween);
                joined = true;
            };
            add(progressBarParts[i].progressBar, fills[i].progress);
            add(progressBarParts[i].collectedDaysProgressBar, fills[i].collected);
        }
        fills_ = sequence;
    }
    const auto& all = calendar.lastDayRewards;
    // A view without a main reward of this calendar is hidden, not left showing another calendar's.
    for (std::size_t k = 0; k < thresholds.size(); ++k) {
        if (!thresholds[k]) continue;
        thresholds[k]->gameObject().SetActive(k < all.size());
        if (k >= all.size()) continue;
        // The last main reward has no next one, so it stays lit once reached.
        const bool nextReached = k + 1 < all.size() && withToday >= all[k + 1].minimumRedeemedRewards;
        thresholds[k]->Init(all[k], collected, withToday, nextReached);
    }
    lastRedeemedDays_ = collected;
}

void EventCalendarProgressBar::PlayAppearance() {
    if (!rectTransform) {
        if (canvasGroup) canvasGroup->SetAlpha(1);
        return;
    }
    // Pivot at the top middle and anchors at the parent's bottom middle, without moving on screen.
    auto& rect = *rectTransform;
    const auto box = rect.rect();
    const auto topMiddle = rect.TransformPoint({box.x + box.width / 2, box.yMax(), 0});
    // With both anchors on one point the size delta is the size itself, so the box measured before
    // the change is written into it.
    rect.SetSizeDelta({box.width, box.height});
    rect.SetPivot({0.5f, 1});
    rect.SetAnchors({0.5f, 0}, {0.5f, 0});
    rect.SetPosition(topMiddle);
    const auto finalPosition = rect.anchoredPosition();
    // At height 0 the bar's top edge lies on the parent's bottom edge, so the bar starts just
    // below the parent and slides up or down to its place from there.
    rect.SetAnchoredPosition({finalPosition.x, 0});
    auto sequence = platform::Tweens::NewSequence().SetTarget(*this);
    sequence = sequence.Append(platform::MoveAnchoredTo(rect, finalPosition, appearAnimationDuration).SetEase(translationEase));
    if (canvasGroup)
        sequence = sequence.Join(platform::FadeTo(*canvasGroup, 1, appearAnimationDuration).SetEase(alphaEase));
    appearance_ = sequence;
}

}  // namespace game
