// A ring of full-width pages side by side: a horizontal drag moves between them (past the last page
// comes the first again), a vertical drag scrolls the current page, and on release the pager glides
// to the page nearest the centre, helped by the speed of the last movement. It reads the event
// system's pointer every frame (pressed, held, released, position) rather than pointer events, and
// takes a press only inside its own rectangle, tested through the main camera. A pager without pages
// or without width does nothing. Scene components; main thread only.
#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Template.h"
#include "platform/toolkit/Camera.h"
#include "platform/toolkit/Geometry.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/RectTransform.h"

namespace game {

// A page of a pager; its content scrolls vertically by as much as it overflows its parent.
class ViewPagerPage : public platform::Component {
public:
    float OffsetY = 0;
    // The scroll when the current drag began.
    float PreviousOffsetY = 0;

    // Clamped to [0, GetMaxOffset()].
    void SetScroll(float y);
    // The page's height beyond its parent's, at least 0.
    float GetMaxOffset() const;
    void UpdatePreviousScroll() { PreviousOffsetY = OffsetY; }

protected:
    void Awake() override;

private:
    float _startY = 0;
    platform::Ref<platform::RectTransform> _rectTransform;
    platform::Ref<platform::RectTransform> _parent;
};

// One dot per page, the current one in the active colour.
class ViewPagerPageIndicator : public platform::Component {
public:
    platform::Template<platform::Image> indicator;
    platform::Color activeColor = platform::Color::white();
    platform::Color inactiveColor{1, 1, 1, 0.5f};

    void Init(int pageCount);
    // Ignored outside the dots.
    void SetPageActive(int index);
    const std::vector<platform::Ref<platform::Image>>& Dots() const { return _pageIndicatorImages; }

private:
    std::vector<platform::Ref<platform::Image>> _pageIndicatorImages;
};

class ViewPager : public platform::Component {
public:
    // Editor values.
    std::vector<platform::Ref<ViewPagerPage>> pages;
    float animSpeed = 1;
    // Screen pixels the pointer moves before a swipe starts.
    float triggerDistance = 5;
    float scrollAccelerationMultiplier = 20;
    platform::Ref<ViewPagerPageIndicator> viewPagerPageIndicator;

    float Width() const;
    // The page nearest the centre: the ring's offset in pages, halves rounded to even.
    int CurrentPageIndex() const;
    platform::Ref<ViewPagerPage> CurrentPage() const;
    float OffsetX() const { return _offsetX; }
    float TargetOffsetX() const { return _animTargetOffsetX; }

protected:
    void Start() override;
    void Update() override;

private:
    void UpdateInput();
    void CenterViews();
    void UpdateChildrenPositions();
    void CalculateTargetAnimOffset();
    void UpdateIndicatorFromOffset();
    bool Usable() const;

    platform::Ref<platform::RectTransform> _rectTransform;
    platform::Ref<platform::Camera> _mainCamera;
    std::vector<platform::Ref<platform::RectTransform>> _pageTransforms;
    float _offsetX = 0;
    float _previousFrameOffsetX = 0;
    float _previousOffsetX = 0;
    platform::Vector2 _startClick;
    float _animTargetOffsetX = 0;
    bool _clickStartedInView = false;
    bool _swipeStarted = false;
    bool _isHorizontalSwipeActivated = false;
    float _acceleration = 0;
};

}  // namespace game
