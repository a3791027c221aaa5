/*
 * Turns the polled pointer into one running offset, _offsetX, and places the pages from it, so
 * moving round the ring never reorders the page list. Each Update takes input first, then glides
 * if no pointer is held, then places the pages. A release picks its target from the positions the
 * previous Update left. Vertical drags go to the current page, which keeps its own scroll, and the
 * dots follow the page nearest the centre.
 */
#include "ui/widgets/ViewPager.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/toolkit/EventSystem.h"
#include "platform/toolkit/RectTransformUtility.h"

namespace game {

using namespace platform;

// ---- page ------------------------------------------------------------------------------------

void ViewPagerPage::Awake() {
    _rectTransform = GetComponent<RectTransform>();
    _parent = _rectTransform ? _rectTransform->parentRectTransform() : Ref<RectTransform>();
    _startY = _rectTransform ? _rectTransform->anchoredPosition().y : 0;
    OffsetY = 0;
    PreviousOffsetY = 0;
}

// A page 900 high in a parent 600 high gives 300; a shorter page gives 0, which keeps the clamp
// range in SetScroll valid.
float ViewPagerPage::GetMaxOffset() const {
    if (!_rectTransform) return 0;
    const float parentHeight = _parent ? _parent->rect().height : _rectTransform->parentRect().height;
    return std::max(0.0f, _rectTransform->rect().height - parentHeight);
}

void ViewPagerPage::SetScroll(float y) {
    // std::clamp would let NaN through, as its comparisons with NaN are false.
    if (!_rectTransform || std::isnan(y)) return;
    OffsetY = std::clamp(y, 0.0f, GetMaxOffset());
    const auto anchored = _rectTransform->anchoredPosition();
    _rectTransform->SetAnchoredPosition({anchored.x, _startY + OffsetY});
}

// ---- indicator -------------------------------------------------------------------------------

void ViewPagerPageIndicator::Init(int pageCount) {
    if (indicator)
        for (int i = 0; i < pageCount; ++i) _pageIndicatorImages.push_back(indicator.Instantiate(gameObject().ref()));
    SetPageActive(0);
}

void ViewPagerPageIndicator::SetPageActive(int index) {
    if (index < 0 || index >= static_cast<int>(_pageIndicatorImages.size())) return;
    for (auto& dot : _pageIndicatorImages)
        if (dot) dot->SetColor(inactiveColor);
    if (auto& dot = _pageIndicatorImages[static_cast<std::size_t>(index)]) dot->SetColor(activeColor);
}

// ---- pager -----------------------------------------------------------------------------------

float ViewPager::Width() const { return _rectTransform ? _rectTransform->rect().width : 0; }

// Guards the divisions by the width and the modulo by the page count. True also means
// _rectTransform is set, since Width gives 0 without it, so UpdateInput may dereference it.
bool ViewPager::Usable() const {
    const float width = Width();
    return !_pageTransforms.empty() && std::isfinite(width) && width != 0;
}

int ViewPager::CurrentPageIndex() const {
    if (!Usable()) return 0;
    const int n = static_cast<int>(_pageTransforms.size());
    const int q = static_cast<int>(std::nearbyint(_offsetX / Width()));  // halves to even
    // The offset falls as the pager moves forward, so the sign is turned round: with 3 pages, q =
    // -1 gives (3 + 1) % 3 = 1 and q = 1 gives 2.
    return (n - (q % n)) % n;
}

Ref<ViewPagerPage> ViewPager::CurrentPage() const {
    if (!Usable()) return {};
    return pages[static_cast<std::size_t>(CurrentPageIndex())];
}

void ViewPager::Start() {
    _rectTransform = GetComponent<RectTransform>();
    _mainCamera = Camera::main();
    // A missing page is skipped here, so the sizes differ below and the ring is cleared; otherwise
    // an index means the same page in both lists.
    for (auto& page : pages)
        if (page) _pageTransforms.push_back(page->GetComponent<RectTransform>());
    // A page without a rectangle cannot be placed: such a ring is not used.
    if (_pageTransforms.size() != pages.size() ||
        std::any_of(_pageTransforms.begin(), _pageTransforms.end(), [](const auto& t) { return !t; }))
        _pageTransforms.clear();
    if (viewPagerPageIndicator) viewPagerPageIndicator->Init(static_cast<int>(pages.size()));
}

void ViewPager::Update() {
    if (!Usable()) return;
    UpdateInput();
    if (!Input::pointerHeld()) CenterViews();
    UpdateChildrenPositions();
}

void ViewPager::UpdateInput() {
    _previousFrameOffsetX = _offsetX;
    const auto pointer = Input::pointerPosition();
    if (Input::pointerDown() &&
        RectTransformUtility::RectangleContainsScreenPoint(*_rectTransform, pointer, _mainCamera.get())) {
        _startClick = pointer;
        _clickStartedInView = true;
    }
    if (_clickStartedInView && Input::pointerHeld()) {
        bool moving = true;
        if (!_swipeStarted) {
            // Horizontal is tested first, so a diagonal move can page sideways: with a trigger of
            // 5, (6, 8) is horizontal, (3, 8) vertical and (3, 4) still waits. The choice holds
            // until release.
            if (std::fabs(pointer.x - _startClick.x) > triggerDistance) {
                _isHorizontalSwipeActivated = true;
            } else if (std::fabs(pointer.y - _startClick.y) > triggerDistance) {
                _isHorizontalSwipeActivated = false;
            } else {
                moving = false;
            }
            if (moving) {
                _swipeStarted = true;
                _startClick = pointer;  // the pages follow from here, without jumping by the trigger distance
            }
        }
        if (!moving) return;
        if (_isHorizontalSwipeActivated) {
            _offsetX = pointer.x - _startClick.x + _previousOffsetX;
        } else if (auto page = CurrentPage()) {
            page->SetScroll(pointer.y - _startClick.y + page->PreviousOffsetY);
        }
    }
    if (Input::pointerHeld()) _acceleration = _offsetX - _previousFrameOffsetX;
    if (Input::pointerUp()) {
        _clickStartedInView = false;
        _swipeStarted = false;
        _previousOffsetX = _offsetX;
        for (auto& page : pages)
            if (page) page->UpdatePreviousScroll();
        CalculateTargetAnimOffset();
    }
    UpdateIndicatorFromOffset();
}

// Picks the page nearest the centre once shifted by the fling. At width 100 and offset -30, pages
// 0 and 1 stand at -30 and 70; a last movement of -2 times 20 is capped at -25, giving distances
// 55 and 45, so page 1 wins and the target is -30 - 70 = -100.
void ViewPager::CalculateTargetAnimOffset() {
    const float limit = 0.25f * std::fabs(Width());
    const float fling = std::clamp(_acceleration * scrollAccelerationMultiplier, -limit, limit);
    const RectTransform* chosen = nullptr;
    float best = 0;
    for (auto& t : _pageTransforms) {
        const float distance = std::fabs(t->localPosition().x + fling);
        if (!chosen || distance < best) {
            chosen = t.get();
            best = distance;
        }
    }
    if (chosen) _animTargetOffsetX = _previousOffsetX - chosen->localPosition().x;
}

void ViewPager::CenterViews() {
    if (std::fabs(_offsetX - _animTargetOffsetX) < 1) return;
    const float step = std::clamp(animSpeed * static_cast<float>(Time::deltaTime()), 0.0f, 1.0f);
    _offsetX += (_animTargetOffsetX - _offsetX) * step;
    // Kept in step so that a drag begun during the glide continues from where the pages are.
    _previousOffsetX = _offsetX;
}

void ViewPager::UpdateChildrenPositions() {
    const float w = Width();
    const int n = static_cast<int>(_pageTransforms.size());
    const int k = static_cast<int>(std::floor(_offsetX / w));
    // Below zero m is one less than k, because r can then be negative. With width 100, 3 pages and
    // offset -30, m = -2 and r = -1, 0, 1, so the pages stand at -30, 70 and 170. At offset 30, m
    // = 0 and r = 1, 2, 0 give 30, 130 and -70.
    const int m = k >= 0 ? k : k - 1;
    for (int i = 0; i < n; ++i) {
        const int r = (i + m + 1) % n;  // truncating: the sign of the dividend
        auto& t = _pageTransforms[static_cast<std::size_t>(i)];
        const auto local = t->localPosition();
        t->SetLocalPosition({w * static_cast<float>(r - 1) + _offsetX - w * static_cast<float>(m), local.y, 0});
    }
}

void ViewPager::UpdateIndicatorFromOffset() {
    if (viewPagerPageIndicator) viewPagerPageIndicator->SetPageActive(CurrentPageIndex());
}

}  // namespace game
