#include "platform/toolkit/RectTransform.h"

#include <algorithm>
#include <cmath>

#include "platform/toolkit/Canvas.h"
#include "platform/toolkit/Screen.h"

namespace platform {

namespace {

// World = t + s * local, component-wise: translation and scale, the only placement the toolkit does.
struct Affine {
    Vector3 t{};
    Vector3 s = Vector3::one();
    Vector3 Apply(Vector3 p) const { return t + Vector3::Scale(s, p); }
};

// A transform's placement, which is also the space its children are laid out in.
struct Space {
    Affine world;  // its space in the world
    Rect rect;     // its rectangle in its own space
};

struct Layout {
    Vector2 size;
    Vector2 pivot;
    Vector3 localPosition;
};

Rect ScreenRect() { return {0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}; }

const Canvas* DrivingCanvas(const RectTransform& rt) {
    auto canvas = rt.gameObject().GetComponent<Canvas>();
    return canvas && canvas->isActiveAndEnabled() && canvas->isRootCanvas() && canvas->renderMode() != RenderMode::WorldSpace
               ? canvas.get()
               : nullptr;
}

// Screen pixels as world points for a root canvas: unchanged for an overlay, onto the camera's
// view at the canvas's plane for a camera canvas.
Affine ScreenToWorld(const Canvas& canvas) {
    auto camera = canvas.EffectiveCamera();
    if (!camera) return {};
    const float k = camera->UnitsPerPixel(canvas.planeDistance());
    const auto screen = ScreenRect();
    const auto& c = camera->position();
    return {{c.x - screen.width / 2 * k, c.y - screen.height / 2 * k, c.z + canvas.planeDistance()}, {k, k, k}};
}

Space PlacementOf(const RectTransform& rt);

// The space a transform is laid out in: the screen under a root canvas, else its parent's own
// placement. Each level is computed once, so a deep hierarchy costs its depth, not twice per level.
Space ParentSpace(const RectTransform& rt, const Canvas* driving) {
    if (driving) return {ScreenToWorld(*driving), ScreenRect()};
    if (auto parent = rt.parentRectTransform()) return PlacementOf(*parent);
    return {{}, ScreenRect()};
}

Space ParentSpace(const RectTransform& rt) { return ParentSpace(rt, DrivingCanvas(rt)); }

Layout LayoutIn(const RectTransform& rt, const Rect& parent, const Canvas* driving) {
    if (driving) return {parent.size(), {0.5f, 0.5f}, Vector3(parent.center())};
    const Vector2 aMin = parent.min() + Vector2::Scale(rt.anchorMin(), parent.size());
    const Vector2 aMax = parent.min() + Vector2::Scale(rt.anchorMax(), parent.size());
    const Vector2 span = aMax - aMin;
    const Vector2 reference = aMin + Vector2::Scale(span, rt.pivot());
    return {span + rt.sizeDelta(), rt.pivot(), Vector3(reference + rt.anchoredPosition(), rt.anchoredPosition3D().z)};
}

Layout LayoutIn(const RectTransform& rt, const Rect& parent) { return LayoutIn(rt, parent, DrivingCanvas(rt)); }

Rect OwnRect(const Layout& layout) {
    return {-layout.pivot.x * layout.size.x, -layout.pivot.y * layout.size.y, layout.size.x, layout.size.y};
}

// A transform's own space in the world and its own rectangle in that space.
Space PlacementOf(const RectTransform& rt) {
    const auto* driving = DrivingCanvas(rt);
    const auto space = ParentSpace(rt, driving);
    const auto layout = LayoutIn(rt, space.rect, driving);
    const auto scale = driving ? Vector3::one() : rt.localScale();
    return {{space.world.Apply(layout.localPosition), Vector3::Scale(space.world.s, scale)}, OwnRect(layout)};
}

Affine WorldOf(const RectTransform& rt) { return PlacementOf(rt).world; }

// Solves world = t + s * local per component; a zero or broken scale keeps the fallback.
float Unapply(float world, float t, float s, float fallback) {
    const float v = (world - t) / s;
    return s != 0 && std::isfinite(v) ? v : fallback;
}

}  // namespace

Ref<RectTransform> RectTransform::parentRectTransform() const {
    for (auto p = gameObject().parent(); p; p = p->parent())
        if (auto rt = p->GetComponent<RectTransform>()) return rt;
    return {};
}

Rect RectTransform::parentRect() const { return ParentSpace(*this).rect; }

Rect RectTransform::rect() const { return PlacementOf(*this).rect; }

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const auto parent = parentRect();
    if (axis == Axis::Horizontal)
        sizeDelta_.x = size - (anchorMax_.x - anchorMin_.x) * parent.width;
    else
        sizeDelta_.y = size - (anchorMax_.y - anchorMin_.y) * parent.height;
}

Vector3 RectTransform::localPosition() const { return LayoutIn(*this, parentRect()).localPosition; }

void RectTransform::SetLocalPosition(Vector3 v) {
    const auto current = localPosition();
    anchoredPosition_ = anchoredPosition_ + (v.xy() - current.xy());
    localZ_ = v.z;
}

Vector3 RectTransform::position() const { return WorldOf(*this).t; }

void RectTransform::SetPosition(Vector3 world) {
    const auto parent = ParentSpace(*this).world;
    const auto current = localPosition();
    SetLocalPosition({Unapply(world.x, parent.t.x, parent.s.x, current.x),
                      Unapply(world.y, parent.t.y, parent.s.y, current.y),
                      Unapply(world.z, parent.t.z, parent.s.z, current.z)});
}

Vector3 RectTransform::lossyScale() const { return WorldOf(*this).s; }

Vector3 RectTransform::TransformPoint(Vector3 local) const { return WorldOf(*this).Apply(local); }

Vector3 RectTransform::InverseTransformPoint(Vector3 world) const {
    const auto w = WorldOf(*this);
    return {Unapply(world.x, w.t.x, w.s.x, 0), Unapply(world.y, w.t.y, w.s.y, 0), Unapply(world.z, w.t.z, w.s.z, 0)};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    const auto placement = PlacementOf(*this);
    const auto& r = placement.rect;
    const auto& w = placement.world;
    return {w.Apply({r.xMin(), r.yMin(), 0}), w.Apply({r.xMin(), r.yMax(), 0}), w.Apply({r.xMax(), r.yMax(), 0}),
            w.Apply({r.xMax(), r.yMin(), 0})};
}

Rect RectTransform::WorldRect() const {
    const auto c = GetWorldCorners();
    // A negative scale mirrors the corners; the extent is the same rectangle.
    return Rect::MinMax(std::min(c[0].x, c[2].x), std::min(c[0].y, c[2].y), std::max(c[0].x, c[2].x),
                        std::max(c[0].y, c[2].y));
}

}  // namespace platform
