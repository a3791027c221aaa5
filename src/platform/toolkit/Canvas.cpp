/*
 * Finds the canvases that govern an object by climbing its parents, where a disabled or inactive
 * canvas counts as absent.
 */
#include "platform/toolkit/Canvas.h"

namespace platform {

namespace {
Canvas* LiveCanvasOn(const GameObject& o) {
    auto canvas = o.GetComponent<Canvas>();
    return canvas && canvas->isActiveAndEnabled() ? canvas.get() : nullptr;
}
}  // namespace

Ref<Canvas> Canvas::Of(const GameObject& object) {
    for (auto o = &object; o; o = o->parent().get())
        if (auto* c = LiveCanvasOn(*o)) return c->RefAs<Canvas>();
    return {};
}

// Looks only at ancestors, so the canvas's own enabled state does not matter.
bool Canvas::isRootCanvas() const {
    for (auto p = gameObject().parent(); p; p = p->parent())
        if (LiveCanvasOn(*p)) return false;
    return true;
}

Ref<Canvas> Canvas::rootCanvas() {
    Canvas* root = this;
    for (auto p = gameObject().parent(); p; p = p->parent())
        if (auto* c = LiveCanvasOn(*p)) root = c;
    return root->RefAs<Canvas>();
}

Ref<Camera> Canvas::EffectiveCamera() const {
    if (renderMode_ != RenderMode::ScreenSpaceCamera) return {};
    return worldCamera_;
}

}  // namespace platform
