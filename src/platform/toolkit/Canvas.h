// A canvas: the surface an interface subtree is drawn on, and the unit of drawing order. A root canvas
// (no canvas above it) fills the screen; a nested canvas draws with its root's order unless it
// overrides the sorting. Higher sorting layers, then higher orders, draw on top; within one order,
// the later object in the hierarchy does. Screen-overlay canvases draw above camera canvases.
// Touches reach a canvas's images and texts only through a GraphicRaycaster on the canvas's object.
#pragma once

#include "platform/engine/Component.h"
#include "platform/toolkit/Camera.h"

namespace platform {

// A world-space canvas is a rectangle placed in the world like any other, not fitted to the screen.
enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public Component {
public:
    RenderMode renderMode() const { return renderMode_; }
    void SetRenderMode(RenderMode mode) { renderMode_ = mode; }
    // The camera of a ScreenSpaceCamera canvas; without one the canvas behaves as an overlay.
    Ref<Camera> worldCamera() const { return worldCamera_; }
    void SetWorldCamera(Ref<Camera> camera) { worldCamera_ = std::move(camera); }
    // Distance of a camera canvas's plane in front of its camera.
    float planeDistance() const { return planeDistance_; }
    void SetPlaneDistance(float distance) { planeDistance_ = distance; }

    bool overrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool value) { overrideSorting_ = value; }
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    // Layers are known by id; a higher id draws above a lower one.
    int sortingLayerID() const { return sortingLayerID_; }
    void SetSortingLayerID(int id) { sortingLayerID_ = id; }

    // No active, enabled canvas above this one.
    bool isRootCanvas() const;
    // The topmost active, enabled canvas of this one's chain (itself when it is a root).
    Ref<Canvas> rootCanvas();

    // The camera this canvas is drawn through: none for an overlay (screen pixels are world units).
    Ref<Camera> EffectiveCamera() const;

    // The nearest active, enabled canvas on the object or its ancestors.
    static Ref<Canvas> Of(const GameObject& object);

private:
    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera_;
    float planeDistance_ = 100;
    bool overrideSorting_ = false;
    int sortingOrder_ = 0;
    int sortingLayerID_ = 0;
};

// Lets touches reach the graphics of the canvas on the same object.
class GraphicRaycaster : public Component {};

}  // namespace platform
