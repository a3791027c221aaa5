// Small interface trees for the foundation's interface tests: canvases, panels, buttons and texts
// placed by screen rectangle. Each rectangle is anchored at its parent's lower left corner with a
// lower left pivot, so under a root overlay canvas its world rectangle is the screen rectangle given.
#pragma once

#include <memory>
#include <string>

#include "platform/toolkit/Button.h"
#include "platform/toolkit/Canvas.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/RectTransform.h"
#include "platform/toolkit/Text.h"

namespace uiscene {

using namespace platform;

inline Ref<RectTransform> Place(const Ref<GameObject>& o, Rect r) {
    auto rt = o->AddComponent<RectTransform>();
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetPivot({0, 0});
    rt->SetAnchoredPosition({r.x, r.y});
    rt->SetSizeDelta({r.width, r.height});
    return rt;
}

inline Ref<GameObject> Panel(const std::string& name, const Ref<GameObject>& parent, Rect r) {
    auto o = GameObject::Create(name, parent);
    Place(o, r);
    return o;
}

// A root canvas when parent is none, else a nested one that overrides the sorting.
inline Ref<Canvas> CanvasAt(const std::string& name, int order, const Ref<GameObject>& parent = {}, int layer = 0) {
    auto o = GameObject::Create(name, parent);
    auto rt = o->AddComponent<RectTransform>();
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetSizeDelta({0, 0});
    auto canvas = o->AddComponent<Canvas>();
    canvas->SetSortingOrder(order);
    canvas->SetSortingLayerID(layer);
    canvas->SetOverrideSorting(static_cast<bool>(parent));
    o->AddComponent<GraphicRaycaster>();
    return canvas;
}

// A button with an image to catch the touch.
inline Ref<Button> ButtonAt(const std::string& name, const Ref<GameObject>& parent, Rect r) {
    auto o = Panel(name, parent, r);
    o->AddComponent<Image>();
    return o->AddComponent<Button>();
}

// Counts the button's clicks for as long as the button lives.
inline std::shared_ptr<int> CountClicks(const Ref<Button>& button) {
    auto count = std::make_shared<int>(0);
    button->onClick().Subscribe([count](Unit) { ++*count; });
    return count;
}

}  // namespace uiscene
