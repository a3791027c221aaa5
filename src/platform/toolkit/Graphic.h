// The base of everything drawn on a canvas (images and texts): a colour and whether touches hit it.
// A graphic is drawn, and can be hit, only under an active, enabled canvas. Even a fully transparent
// graphic stops touches when it is a raycast target: invisible blockers rely on this.
#pragma once

#include "platform/engine/Component.h"
#include "platform/toolkit/Geometry.h"

namespace platform {

class Canvas;
class RectTransform;

class Graphic : public Component {
public:
    const Color& color() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool value) { raycastTarget_ = value; }

    // The canvas it is drawn on: the nearest active, enabled one on its object or above.
    Ref<Canvas> canvas() const;
    Ref<RectTransform> rectTransform() const;

private:
    Color color_ = Color::white();
    bool raycastTarget_ = true;
};

}  // namespace platform
