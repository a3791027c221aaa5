// Builders for small interface trees in tests: canvases, panels, images and buttons placed by
// screen rectangle. Each rectangle is anchored at its parent's lower left corner with a lower left
// pivot, so under a root overlay canvas its world rectangle is the screen rectangle given.
#pragma once

#include <memory>
#include <string>

#include "platform/toolkit/Button.h"
#include "platform/toolkit/Canvas.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/RectTransform.h"
#include "platform/toolkit/Text.h"

namespace uitest {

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
inline Ref<Canvas> CanvasAt(const std::string& name, int order, const Ref<GameObject>& parent = {},
                            bool raycaster = true, int layer = 0) {
    auto o = GameObject::Create(name, parent);
    auto rt = o->AddComponent<RectTransform>();
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetSizeDelta({0, 0});
    auto canvas = o->AddComponent<Canvas>();
    canvas->SetSortingOrder(order);
    canvas->SetSortingLayerID(layer);
    canvas->SetOverrideSorting(static_cast<bool>(parent));
    if (raycaster) o->AddComponent<GraphicRaycaster>();
    return canvas;
}

inline Ref<Image> ImageAt(const std::string& name, const Ref<GameObject>& parent, Rect r) {
    return Panel(name, parent, r)->AddComponent<Image>();
}

// A button with an image to catch the touch and a "Label" child holding its text.
inline Ref<Button> ButtonAt(const std::string& name, const Ref<GameObject>& parent, Rect r, const std::string& label = "") {
    auto o = Panel(name, parent, r);
    o->AddComponent<Image>();
    auto button = o->AddComponent<Button>();
    auto text = GameObject::Create("Label", o);
    auto rt = text->AddComponent<RectTransform>();
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetSizeDelta({0, 0});
    text->AddComponent<Text>()->SetText(label);
    return button;
}

// Counts the button's clicks for as long as the button lives.
inline std::shared_ptr<int> CountClicks(const Ref<Button>& button) {
    auto count = std::make_shared<int>(0);
    button->onClick().Subscribe([count](Unit) { ++*count; });
    return count;
}

}  // namespace uitest
