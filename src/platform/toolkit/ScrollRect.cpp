/*
 * Measures the content against the viewport in the viewport's own space, and both reading and
 * setting the normalised position rest on that measurement. Drag moves the content in Update and
 * LateUpdate publishes the result in the same frame, while the setters publish at once. All of
 * them go through PublishIfMoved, which compares with last_, so one change is not published twice.
 */
#include "platform/toolkit/ScrollRect.h"

#include <cmath>

#include "platform/toolkit/EventSystem.h"
#include "platform/toolkit/RectTransform.h"

namespace platform {

namespace {

struct Extent {
    float min;
    float size;
};

// The content's and the viewport's extent along one axis, in the viewport's space.
bool Extents(const RectTransform& view, const RectTransform& content, int axis, Extent& v, Extent& c) {
    const auto r = view.rect();
    // Two opposite corners are enough; the minimum and absolute difference below keep the size
    // positive even when the content is mirrored. A false result means some number is not finite,
    // and the callers then read 0 or move nothing.
    const auto corners = content.GetWorldCorners();
    const auto lo = view.InverseTransformPoint(corners[0]);
    const auto hi = view.InverseTransformPoint(corners[2]);
    v = axis == 0 ? Extent{r.xMin(), r.width} : Extent{r.yMin(), r.height};
    c = axis == 0 ? Extent{std::fmin(lo.x, hi.x), std::fabs(hi.x - lo.x)} : Extent{std::fmin(lo.y, hi.y), std::fabs(hi.y - lo.y)};
    return std::isfinite(v.min) && std::isfinite(v.size) && std::isfinite(c.min) && std::isfinite(c.size);
}

// NaN differs from itself, so without this test a NaN position would count as a change on every
// call.
bool Same(Vector2 a, Vector2 b) {
    auto same = [](float x, float y) { return x == y || (std::isnan(x) && std::isnan(y)); };
    return same(a.x, b.x) && same(a.y, b.y);
}

}  // namespace

Ref<RectTransform> ScrollRect::viewport() const { return viewport_ ? viewport_ : GetComponent<RectTransform>(); }

float ScrollRect::Normalized(int axis) const {
    auto view = viewport();
    Extent v{}, c{};
    if (!content_ || !view || !Extents(*view, *content_, axis, v, c)) return 0;
    // The length that does not fit. With a viewport of 100 and content of 300 starting 50 below
    // the viewport's edge, hidden is 200 and the position is 50 / 200 = 0.25.
    const float hidden = c.size - v.size;
    if (hidden > 0) return (v.min - c.min) / hidden;
    return v.min > c.min ? 1.0f : 0.0f;
}

void ScrollRect::MoveTo(float value, int axis) {
    auto view = viewport();
    Extent v{}, c{};
    if (std::isnan(value) || !content_ || !view || !Extents(*view, *content_, axis, v, c)) return;
    // The reverse of Normalized: where the content's lower edge should be, less where it is. For
    // sizes 100 and 300 and value 0.25 it should lie 50 below the viewport's edge. When the
    // content is the smaller one, 0 still lines up the lower edges and 1 the upper ones.
    const float delta = (v.min - value * (c.size - v.size)) - c.min;
    // Leaves rounding noise alone, and a NaN difference as well.
    if (!(std::fabs(delta) > 0.001f)) return;
    // The difference is in viewport units but the position is in world units.
    const auto scale = view->lossyScale();
    auto position = content_->position();
    if (axis == 0)
        position.x += delta * scale.x;
    else
        position.y += delta * scale.y;
    content_->SetPosition(position);
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    MoveTo(position.x, 0);
    MoveTo(position.y, 1);
    PublishIfMoved();
}

void ScrollRect::SetHorizontalNormalizedPosition(float value) {
    MoveTo(value, 0);
    PublishIfMoved();
}

void ScrollRect::SetVerticalNormalizedPosition(float value) {
    MoveTo(value, 1);
    PublishIfMoved();
}

void ScrollRect::PublishIfMoved() {
    const auto now = normalizedPosition();
    if (Same(now, last_)) return;
    // Stored before publishing, so a listener that sets the position again is compared with the
    // value it was just told.
    last_ = now;
    changed_.OnNext(now);
}

// The starting position counts as known, so the first frame does not publish it as a change.
void ScrollRect::Start() { last_ = normalizedPosition(); }

void ScrollRect::LateUpdate() { PublishIfMoved(); }

void ScrollRect::OnDisable() { dragging_ = false; }

void ScrollRect::Update() { Drag(); }

void ScrollRect::Drag() {
    auto& input = EventSystem::current();
    const auto pointer = input.pointerPosition();
    if (input.pointerDown()) {
        dragging_ = false;
        // Climbs from the object hit to its ancestors, so a press on a child of the scroll view
        // starts a drag too.
        for (auto hit = input.Raycast(pointer); hit; hit = hit->parent())
            if (hit.get() == &gameObject()) dragging_ = true;
        dragPointer_ = dragStart_ = pointer;
    } else if (dragging_ && input.pointerHeld() && content_) {
        // Screen pixels as world units: the scroll views sit on overlay canvases.
        auto view = viewport();
        auto scrollable = [&](int axis) {
            Extent v{}, c{};
            return view && Extents(*view, *content_, axis, v, c) && c.size > v.size;
        };
        const Vector2 delta{horizontal_ && scrollable(0) ? pointer.x - dragPointer_.x : 0,
                            vertical_ && scrollable(1) ? pointer.y - dragPointer_.y : 0};
        // Advanced even when no axis can move, so the next delta covers one frame only.
        dragPointer_ = pointer;
        // Past a finger's jitter the drag is the list's: the press clicks nothing.
        if ((delta.x != 0 || delta.y != 0) && (std::fabs(pointer.x - dragStart_.x) > kDragThreshold ||
                                               std::fabs(pointer.y - dragStart_.y) > kDragThreshold))
            input.CancelClick();
        if (delta.x != 0 || delta.y != 0) {
            auto position = content_->position();
            content_->SetPosition({position.x + delta.x, position.y + delta.y, position.z});
            // The content has moved freely by now; an axis that went past an end is put back
            // exactly on it.
            for (int axis = 0; axis < 2; ++axis) {
                const float n = Normalized(axis);
                if (n < 0 || n > 1) MoveTo(n < 0 ? 0.0f : 1.0f, axis);
            }
        }
    }
    if (!input.pointerHeld()) dragging_ = false;
}

}  // namespace platform
