// The placement of an interface object: a rectangle anchored in its parent's rectangle, with a pivot,
// a scale and a z rotation. The state kept is the engine's (anchors, pivot, anchored position, size
// delta); local and world positions are derived on each read, so they follow a parent that resizes.
// World placement composes translation and scale only: rotation is kept, never applied. The parent is
// the nearest ancestor with a RectTransform (objects without one are transparent), else the screen.
#pragma once

#include <array>

#include "platform/engine/Component.h"
#include "platform/toolkit/Geometry.h"

namespace platform {

enum class Axis { Horizontal, Vertical };

// A root canvas's rectangle always fills the screen, whatever its own settings say; a camera canvas
// then maps the screen onto its camera's view (see Canvas).
class RectTransform : public Component {
public:
    const Vector2& anchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 v) { anchorMin_ = v; }
    const Vector2& anchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 v) { anchorMax_ = v; }
    // Both anchors at once; (0, 0) and (1, 1) stretch over the parent.
    void SetAnchors(Vector2 min, Vector2 max) {
        anchorMin_ = min;
        anchorMax_ = max;
    }
    const Vector2& pivot() const { return pivot_; }
    void SetPivot(Vector2 v) { pivot_ = v; }
    // The pivot's offset from the anchors' reference point.
    const Vector2& anchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(Vector2 v) { anchoredPosition_ = v; }
    // The anchored position with the local z.
    Vector3 anchoredPosition3D() const { return Vector3(anchoredPosition_, localZ_); }
    // The size beyond the span of the anchors (the size itself when both anchors coincide).
    const Vector2& sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 v) { sizeDelta_ = v; }
    const Vector3& localScale() const { return localScale_; }
    void SetLocalScale(Vector3 v) { localScale_ = v; }
    // Degrees about z.
    float localRotationZ() const { return localRotationZ_; }
    void SetLocalRotationZ(float degrees) { localRotationZ_ = degrees; }
    // The tilt about the horizontal axis (a row of a rolling counter turning away), in degrees.
    float localRotationX() const { return localRotationX_; }
    void SetLocalRotationX(float degrees) { localRotationX_ = degrees; }

    // The rectangle in its own space: the pivot is at (0, 0).
    Rect rect() const;
    // The parent's rectangle in the parent's own space (the screen's when there is no parent).
    Rect parentRect() const;
    // Sets the size along one axis, keeping the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // The pivot in the parent's space.
    Vector3 localPosition() const;
    void SetLocalPosition(Vector3 v);
    // The pivot in the world.
    Vector3 position() const;
    // A world position the parent cannot reach (its scale is zero) leaves the position as it is.
    void SetPosition(Vector3 world);
    Vector3 lossyScale() const;

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    // Lower left, upper left, upper right, lower right, in the world.
    std::array<Vector3, 4> GetWorldCorners() const;
    // The rectangle's extent in world x and y.
    Rect WorldRect() const;

    // The nearest ancestor's RectTransform, or none under the screen.
    Ref<RectTransform> parentRectTransform() const;

private:
    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 anchoredPosition_{};
    float localZ_ = 0;
    Vector2 sizeDelta_{100, 100};
    Vector3 localScale_ = Vector3::one();
    float localRotationZ_ = 0;
    float localRotationX_ = 0;
};

}  // namespace platform
