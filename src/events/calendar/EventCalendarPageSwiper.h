// Moves the event calendar window between its pages: the pages sit side by side one width apart and
// slide together, the title and the progress bar dip out of sight and back (the window redraws them
// while hidden), the page buttons fade out and in, and the background changes through the ZiviVizori
// bonus background's two looks (page 1 the second look, every other page the first). A change asked
// for while one runs, or towards a page that does not exist, is ignored. Main thread only.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"
#include "platform/toolkit/CanvasGroup.h"
#include "platform/toolkit/RectTransform.h"
#include "platform/tween/Tween.h"

namespace game {

class EventCalendarPageBehaviour;
class ZiviVizoriBonusGameBackgroundTransition;

class EventCalendarPageSwiper : public platform::Component {
public:
    // Editor values.
    platform::Ref<platform::RectTransform> progressBarRect;
    platform::Ref<platform::RectTransform> titleRect;
    platform::Ref<platform::CanvasGroup> pageButtonsGroup;
    platform::Ref<ZiviVizoriBonusGameBackgroundTransition> backgroundTransition;
    float pageTransitionAnimationDuration = 1;

    platform::Observable<std::size_t> OnPageSwipeStarted() const { return swipeStarted_.AsObservable(); }
    platform::Observable<std::size_t> OnTitleHidden() const { return titleHidden_.AsObservable(); }
    platform::Observable<std::size_t> OnPageChanged() const { return pageChanged_.AsObservable(); }

    void Init(std::vector<platform::Ref<EventCalendarPageBehaviour>> pages, std::size_t initialIndex);
    void TransitionToNextPage();
    void TransitionToPreviousPage();
    void TransitionToPage(std::ptrdiff_t index, double duration);
    void ApplyXOffsetToPages(float offset);
    std::size_t CurrentPage() const { return current_; }
    bool IsTransitioning() const { return transition_.IsActive(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    platform::Tween InterfaceTransition(double duration, std::size_t index);

    platform::Subject<std::size_t> swipeStarted_, titleHidden_, pageChanged_;
    platform::Ref<platform::RectTransform> rect_;
    float width_ = 0;
    float titleStartY_ = 0;
    float progressStartY_ = 0;
    std::size_t current_ = 0;
    std::vector<platform::Ref<EventCalendarPageBehaviour>> pages_;
    platform::Tween transition_;
};

}  // namespace game
