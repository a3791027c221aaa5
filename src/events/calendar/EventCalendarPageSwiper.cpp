/*
 * Slides the row of calendar pages with one shared tween and tells listeners, through three
 * subjects, when a change begins, when the title is out of sight and when the pages have come to
 * rest. Awake measures the width and the resting heights that Init and later changes read, so Init
 * belongs after it. TransitionToPage joins the page moves and InterfaceTransition into one
 * sequence, and that sequence, while active, also serves as the lock against a second change.
 */
#include "events/calendar/EventCalendarPageSwiper.h"

#include <utility>

#include "events/calendar/EventCalendarDays.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"
#include "slots/machines/ZiviVizori/ui/ZiviVizoriBonusGameBackgroundTransition.h"

namespace game {

void EventCalendarPageSwiper::Awake() {
    rect_ = GetComponent<platform::RectTransform>();
    if (rect_) width_ = rect_->rect().width;
    // The resting heights are taken once, before anything moves; each dip ends on them, so
    // repeated changes do not drift.
    if (titleRect) titleStartY_ = titleRect->anchoredPosition().y;
    if (progressBarRect) progressStartY_ = progressBarRect->anchoredPosition().y;
}

void EventCalendarPageSwiper::OnDestroy() { transition_.Kill(); }

void EventCalendarPageSwiper::Init(std::vector<platform::Ref<EventCalendarPageBehaviour>> pages,
                                   std::size_t initialIndex) {
    pages_ = std::move(pages);
    current_ = initialIndex;
    const auto size = rect_ ? rect_->rect() : platform::Rect{};
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        auto rect = pages_[i] ? pages_[i]->Rect() : platform::Ref<platform::RectTransform>();
        if (!rect) continue;
        rect->SetSizeDelta({size.width, size.height});
        // With a width of 1000 the pages stand at 0, 1000 and 2000; a missing page leaves its slot
        // empty.
        rect->SetAnchoredPosition({width_ * static_cast<float>(i), rect->anchoredPosition().y});
    }
    // The layout above already shows page 0. For another start the whole row is shifted at once:
    // with a width of 1000, page 1 moves from 1000 to 0.
    if (initialIndex == 0) return;
    if (backgroundTransition) StartRoutine(backgroundTransition->StartBonusGameTransition(true, 0));
    ApplyXOffsetToPages(-width_ * static_cast<float>(initialIndex));
}

void EventCalendarPageSwiper::TransitionToNextPage() {
    TransitionToPage(static_cast<std::ptrdiff_t>(current_) + 1, pageTransitionAnimationDuration);
}

void EventCalendarPageSwiper::TransitionToPreviousPage() {
    // The index is made signed first, so a step back from page 0 gives -1 and fails the range
    // check instead of wrapping to a huge number.
    TransitionToPage(static_cast<std::ptrdiff_t>(current_) - 1, pageTransitionAnimationDuration);
}

void EventCalendarPageSwiper::ApplyXOffsetToPages(float offset) {
    for (const auto& page : pages_) {
        auto rect = page ? page->Rect() : platform::Ref<platform::RectTransform>();
        if (!rect) continue;
        auto position = rect->anchoredPosition();
        rect->SetAnchoredPosition({position.x + offset, position.y});
    }
}

void EventCalendarPageSwiper::TransitionToPage(std::ptrdiff_t index, double duration) {
    if (transition_.IsActive()) return;
    if (index < 0 || static_cast<std::size_t>(index) >= pages_.size()) return;
    const auto previous = current_;
    const auto next = static_cast<std::size_t>(index);
    // Set before the event goes out, so a listener that reads CurrentPage already gets the target
    // page.
    current_ = next;
    swipeStarted_.OnNext(next);
    if (backgroundTransition)
        StartRoutine(backgroundTransition->StartBonusGameTransition(next == 1, pageTransitionAnimationDuration));
    // With a width of 1000, going from page 0 to 1 shifts each page by -1000, and from 2 to 0 by
    // 2000.
    const auto shift = width_ * (static_cast<float>(previous) - static_cast<float>(next));
    auto sequence = platform::Tweens::NewSequence().SetTarget(*this);
    for (const auto& page : pages_) {
        auto rect = page ? page->Rect() : platform::Ref<platform::RectTransform>();
        if (!rect) continue;
        const auto from = rect->anchoredPosition();
        sequence = sequence.Join(platform::MoveAnchoredTo(*rect, {from.x + shift, from.y}, duration));
    }
    sequence = sequence.Join(InterfaceTransition(duration, next));
    auto self = RefAs<EventCalendarPageSwiper>();
    transition_ = sequence.SetEase(platform::Ease::InOutSine).OnComplete([self, next] {
        if (self) self->pageChanged_.OnNext(next);
    });
}

// Builds the part of the change outside the pages. The buttons are switched off right here, not
// when the tween starts, and the last callback of their fade switches them on again.
platform::Tween EventCalendarPageSwiper::InterfaceTransition(double duration, std::size_t index) {
    const auto half = duration / 2;
    auto sequence = platform::Tweens::NewSequence();
    if (pageButtonsGroup) {
        pageButtonsGroup->SetInteractable(false);
        pageButtonsGroup->SetBlocksRaycasts(false);
    }
    auto self = RefAs<EventCalendarPageSwiper>();
    auto dip = [&](const platform::Ref<platform::RectTransform>& rect, float startY, bool tellHidden) {
        if (!rect) return;
        auto setY = [rect](float y) {
            if (rect) rect->SetAnchoredPosition({rect->anchoredPosition().x, y});
        };
        // From a start of 80 the element goes to -80 in the first half and returns to 80 in the
        // second.
        auto out = platform::Tweens::NewSequence().Append(platform::Tweens::Value(startY, -startY, half, setY));
        if (tellHidden)
            out = out.AppendCallback([self, index] {
                if (self) self->titleHidden_.OnNext(index);
            });
        out = out.Append(platform::Tweens::Value(-startY, startY, half, setY));
        sequence = sequence.Join(out);
    };
    dip(titleRect, titleStartY_, true);
    dip(progressBarRect, progressStartY_, false);
    // Without a title there is no dip to carry the callback, so it is put in at half time and
    // listeners get the event either way.
    if (!titleRect) sequence = sequence.InsertCallback(half, [self, index] {
        if (self) self->titleHidden_.OnNext(index);
    });
    if (pageButtonsGroup) {
        auto group = pageButtonsGroup;
        sequence = sequence.Join(platform::Tweens::NewSequence()
                                     .Append(platform::FadeTo(*group, 0, half))
                                     .Append(platform::FadeTo(*group, 1, half))
                                     .AppendCallback([group] {
                                         if (!group) return;
                                         group->SetInteractable(true);
                                         group->SetBlocksRaycasts(true);
                                     }));
    }
    return sequence;
}

}  // namespace game
